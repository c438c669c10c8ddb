#include "compiler/console/interrupt.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>

namespace {

const int kSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];

// What the handler undoes; set only by the functions below, read by the
// handler. A signal can come at any time: each is armed only once set.
termios g_mode;
volatile sig_atomic_t g_terminal_armed = 0;
int g_folder = -1;
char g_name[NAME_MAX + 1];
volatile sig_atomic_t g_file_armed = 0;

struct sigaction g_previous[kSignalCount];
bool g_installed = false;
sigset_t g_mask_before_hold;  // the signal mask that ReleaseSignals puts back

void UndoAndRaise(int sig) {
  if (g_terminal_armed) tcsetattr(STDIN_FILENO, TCSANOW, &g_mode);
  if (g_file_armed) unlinkat(g_folder, g_name, 0);
  signal(sig, SIG_DFL);
  raise(sig);
}

// The handler stands while anything is guarded.
void Update() {
  const bool wanted = g_terminal_armed || g_file_armed;
  if (wanted == g_installed) return;
  if (wanted) {
    struct sigaction undo = {};
    undo.sa_handler = UndoAndRaise;
    for (size_t i = 0; i < kSignalCount; ++i) {
      sigaction(kSignals[i], nullptr, &g_previous[i]);
      if (g_previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &undo, nullptr);
    }
  } else {
    for (size_t i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
  }
  g_installed = wanted;
}

}  // namespace

void GuardTerminal(const termios& mode) {
  g_terminal_armed = 0;
  g_mode = mode;
  g_terminal_armed = 1;
  Update();
}

void UnguardTerminal() {
  g_terminal_armed = 0;
  Update();
}

void GuardFile(int folder, const char* name) {
  g_file_armed = 0;
  g_folder = folder;
  std::strncpy(g_name, name, NAME_MAX);
  g_name[NAME_MAX] = '\0';
  g_file_armed = 1;
  Update();
}

void UnguardFile() {
  g_file_armed = 0;
  Update();
}

void HoldSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (int sig : kSignals) sigaddset(&held, sig);
  sigprocmask(SIG_BLOCK, &held, &g_mask_before_hold);
}

void ReleaseSignals() { sigprocmask(SIG_SETMASK, &g_mask_before_hold, nullptr); }

void LetRefusedWritesFail() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}
