// codelist/byte_order.h - the numbers of a binary code list, stored byte by
// byte in the order that its format names.
#ifndef CODELIST_BYTE_ORDER_H_
#define CODELIST_BYTE_ORDER_H_

#include <cstdint>

enum class ByteOrder {
  kLittleEndian,  // least significant byte first
  kBigEndian,     // most significant byte first
};

// The four-byte number at `bytes`.
template <ByteOrder kOrder>
inline uint32_t Get32(const uint8_t* bytes) {
  const uint8_t* b = bytes;
  return kOrder == ByteOrder::kBigEndian
             ? static_cast<uint32_t>(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3]
             : static_cast<uint32_t>(b[3]) << 24 | b[2] << 16 | b[1] << 8 | b[0];
}

// The two-byte number at `bytes`.
template <ByteOrder kOrder>
inline uint16_t Get16(const uint8_t* bytes) {
  return static_cast<uint16_t>(kOrder == ByteOrder::kBigEndian ? bytes[0] << 8 | bytes[1]
                                                               : bytes[1] << 8 | bytes[0]);
}

// Stores `n` in the four bytes at `bytes`.
template <ByteOrder kOrder>
inline void Put32(uint32_t n, uint8_t* bytes) {
  for (int i = 0; i < 4; ++i) {
    const int shift = kOrder == ByteOrder::kBigEndian ? 8 * (3 - i) : 8 * i;
    bytes[i] = static_cast<uint8_t>(n >> shift);
  }
}

// Stores `n` in the two bytes at `bytes`.
template <ByteOrder kOrder>
inline void Put16(uint16_t n, uint8_t* bytes) {
  const bool big = kOrder == ByteOrder::kBigEndian;
  bytes[0] = static_cast<uint8_t>(big ? n >> 8 : n);
  bytes[1] = static_cast<uint8_t>(big ? n : n >> 8);
}

#endif  // CODELIST_BYTE_ORDER_H_
