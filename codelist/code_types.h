// codelist/code_types.h - the code types of the cartridge's firmware: for
// the type byte of a code line (its first two digits), which firmware runs
// it, how many digits its value has, and what stands at its address.
#ifndef CODELIST_CODE_TYPES_H_
#define CODELIST_CODE_TYPES_H_

#include <cstdint>

// Which firmware runs a code type.
enum class Firmware : uint8_t {
  kAll,      // every firmware
  kVersion,  // the firmware of CodeType::version and later
  kNone,     // none: a type of another cheat device or of an emulator
};

struct CodeType {
  Firmware firmware;
  const char* version;  // kVersion: the first firmware that runs it ("2.2"); else null
  const char* other;    // where another document gives another firmware: its
                        // version, or "all"; else null
  int width;            // 16 or 8: reads or writes that many bits at a RAM
                        // address; 0: the address digits are no RAM address
  int value_digits;     // 4 (a line of 8 + 4 digits) or 8 (of 8 + 8)
};

// The console's RAM as the 24 address bits after the type byte: 2 MB from
// 0x80000000.
constexpr uint32_t kRamLast = 0x1FFFFF;

// The code type of `type`, the first byte of a code line's address. A byte
// that no firmware runs gives a type of Firmware::kNone.
const CodeType& FindCodeType(uint8_t type);

#endif  // CODELIST_CODE_TYPES_H_
