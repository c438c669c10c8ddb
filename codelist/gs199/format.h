// codelist/gs199/format.h - the layout of a GS 1.99 binary code list, for
// its writer and its reader. Numbers are little-endian (kByteOrder);
// positions count from the first byte of the file:
//   New Game   "--- New Game ---", 0x00, "00" (always the first record)
//   game       name bytes, 0x00, code count, master count, master section
//              (per line: padding, code line), code records
//   code       description bytes (tokens 0xF9-0xFF), 0x00, line count,
//              on/off byte, padding, code lines
//   code line  address (4 bytes), value (2 bytes), 0x00 0x00
//   end        14 bytes 0xFF
// A game record whose first byte is 0x00 is an old one: read, never shown.
#ifndef CODELIST_GS199_FORMAT_H_
#define CODELIST_GS199_FORMAT_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "codelist/byte_order.h"

namespace gs199 {

constexpr ByteOrder kByteOrder = ByteOrder::kLittleEndian;

// The first record of every file: a game with no codes and no master code.
constexpr char kNewGame[] =
    "--- New Game ---\0"
    "00";  // the whole record: name, string end, the two counts
constexpr int kNewGameSize = sizeof kNewGame - 1;  // 19

// True when `bytes` (`length` of them) begin with the New Game record.
inline bool StartsWithNewGame(const uint8_t* bytes, size_t length) {
  return length >= kNewGameSize && std::memcmp(bytes, kNewGame, kNewGameSize) == 0;
}

constexpr uint8_t kStringEnd = 0x00;  // ends a game name and a description
constexpr uint8_t kOldRecord = 0x00;  // first byte of an old game record

// Each count is one byte: kCountBase plus the count, so 0 to kMaxCount.
constexpr uint8_t kCountBase = 0x30;
constexpr unsigned kMaxCount = 0xFF - kCountBase;  // 207

// The on/off byte after a code's line count. Only kOff reads as off.
constexpr uint8_t kOff = 0x30;
constexpr uint8_t kOn = 0x31;

constexpr int kAddressSize = 4;
constexpr int kValueSize = 2;
constexpr int kCodeLineSize = 8;  // address, value, two zero bytes

// The address and the value of the code line record at `line`.
inline uint32_t LineAddress(const uint8_t* line) { return Get32<kByteOrder>(line); }
inline uint16_t LineValue(const uint8_t* line) { return Get16<kByteOrder>(line + kAddressSize); }
// Writes the code line record of `address` and `value` at `line`.
inline void PutCodeLine(uint32_t address, uint16_t value, uint8_t* line) {
  Put32<kByteOrder>(address, line);
  Put16<kByteOrder>(value, line + kAddressSize);
  line[kAddressSize + kValueSize] = 0;
  line[kAddressSize + kValueSize + 1] = 0;
}

// A game record that would begin with this byte is the end marker.
constexpr uint8_t kEndMarkerByte = 0xFF;
constexpr int kEndMarkerSize = 14;

constexpr uint8_t kPadByte = 0x00;

// Bytes from here on in a description are word tokens.
constexpr uint8_t kFirstToken = 0xF9;

// The most a cartridge loads: a longer compiled list is refused.
constexpr uint64_t kMaxListSize = 16384;

// The number of padding bytes at position x that bring a code line to a
// position divisible by 4: one when x is odd, then two more when the
// position leaves 2 divided by 4.
inline int Padding(uint64_t x) {
  int n = static_cast<int>(x & 1);
  if ((x + n) % 4 == 2) n += 2;
  return n;
}

}  // namespace gs199

#endif  // CODELIST_GS199_FORMAT_H_
