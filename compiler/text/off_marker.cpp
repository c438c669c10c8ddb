#include "compiler/text/off_marker.h"

#include <strings.h>

#include <cstring>

int Find_In_String(const char* string) {
  size_t length = std::strlen(string);
  if (length < 4 || strcasecmp(string + length - 4, ".off") != 0) return 0;
  // The marker must begin after the second quote.
  int quotes = 0;
  for (const char* p = string; p < string + length - 4; ++p) {
    if (*p == '"' && ++quotes == 2) return 1;
  }
  return 0;
}
