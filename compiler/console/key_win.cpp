#include <io.h>
#include <windows.h>

#include <cstdio>

#include "compiler/console/key.h"

namespace {

int ReadByte() {
  unsigned char c;
  return _read(0, &c, 1) == 1 ? c : -1;
}

}  // namespace

int ReadKey() {
  std::fflush(stdout);
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  DWORD saved;
  if (in == INVALID_HANDLE_VALUE || !GetConsoleMode(in, &saved)) return ReadByte();

  // The console: one key, without echo and without waiting for Enter.
  // Control+C still ends the program.
  SetConsoleMode(in, saved & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT));
  int key = -1;
  for (;;) {
    INPUT_RECORD record;
    DWORD got = 0;
    if (!ReadConsoleInputW(in, &record, 1, &got) || got == 0) break;
    if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
    const wchar_t c = record.Event.KeyEvent.uChar.UnicodeChar;
    if (c == 0) continue;  // Shift, an arrow key: no character
    // The key's character in UTF-8; its first byte is the answer.
    char bytes[4];
    const int n = WideCharToMultiByte(CP_UTF8, 0, &c, 1, bytes, sizeof bytes, nullptr, nullptr);
    key = n > 0 ? static_cast<unsigned char>(bytes[0]) : static_cast<int>(c & 0xFF);
    break;
  }
  FlushConsoleInputBuffer(in);
  SetConsoleMode(in, saved);
  return key;
}
