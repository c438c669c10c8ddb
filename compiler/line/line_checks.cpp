#include "compiler/line/line_checks.h"

#include <cstring>
#include <iostream>

#include "compiler/globals.h"
#include "compiler/console/key.h"
#include "compiler/line/off_marker.h"

namespace {

constexpr int kMaxQuotedLength = 30;
constexpr int kCodeLineDigits = 12;
constexpr int kPauseAfter = 12;

struct ErrorText {
  char code;
  const char* message;
  const char* type_line;
};

const ErrorText kErrorTexts[] = {
    {kErrNoQuotes, " Doesnt Have Description In Quotes\n", "Error Type #2\n"},
    {kErrTooManyQuotes, " Has Too Many Quotes\n", "Error Type #3\n"},
    {kErrTooFewDigits, " Doesnt Have Enough Characters In Address & Value\n", "Error Type #4\n"},
    {kErrTooManyDigits, " Has Too Many Characters In Address & Value\n", "Error Type #5\n"},
    {kErrTooLong, " Contains A String Longer Than 30 Characters\n", "Error Type #13\n"},
    {kErrTooManyCodes, " Has More Codes Than One Game Can Hold\n", "Error Type #14\n"},
    {kErrTooManyLines, " Has More Code Lines Than One Code Can Hold\n", "Error Type #15\n"},
    {kErrNoEndLine, " Starts A Game That Has No End Line\n", "Error Type #16\n"},
    {kErrEmptyName, " Has An Empty Game Name\n", "Error Type #17\n"},
    {kErrOnCodeNoLines, " Is An On Code Without Code Lines\n", "Error Type #18\n"},
    {kErrNotDescription, " Is Neither A Description Nor An End Line After A Game Line\n",
     "Error Type #19\n"},
    {kErrGameNotQuoted, " Is A Game Line That Does Not Begin With A Quote\n", "Error Type #20\n"},
    {kErrEmptyMaster, " Is A Master Code Heading Without Master Code Lines\n", "Error Type #21\n"},
    {kErrTokenByte, " Holds A Character That The Shark Shows As A Word\n", "Error Type #22\n"},
    {kErrNameEndMarker, " Starts A Game Name With The End Marker Byte 0xFF\n", "Error Type #23\n"},
    {kErrZeroByte, " Holds A Zero Byte: Save The List As Plain Text\n", "Error Type #24\n"},
};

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

int RecordError(char code) {
  if (Error < kMaxErrors) {
    ER[Error] = code;
    Er[Error] = LineNum;
    ++Error;
  }
  return 1;
}

char CheckForQuotes(const char* string) {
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
  return TotChars > kMaxQuotedLength ? kErrTooLong : 0;
}

char ReadCodeLine(const char* string, uint32_t& address, uint16_t& value) {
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
  return 0;
}

char CheckNoTokens(const char* string, uint8_t first_token) {
  const char* p = std::strchr(string, '"');
  if (p == nullptr) return 0;
  for (++p; *p != '"' && *p != '\0'; ++p) {
    if (static_cast<uint8_t>(*p) >= first_token) return kErrTokenByte;
  }
  return 0;
}

void DisplayErrors() {
  int Lines = 0;
  for (int i = 0; i < Error; ++i) {
    for (const ErrorText& e : kErrorTexts) {
      if (e.code != ER[i]) continue;
      std::cout << "Syntax Error:  Fatal Error!!\n  Line " << Er[i] << e.message << e.type_line;
    }
    ++Lines;
    if (Lines == kPauseAfter) {
      std::cout << "Press Any Key to Continue..\n";
      ReadKey();
    }
  }
}
