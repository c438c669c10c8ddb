/*
 * Judges single lines of a text code list and reports those that fail. A failing check goes
 * through RecordError, which stores the code and the current LineNum in the shared table ER, Er
 * and Error and hands back 1 for the check to return. DisplayErrors later walks that table and
 * prints the text of each entry. CheckForQuotes must pass before CheckNoTokens runs, and
 * CheckValidAdd before CodeLineAddress and CodeLineValue, because the later functions test nothing
 * of the form they rely on.
 */
#include "compiler/text/line_checks.h"

#include <cstring>
#include <iostream>

#include "compiler/globals.h"
#include "compiler/text/console_key.h"
#include "compiler/text/off_marker.h"

namespace {

constexpr int kMaxQuotedLength = 30;
constexpr int kCodeLineDigits = 12;
constexpr int kAddressDigits = 8;
constexpr int kPauseAfter = 12;

struct ErrorText {
  char code;
  const char* message;
  const char* type_line;
};

// The printed type number is not the code: '2' prints as type #3 and '5' as type #13. A code
// without an entry here would print nothing.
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

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Expects hexadecimal digits only. Setting bit 0x20 folds upper case to lower, so 'F' (0x46)
// becomes 'f' (0x66) and counts 15. Eight digits just fill the 32 bits.
uint32_t HexValue(const char* digits, int count) {
  uint32_t v = 0;
  for (int i = 0; i < count; ++i) {
    char c = digits[i];
    uint32_t d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    v = v << 4 | d;
  }
  return v;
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

int CheckForQuotes(const char* string) {
  int Quotes = 0;
  for (const char* p = string; *p != '\0'; ++p) {
    if (*p == '"') ++Quotes;
  }
  // The count is settled before the length, since the subtraction of 2 below holds only for
  // exactly two quotes.
  if (Quotes < 2) return RecordError(kErrNoQuotes);
  if (Quotes > 2) return RecordError(kErrTooManyQuotes);
  // The whole line is measured, blanks before the opening quote included;
  // only the quotes and a closing off marker with the character before it
  // are left out. A marker right after the closing quote takes only its own
  // four: the conversion to text writes it back with a blank.
  int TotChars = static_cast<int>(std::strlen(string));
  // The marker lies after the second quote, so the line has at least six characters and the index
  // stays inside it. Both "Max" .off (10 - 5 - 2) and "Max".off (9 - 4 - 2) measure 3.
  if (Find_In_String(string) == 1) {
    TotChars -= string[TotChars - 5] == '"' ? 4 : 5;
  }
  TotChars -= 2;
  if (TotChars > kMaxQuotedLength) return RecordError(kErrTooLong);
  return 0;
}

int CheckValidAdd(char* string) {
  // Twelve digits, the blank and the NUL. Collecting here instead of in the line is what leaves a
  // refused line unchanged.
  char data[kCodeLineDigits + 2];
  int Valid = 0;  // digits seen so far
  for (const char* p = string; *p != '\0'; ++p) {
    if (!IsHexDigit(*p)) continue;
    if (Valid < kCodeLineDigits) {
      // From the ninth digit on, the index moves up by one to leave place 8 free for the blank.
      // Digits past the twelfth are counted but not stored, which keeps the writes inside data.
      data[Valid + (Valid >= kAddressDigits)] = *p;
    }
    ++Valid;
  }
  if (Valid < kCodeLineDigits) return RecordError(kErrTooFewDigits);
  if (Valid > kCodeLineDigits) return RecordError(kErrTooManyDigits);
  data[kAddressDigits] = ' ';
  data[kCodeLineDigits + 1] = '\0';
  std::memcpy(string, data, sizeof data);
  return 0;
}

// Needs both quotes present, as neither the search nor the loop stops for a missing one.
int CheckNoTokens(const char* string, uint8_t first_token) {
  const char* p = std::strchr(string, '"');
  for (++p; *p != '"'; ++p) {
    // Where char is signed, bytes from 0x80 up would compare as negative without the cast.
    if (static_cast<uint8_t>(*p) >= first_token) return RecordError(kErrTokenByte);
  }
  return 0;
}

uint32_t CodeLineAddress(const char* string) { return HexValue(string, kAddressDigits); }

uint16_t CodeLineValue(const char* string) {
  return static_cast<uint16_t>(HexValue(string + kAddressDigits + 1, kCodeLineDigits - kAddressDigits));
}

void DisplayErrors() {
  int Lines = 0;
  for (int i = 0; i < Error; ++i) {
    for (const ErrorText& e : kErrorTexts) {
      if (e.code != ER[i]) continue;
      std::cout << "Syntax Error:  Fatal Error!!\n  Line " << Er[i] << e.message << e.type_line;
    }
    ++Lines;
    // Tested for equality, so a longer table does not pause again at later entries.
    if (Lines == kPauseAfter) {
      std::cout << "Press Any Key to Continue..\n";
      ReadKey();
    }
  }
}
