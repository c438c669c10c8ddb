// codelist/hex_pair.h - the fast forms of HexDigit (characters.h): the
// bytes of a code line as upper-case hexadecimal digits, the way every text
// code list shows them, a pair of digits a byte.
#ifndef CODELIST_HEX_PAIR_H_
#define CODELIST_HEX_PAIR_H_

#include <cstdint>
#include <cstring>

#include "codelist/characters.h"

// The two digits of every byte value: kHexPairs.pair[ch] holds the digit of
// the high four bits of ch, then that of the low four bits (HexDigit).
struct HexPairs {
  constexpr HexPairs() : pair() {
    for (unsigned ch = 0; ch < 256; ++ch) {
      pair[ch][0] = HexDigit(ch / 16);
      pair[ch][1] = HexDigit(ch % 16);
    }
  }

  char pair[256][2];
};
inline constexpr HexPairs kHexPairs;

// Writes exactly two characters at Put, kHexPairs.pair[ch]: no prefix, no
// separator, no NUL.
inline void MakeUpper(void* Put, uint8_t ch) { std::memcpy(Put, kHexPairs.pair[ch], 2); }

// The characters of a code line at `to`, exactly 13: the address's eight
// digits, `between`, the value's four.
inline void PutCodeLineDigits(void* to, uint32_t address, uint16_t value, char between) {
  char* line = static_cast<char*>(to);
  MakeUpper(line, static_cast<uint8_t>(address >> 24));
  MakeUpper(line + 2, static_cast<uint8_t>(address >> 16));
  MakeUpper(line + 4, static_cast<uint8_t>(address >> 8));
  MakeUpper(line + 6, static_cast<uint8_t>(address));
  line[8] = between;
  MakeUpper(line + 9, static_cast<uint8_t>(value >> 8));
  MakeUpper(line + 11, static_cast<uint8_t>(value));
}

// The eight upper-case hexadecimal digits of v, the first in the lowest
// byte: in memory, on a little-endian machine, v as a text code list shows it.
inline uint64_t HexDigits(uint32_t v) {
  // Each byte of v in a lane of 16 bits, the most significant first, then
  // each of its halves in a byte: the high one first.
  uint64_t x = __builtin_bswap32(v);
  x = (x | x << 16) & 0x0000FFFF0000FFFFu;
  x = (x | x << 8) & 0x00FF00FF00FF00FFu;
  x = (x & 0x000F000F000F000Fu) << 8 | (x & 0x00F000F000F000F0u) >> 4;
  // '0' + n, and 7 more for the letters: n + 6 reaches 16 from n = 10 on.
  const uint64_t letters = (x + 0x0606060606060606u) >> 4 & 0x0101010101010101u;
  return x + 0x3030303030303030u + letters * 7;
}

#endif  // CODELIST_HEX_PAIR_H_
