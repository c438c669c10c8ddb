// compiler/line/refusal.h - why a compile refuses a line of a text code list,
// and the refusal as the walk of a list hands it to the error report.
#ifndef COMPILER_LINE_REFUSAL_H_
#define COMPILER_LINE_REFUSAL_H_

#include <cstdint>

// What is wrong with a line. The first five are found by the checks of
// line_checks.h, kErrTokenByte and kErrAfterQuote too; the others by the
// walk of a list, for lines that no binary form can hold as they stand.
enum LineError : uint8_t {
  kNoError = 0,
  kErrNoQuotes,        // fewer than two quote characters
  kErrTooManyQuotes,   // more than two
  kErrTooFewDigits,    // a code line of fewer than 12 hexadecimal digits
  kErrTooManyDigits,   // of more than 12
  kErrTooLong,         // a quoted line of more than 30 characters
  kErrTooManyCodes,    // more codes in a game than its count byte holds
  kErrTooManyLines,    // more code lines than a count byte holds
  kErrNoEndLine,       // a game that the text ends before its end line
  kErrEmptyName,       // a game line with nothing between its quotes
  kErrOnCodeNoLines,   // its line count byte would read as 128 lines, off
  kErrNotDescription,  // after a game line: no description, no end line
  kErrGameNotQuoted,   // a game line that does not begin with its quote
  kErrEmptyMaster,     // a master code heading with no master code lines
  kErrTokenByte,       // a typed byte that the list shows as a word
  kErrNameEndMarker,   // a name that every reader takes for the end
  kErrZeroByte,        // a NUL byte, which would end the line early
  kErrAfterQuote,      // after the closing quote: more than blanks and an off marker
};

// One refused line: its number in the text, counted from 1, and why.
struct Refusal {
  uint64_t line;
  LineError error;
};

#endif  // COMPILER_LINE_REFUSAL_H_
