// compiler/line/line_checks.h - the checks that every game, description and
// code line of a text code list passes before it is compiled, and the report
// of the errors they record in the error table (compiler/globals.h).
#ifndef COMPILER_LINE_LINE_CHECKS_H_
#define COMPILER_LINE_LINE_CHECKS_H_

#include <cstdint>

// Error codes kept in ER. '1' to '5' and 'E' are found by the checks below;
// the others by the compiles, for lines that no binary form can hold as
// they stand. 0 is no error.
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
// when the line passes, else code '1', '2' or '5'. The line is not changed.
char CheckForQuotes(const char* string);

// Checks a code line: it must hold exactly 12 hexadecimal digits, whatever
// else stands among them. Returns 0 and gives the first 8 digits as the
// address and the last 4 as the value; else returns code '3' or '4'. The
// line is not changed.
char ReadCodeLine(const char* string, uint32_t& address, uint16_t& value);

// Checks the text between the quotes of a description line as typed: no
// byte from `first_token` on (the word tokens of the ROM type), which the
// list would show as a whole word. Returns 0, or code 'E'. A line without
// its two quotes passes.
char CheckNoTokens(const char* string, uint8_t first_token);

// Prints one "Syntax Error" block for each recorded error, pausing once for
// a key after the twelfth.
void DisplayErrors();

#endif  // COMPILER_LINE_LINE_CHECKS_H_
