/*
 * Converts hexadecimal text in one pass, storing the result only once the whole string has passed.
 */
#include "uploader/address.h"

#include <cctype>

#include "codelist/characters.h"

int ReadAddress(const char* text, uint32_t* address) {
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text += 2;
  uint32_t value = 0;
  int digits = 0;
  for (; IsHexDigit(*text); ++text, ++digits) {
    // Leading zeros count too, so "000000001" is refused; eight digits exactly fill 32 bits.
    if (digits == 8) return 1;
    value = value * 16 + static_cast<uint32_t>(HexValue(*text));
  }
  // A bare "0x" stops here with no digits.
  if (digits == 0 || *text != '\0') return 1;
  *address = value;
  return 0;
}
