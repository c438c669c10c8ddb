// compiler/line/line_checks.h - the checks that every game, description and
// code line of a text code list passes before it is compiled.
#ifndef COMPILER_LINE_LINE_CHECKS_H_
#define COMPILER_LINE_LINE_CHECKS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "compiler/line/refusal.h"

// What the check of a game or description line found.
struct QuotedLine {
  LineError error;
  bool off;  // the line closes with the off marker
  // The place in the line of the quote that closes its first quoted text,
  // or npos when there is none.
  size_t close = std::string_view::npos;
};

// No byte of a game name is a word token.
constexpr unsigned kNoTokens = 0x100;

// Checks a game or description line as typed, in one pass, and in this
// order: exactly two quote characters (else kErrNoQuotes or
// kErrTooManyQuotes); after the closing quote only blanks and tabs and at
// most one off marker (else kErrAfterQuote); at most 30 characters once the
// two quotes and the marker are taken off the length of the whole line
// (else kErrTooLong) - the marker takes 5 off with the character that
// stands before it (a blank, as the conversion to text writes it), 4 when
// it follows the closing quote directly; and no byte from `first_token` on
// between the quotes (the word tokens of the ROM type, which the list would
// show as a whole word; else kErrTokenByte). `off` is set for a line that
// passes with the marker. `close` is set whatever the error, once the
// closing quote is found.
QuotedLine CheckForQuotes(std::string_view line, unsigned first_token);

// Checks a code line: it must hold exactly 12 hexadecimal digits, whatever
// else stands among them. Returns kNoError and gives the first 8 digits as
// the address and the last 4 as the value; else returns kErrTooFewDigits or
// kErrTooManyDigits.
LineError ReadCodeLine(std::string_view line, uint32_t& address, uint16_t& value);

#endif  // COMPILER_LINE_LINE_CHECKS_H_
