// compiler/text/line_checks.h - the checks that every game, description and
// code line of a text code list passes before it is compiled, and the report
// of the errors they record in the error table (compiler/globals.h).
#ifndef COMPILER_TEXT_LINE_CHECKS_H_
#define COMPILER_TEXT_LINE_CHECKS_H_

#include <cstdint>

// Error codes kept in ER. '1' to '5' are recorded by the two checks below;
// the others by the compiles, for lines that no binary form can hold as
// they stand.
constexpr char kErrNoQuotes = '1';
constexpr char kErrTooManyQuotes = '2';
constexpr char kErrTooFewDigits = '3';
constexpr char kErrTooManyDigits = '4';
constexpr char kErrTooLong = '5';
constexpr char kErrTooManyCodes = '6';     // more codes in a game than its count byte holds
constexpr char kErrTooManyLines = '7';     // more code lines than a count byte holds
constexpr char kErrNoEndLine = '8';        // a game that the text ends before its end line
constexpr char kErrEmptyName = '9';        // a game line with nothing between its quotes
constexpr char kErrOnCodeNoLines = 'A';    // its line count byte would read as 128 lines, off
constexpr char kErrNotDescription = 'B';   // after a game line: no description, no end line
constexpr char kErrGameNotQuoted = 'C';    // a game line that does not begin with its quote
constexpr char kErrEmptyMaster = 'D';      // a master code heading with no master code lines
constexpr char kErrTokenByte = 'E';        // a typed byte that the list shows as a word
constexpr char kErrNameEndMarker = 'F';    // a name that every reader takes for the end
constexpr char kErrZeroByte = 'G';         // a NUL byte, which would end the line early

// Records error `code` at the current LineNum and returns 1. Once the table
// is full, further errors are counted in no entry and dropped.
int RecordError(char code);

// Checks a game or description line as typed: exactly two quote characters,
// and at most 30 characters once the two quotes and a trailing off marker
// are taken off the length of the whole line. The marker takes 5 off with
// the one character that stands before it (a blank, as the conversion to
// text writes it), 4 when it follows the closing quote directly. Returns 0
// when the line passes, else records code '1', '2' or '5' and returns 1. The
// line is not changed.
int CheckForQuotes(const char* string);

// Checks a code line: it must hold exactly 12 hexadecimal digits, whatever
// else stands among them. Returns 0 and rewrites the line in place as the 8
// address digits, a blank and the 4 value digits (case and order kept);
// else records code '3' or '4', returns 1 and leaves the line unchanged.
// The line must sit in a buffer of at least 14 characters (the compiles'
// line buffers hold 80).
int CheckValidAdd(char* string);

// The address and the value of a code line in the form CheckValidAdd gives
// it: 8 hexadecimal digits, a blank, 4 hexadecimal digits.
uint32_t CodeLineAddress(const char* string);
uint16_t CodeLineValue(const char* string);

// Checks the text between the quotes of a description line as typed: no
// byte from `first_token` on (the word tokens of the ROM type), which the
// list would show as a whole word. Returns 0, or records code 'E' and
// returns 1.
int CheckNoTokens(const char* string, uint8_t first_token);

// Prints one "Syntax Error" block for each recorded error, pausing once for
// a key after the twelfth.
void DisplayErrors();

#endif  // COMPILER_TEXT_LINE_CHECKS_H_
