// compiler/line/hex_pair.h - one byte of a code line as two upper-case
// hexadecimal digits, the way every text code list shows them.
#ifndef COMPILER_LINE_HEX_PAIR_H_
#define COMPILER_LINE_HEX_PAIR_H_

#include <cstdint>
#include <cstring>

// The two digits of every byte value: kHexPairs.pair[ch] holds the digit of
// the high four bits of ch, then that of the low four bits ("0"-"9", "A"-"F").
struct HexPairs {
  constexpr HexPairs() : pair() {
    for (int ch = 0; ch < 256; ++ch) {
      pair[ch][0] = Digit(ch / 16);
      pair[ch][1] = Digit(ch % 16);
    }
  }
  static constexpr char Digit(int t) { return static_cast<char>(t < 10 ? '0' + t : 'A' + t - 10); }

  char pair[256][2];
};
inline constexpr HexPairs kHexPairs;

// Writes exactly two characters at Put, kHexPairs.pair[ch]: no prefix, no
// separator, no NUL.
inline void MakeUpper(void* Put, uint8_t ch) { std::memcpy(Put, kHexPairs.pair[ch], 2); }

#endif  // COMPILER_LINE_HEX_PAIR_H_
