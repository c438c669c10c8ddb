// codelist/code_types.h - the code types of the cartridge's firmware: for
// the type byte of a code line (its first two digits), which firmware runs
// it, how many digits its value has, what stands at its address, and which
// of the emulator cores that load cheat files run it.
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
  bool governs;         // the line after it belongs to it: a condition for
                        // that line, or a slide or copy that repeats it
  int cores;            // of two widely used emulator cores, how many run it
                        // (2, 1 or 0; for C2 see CoresRunning)
};

// The console's RAM as the 24 address bits after the type byte: 2 MB from
// 0x80000000.
constexpr uint32_t kRamLast = 0x1FFFFF;

// The code type of `type`, the first byte of a code line's address. A byte
// that no firmware runs gives a type of Firmware::kNone.
const CodeType& FindCodeType(uint8_t type);

// Whether a ROM type's firmware runs a code type: for sure, perhaps (the
// documents disagree), or not.
enum class FirmwareRuns { kYes, kDisputed, kNo };
// For firmware 1.99 and lower (ROM type 1): for sure when every firmware
// runs it, perhaps when one document says every firmware and another a later
// one.
FirmwareRuns RunsOnRomType1(uint8_t type);

// How many of the two emulator cores run a line of `type` followed by a
// line of `next` (-1 when it is its code's last line): a type's `cores`,
// but for C2, which both run before an 80 line, one before a 30 line and
// neither before any other.
int CoresRunning(uint8_t type, int next);

#endif  // CODELIST_CODE_TYPES_H_
