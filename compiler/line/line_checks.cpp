#include "compiler/line/line_checks.h"

#include <cstring>

#include "compiler/line/off_marker.h"

namespace {

constexpr int kMaxQuotedLength = 30;
constexpr int kCodeLineDigits = 12;

// The value of each hexadecimal digit, -1 for every other byte.
struct HexDigits {
  int8_t value[256];
  constexpr HexDigits() : value() {
    for (int c = 0; c < 256; ++c) value[c] = -1;
    for (int d = 0; d < 10; ++d) value['0' + d] = static_cast<int8_t>(d);
    for (int d = 0; d < 6; ++d) {
      value['A' + d] = static_cast<int8_t>(10 + d);
      value['a' + d] = static_cast<int8_t>(10 + d);
    }
  }
};
constexpr HexDigits kHex;

// Reads a code line written the usual way, "80012345 FFFF": 8 digits, a
// blank and 4 digits. Gives true and the 12 digits as one number, found
// faster than by the count of ReadCodeLine; false for any other line.
bool ReadUsualCodeLine(const unsigned char* s, uint64_t& digits) {
  for (int i = 0; i < 13; ++i) {  // no byte past the line's NUL is read
    if (i == 8) {
      if (s[i] != ' ') return false;
      continue;
    }
    int d = kHex.value[s[i]];
    if (d < 0) return false;
    digits = digits << 4 | static_cast<unsigned>(d);
  }
  return s[13] == '\0';
}

}  // namespace

LineError CheckForQuotes(const char* string) {
  int Quotes = 0;
  for (const char* p = string; *p != '\0'; ++p) {
    if (*p == '"') ++Quotes;
  }
  if (Quotes < 2) return kErrNoQuotes;
  if (Quotes > 2) return kErrTooManyQuotes;
  // The whole line is measured, blanks before the opening quote included;
  // only the quotes and a closing off marker with the character before it
  // are left out. A marker right after the closing quote takes only its own
  // four: the conversion to text writes it back with a blank.
  int TotChars = static_cast<int>(std::strlen(string));
  if (Find_In_String(string) == 1) {
    TotChars -= string[TotChars - 5] == '"' ? 4 : 5;
  }
  TotChars -= 2;
  return TotChars > kMaxQuotedLength ? kErrTooLong : kNoError;
}

LineError ReadCodeLine(const char* string, uint32_t& address, uint16_t& value) {
  uint64_t digits = 0;  // the first 12, as one number
  int Valid = 0;        // digits seen so far
  const unsigned char* s = reinterpret_cast<const unsigned char*>(string);
  if (ReadUsualCodeLine(s, digits)) {
    Valid = kCodeLineDigits;
  } else {
    digits = 0;
    for (const unsigned char* p = s; *p != '\0'; ++p) {
      int d = kHex.value[*p];
      if (d < 0) continue;
      if (Valid < kCodeLineDigits) digits = digits << 4 | static_cast<unsigned>(d);
      ++Valid;
    }
  }
  if (Valid < kCodeLineDigits) return kErrTooFewDigits;
  if (Valid > kCodeLineDigits) return kErrTooManyDigits;
  address = static_cast<uint32_t>(digits >> 16);
  value = static_cast<uint16_t>(digits & 0xFFFF);
  return kNoError;
}

LineError CheckNoTokens(const char* string, uint8_t first_token) {
  const char* p = std::strchr(string, '"');
  if (p == nullptr) return kNoError;
  for (++p; *p != '"' && *p != '\0'; ++p) {
    if (static_cast<uint8_t>(*p) >= first_token) return kErrTokenByte;
  }
  return kNoError;
}
