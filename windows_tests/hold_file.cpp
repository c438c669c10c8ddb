// hold_file FILE MARK SECONDS: opens FILE (made when missing) as an editor
// does, shared for reading and writing but not for deletion, makes the file
// MARK to say that it holds it, and waits SECONDS before it lets it go.
#include <windows.h>

#include <cwchar>

int wmain(int arg, wchar_t** pass) {
  if (arg != 4) return 2;
  HANDLE held =
      CreateFileW(pass[1], GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (held == INVALID_HANDLE_VALUE) return 1;
  HANDLE mark = CreateFileW(pass[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (mark == INVALID_HANDLE_VALUE) return 1;
  CloseHandle(mark);
  Sleep(static_cast<DWORD>(std::wcstoul(pass[3], nullptr, 10)) * 1000);
  CloseHandle(held);
  return 0;
}
