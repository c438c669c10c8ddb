// uploader/address.h - the load address of the command line: 1 to 8
// hexadecimal digits, read only when that is all the argument holds.
#ifndef UPLOADER_ADDRESS_H_
#define UPLOADER_ADDRESS_H_

#include <cstdint>

// Reads text as leading blanks (as isspace counts them), an optional 0x or
// 0X, then 1 to 8 hexadecimal digits of either case and nothing after them.
// Returns 0 with *address set, or 1 (and *address untouched) for anything
// else: no digits, a ninth digit, a sign, any other character.
int ReadAddress(const char* text, uint32_t* address);

#endif  // UPLOADER_ADDRESS_H_
