// Control+C, Control+Break or the closing of the console on Windows: the
// system runs the handler in a thread of its own, which ends the program
// with the status a signal gives on Linux (130 for Control+C).
#include <windows.h>

#include "compiler/console/interrupt.h"
#include "system/wide_path.h"

namespace {

// The temporary file's whole path, set only while not armed.
wchar_t g_path[32768];
volatile LONG g_file_armed = 0;
bool g_installed = false;

// 128 and the number of the signal that Linux sends for the event: SIGINT
// for Control+C and Control+Break, SIGHUP for a console closed, SIGTERM for
// the end of a session.
UINT Status(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT: return 128 + 2;
    case CTRL_CLOSE_EVENT: return 128 + 1;
    default: return 128 + 15;
  }
}

BOOL WINAPI Undo(DWORD event) {
  // The file was created shareable for deletion: it goes when its handle
  // closes, as the program ends.
  if (g_file_armed) DeleteFileW(g_path);
  // At once, as a signal ends a program: the main thread may be holding
  // the C library's locks.
  TerminateProcess(GetCurrentProcess(), Status(event));
  return TRUE;
}

}  // namespace

void GuardFile(int, const char* name) {
  g_file_armed = 0;
  const std::wstring path = WidePath(name);
  const size_t n = path.size() < 32767 ? path.size() : 32767;
  path.copy(g_path, n);
  g_path[n] = L'\0';
  if (!g_installed) g_installed = SetConsoleCtrlHandler(Undo, TRUE) != 0;
  g_file_armed = 1;
}

void UnguardFile() { g_file_armed = 0; }

void LetRefusedWritesFail() {}
