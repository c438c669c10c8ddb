#include "compiler/text/off_marker.h"

#include <strings.h>

#include <cstring>

int Find_In_String(const char* string) {
  int x = 0;  // quote characters seen so far
  for (const char* temp = string; *temp != '\0'; ++temp) {
    if (*temp == '"') {
      ++x;
    } else if (x >= 2 && std::strlen(temp) == 4 && strcasecmp(temp, ".off") == 0) {
      return 1;
    }
  }
  return 0;
}
