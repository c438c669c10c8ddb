#include "compiler/line/off_marker.h"

#include <cstring>

int Find_In_String(const char* string) {
  size_t length = std::strlen(string);
  if (length < 4) return 0;
  const char* marker = string + length - 4;
  if (marker[0] != '.' || (marker[1] | 0x20) != 'o' || (marker[2] | 0x20) != 'f' ||
      (marker[3] | 0x20) != 'f') {
    return 0;
  }
  // The marker must begin after the second quote.
  int quotes = 0;
  for (const char* p = string; p < string + length - 4; ++p) {
    if (*p == '"' && ++quotes == 2) return 1;
  }
  return 0;
}
