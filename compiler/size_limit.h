// compiler/size_limit.h - holds a compiled list to the size that the
// cartridge's firmware can load.
#ifndef COMPILER_SIZE_LIMIT_H_
#define COMPILER_SIZE_LIMIT_H_

#include <cstdint>

constexpr uint64_t kSizeLimit199 = 16384;  // GS 1.99 and lower
constexpr uint64_t kSizeLimit200 = 64512;  // GS 2.00 and higher

// Measures File2. When it is longer than the limit of RomType (1 or 2), it
// is emptied, the size error is printed and 1 returned; else 0 (also when
// File2 is not a file that can be measured, such as a folder or a device;
// its converter has reported what went wrong there).
int CheckSizeLimit(int RomType);

#endif  // COMPILER_SIZE_LIMIT_H_
