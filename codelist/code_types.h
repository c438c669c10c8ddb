// codelist/code_types.h - the code types of the cartridge's firmware: for
// the type byte of a code line (its first two digits), which firmware runs
// it, how many digits its value has, what stands at its address, and which
// of the emulator cores that load cheat files run it.
#ifndef CODELIST_CODE_TYPES_H_
#define CODELIST_CODE_TYPES_H_

#include <cstdint>

// How a line of 8 + 8 digits of a type (an emulator's way of writing a
// line: the second eight digits one 32-bit value) is written as cartridge
// lines, when it can be.
enum class LongForm : uint8_t {
  kNone,       // it cannot: the line stays out
  kShortLine,  // the 8+4 line of the value's low 16 bits, when its high 16 are zero
  kTwoWrites,  // 90, write 32 bits: "80" the low half, "80" at 2 on the high half,
               // when the address is a multiple of 4
  kCompare16,  // A6, A7, write if equal: "D0" the value's high half, "80" its low
               // half, when the address is even
  kCompare8,   // A8, the same on a byte: "E0" 00cc, "30" 00nn from the value
               // 0000ccnn, when its high 16 bits are zero
};

// Which firmware runs a code type.
enum class Firmware : uint8_t {
  kAll,      // every firmware
  kVersion,  // the firmware of CodeType::version and later
  kNone,     // none: a type of another cheat device or of an emulator
};

// A firmware's version as the documents write it ("2.2", "2.41"), or "all",
// or empty for none. Held in the table itself, not pointed at: the table
// then holds no address for the program to fix at its start.
using FirmwareText = char[5];

struct CodeType {
  Firmware firmware = Firmware::kNone;
  // kVersion: the first firmware that runs it ("2.2"); else empty.
  FirmwareText version = "";
  // Where another document gives another firmware: its version, or "all";
  // else empty.
  FirmwareText other = "";
  // 16 or 8: reads or writes that many bits at a RAM address; 0: the
  // address digits are no RAM address.
  int width = 0;
  int value_digits = 4;  // 4 (a line of 8 + 4 digits) or 8 (of 8 + 8)
  // The line after it belongs to it: a condition for that line, or a slide
  // or copy that repeats it.
  bool governs = false;
  // Of two widely used emulator cores, how many run it (2, 1 or 0; for C2
  // see CoresRunning).
  int cores = 0;
  // A line of the type written with 8 + 8 digits as cartridge lines.
  LongForm long_form = LongForm::kNone;
  // An 8 + 8 digit type that writes the value it found back when its code
  // is turned off, which no cartridge line does.
  bool restores = false;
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
