// Control+C, Control+Break or the closing of the console on Windows: the
// system runs the handler in a thread of its own, then ends the program.
#include <windows.h>

#include "codelist/wide_path.h"
#include "compiler/console/interrupt.h"

namespace {

// The temporary file's whole path, set only while not armed.
wchar_t g_path[32768];
volatile LONG g_file_armed = 0;
bool g_installed = false;

BOOL WINAPI Undo(DWORD) {
  // The file was created shareable for deletion: it goes when its handle
  // closes, at the end of the program.
  if (g_file_armed) DeleteFileW(g_path);
  return FALSE;  // the system's own handler then ends the program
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
