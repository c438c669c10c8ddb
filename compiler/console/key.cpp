#include "compiler/console/key.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "compiler/console/interrupt.h"

namespace {

int ReadByte() {
  unsigned char c;
  ssize_t n;
  do {
    n = read(STDIN_FILENO, &c, 1);
  } while (n < 0 && errno == EINTR);
  return n == 1 ? c : -1;
}

}  // namespace

int ReadKey() {
  std::fflush(stdout);
  termios saved;
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return ReadByte();

  GuardTerminal(saved);
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  int key = ReadByte();
  // A function or arrow key sends several bytes: only the first is the
  // answer, the rest must not reach the shell afterwards.
  tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  UnguardTerminal();
  return key;
}
