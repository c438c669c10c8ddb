// uploader/address.h - the load address of the command line, read as a
// 32-bit strtoul reads hexadecimal text.
#ifndef UPLOADER_ADDRESS_H_
#define UPLOADER_ADDRESS_H_

#include <cstdint>

// Reads text as strtoul(text, nullptr, 16) does where unsigned long is 32
// bits wide: leading blanks, then an optional sign and an optional 0x or 0X,
// then hexadecimal digits up to the first other character. A text without
// digits gives 0; a value above 0xFFFFFFFF gives 0xFFFFFFFF; a "-" negates
// the value modulo 2^32. The value is not otherwise checked.
uint32_t ReadAddress(const char* text);

#endif  // UPLOADER_ADDRESS_H_
