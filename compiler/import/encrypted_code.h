// compiler/import/encrypted_code.h - the encrypted code lines of another
// cheat device, which emulator cheat files mark with a "$": their four
// schemes of decryption, and the types that the cartridge runs as they are.
#ifndef COMPILER_IMPORT_ENCRYPTED_CODE_H_
#define COMPILER_IMPORT_ENCRYPTED_CODE_H_

#include <array>
#include <cstdint>
#include <string>

// The six bytes of a code line: the type, three address bytes, the value.
using LineBytes = std::array<uint8_t, 6>;

// Decrypts `digits`, the 12 hexadecimal digits after the "$" (either
// case), by the scheme that the second digit names (4 to 7). Returns true
// and the decrypted bytes in `line`; false when `digits` are not 12
// hexadecimal digits or the second one names no scheme.
bool DecryptCodeLine(const std::string& digits, LineBytes& line);

// The cartridge's type for `device_type`, the type byte of a decrypted
// line: 80 (16-bit write) and 30 (8-bit write) stay, 70 (16-bit equal-to
// condition) is D0. Returns false for every other type, which the
// cartridge does not run as it is.
bool CartridgeType(uint8_t device_type, uint8_t& type);

#endif  // COMPILER_IMPORT_ENCRYPTED_CODE_H_
