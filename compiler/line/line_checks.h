// compiler/line/line_checks.h - the checks that every game, description and
// code line of a text code list passes before it is compiled.
#ifndef COMPILER_LINE_LINE_CHECKS_H_
#define COMPILER_LINE_LINE_CHECKS_H_

#include <cstdint>

#include "compiler/line/refusal.h"

// Checks a game or description line as typed: exactly two quote characters,
// and at most 30 characters once the two quotes and a trailing off marker
// are taken off the length of the whole line. The marker takes 5 off with
// the one character that stands before it (a blank, as the conversion to
// text writes it), 4 when it follows the closing quote directly. Returns 0
// kNoError when the line passes, else kErrNoQuotes, kErrTooManyQuotes or
// kErrTooLong. The line is not changed.
LineError CheckForQuotes(const char* string);

// Checks a code line: it must hold exactly 12 hexadecimal digits, whatever
// else stands among them. Returns kNoError and gives the first 8 digits as
// the address and the last 4 as the value; else returns kErrTooFewDigits or
// kErrTooManyDigits. The line is not changed.
LineError ReadCodeLine(const char* string, uint32_t& address, uint16_t& value);

// Checks the text between the quotes of a description line as typed: no
// byte from `first_token` on (the word tokens of the ROM type), which the
// list would show as a whole word. Returns kNoError, or kErrTokenByte. A
// line without its two quotes passes.
LineError CheckNoTokens(const char* string, uint8_t first_token);

#endif  // COMPILER_LINE_LINE_CHECKS_H_
