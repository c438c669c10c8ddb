#include "compiler/console/key.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace {

termios g_saved_mode;  // the terminal's mode while a key is awaited
const int kSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// A signal during the wait: put the terminal back, then let the signal do
// what it would have done.
void RestoreAndRaise(int sig) {
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
  signal(sig, SIG_DFL);
  raise(sig);
}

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
  std::cout.flush();
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &g_saved_mode) != 0) return ReadByte();

  struct sigaction restore = {};
  restore.sa_handler = RestoreAndRaise;
  struct sigaction previous[sizeof kSignals / sizeof kSignals[0]];
  for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
    sigaction(kSignals[i], &restore, &previous[i]);
  }

  termios raw = g_saved_mode;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  int key = ReadByte();
  // A function or arrow key sends several bytes: only the first is the
  // answer, the rest must not reach the shell afterwards.
  tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);

  for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
    sigaction(kSignals[i], &previous[i], nullptr);
  }
  return key;
}
