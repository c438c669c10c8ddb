// compiler/text/hex_pair.h - writes one byte of a code line as two
// upper-case hexadecimal digits, the way every text code list shows them.
#ifndef COMPILER_TEXT_HEX_PAIR_H_
#define COMPILER_TEXT_HEX_PAIR_H_

#include <cstdint>
#include <ostream>

// Writes exactly two characters to Put: the digit of the high four bits of
// ch, then that of the low four bits ("0"-"9", "A"-"F"). A failed write
// leaves Put's bad state set and says nothing.
void MakeUpper(std::ostream& Put, uint8_t ch);

class Destination;
// The same, into a converter's destination.
void MakeUpper(Destination& Put, uint8_t ch);

#endif  // COMPILER_TEXT_HEX_PAIR_H_
