// codelist/gs200/format.h - the layout of a GS 2.00 binary code list, for
// its writer and its reader. Numbers are big-endian (kByteOrder):
//   header     game count, 4 bytes
//   game       name bytes, 0x00, code count (1 byte), code records
//   code       description bytes (tokens 0xF6-0xFF), 0x00, line count byte,
//              code line records
//   code line  address (4 bytes), value (2 bytes)
#ifndef CODELIST_GS200_FORMAT_H_
#define CODELIST_GS200_FORMAT_H_

#include <cstdint>

#include "codelist/byte_order.h"

namespace gs200 {

constexpr ByteOrder kByteOrder = ByteOrder::kBigEndian;

constexpr int kHeaderSize = 4;  // the game count
inline uint32_t GameCount(const uint8_t* header) { return Get32<kByteOrder>(header); }
inline void PutGameCount(uint32_t games, uint8_t* header) { Put32<kByteOrder>(games, header); }

constexpr uint8_t kStringEnd = 0x00;  // ends a game name and a description
constexpr int kAddressSize = 4;
constexpr int kValueSize = 2;
constexpr int kCodeLineSize = kAddressSize + kValueSize;

// The address and the value of the code line record at `line`.
inline uint32_t LineAddress(const uint8_t* line) { return Get32<kByteOrder>(line); }
inline uint16_t LineValue(const uint8_t* line) { return Get16<kByteOrder>(line + kAddressSize); }
// Writes the code line record of `address` and `value` at `line`.
inline void PutCodeLine(uint32_t address, uint16_t value, uint8_t* line) {
  Put32<kByteOrder>(address, line);
  Put16<kByteOrder>(value, line + kAddressSize);
}

// The line count byte: an on code stores kOnBit plus its number of code
// lines, an off code the number alone. A byte above kOnBit reads as an on
// code, so an on code holds 1 to kMaxOnLines lines, an off code up to
// kMaxOffLines.
constexpr uint8_t kOnBit = 0x80;
constexpr unsigned kMaxOnLines = 127;
constexpr unsigned kMaxOffLines = 128;
constexpr unsigned kMaxCodes = 255;  // the code count is one byte

// Bytes from here on in a description are word tokens.
constexpr uint8_t kFirstToken = 0xF6;

// The most a cartridge loads: a longer compiled list is refused.
constexpr uint64_t kMaxListSize = 64512;

}  // namespace gs200

#endif  // CODELIST_GS200_FORMAT_H_
