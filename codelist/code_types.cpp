#include "codelist/code_types.h"

#include <cstring>

namespace {

struct Entry {
  uint8_t type;
  CodeType code_type;
};

// From the public code-type documents of the cartridge's generations.
constexpr Firmware kAll = Firmware::kAll;
constexpr Firmware kVersion = Firmware::kVersion;
constexpr Entry kRun[] = {
    {0x80, {kAll, "", "", 16, 4, false, 2}},           // write 16 bits
    {0x30, {kAll, "", "", 8, 4, false, 2}},            // write the low byte
    {0xD0, {kVersion, "2.2", "all", 16, 4, true, 2}},  // next line if equal
    {0xD1, {kVersion, "2.2", "", 16, 4, true, 2}},     // ... not equal
    {0xD2, {kVersion, "2.2", "", 16, 4, true, 2}},     // ... less than
    {0xD3, {kVersion, "2.2", "", 16, 4, true, 2}},     // ... greater than
    {0xE0, {kVersion, "2.2", "", 8, 4, true, 2}},      // the same on a byte
    {0xE1, {kVersion, "2.2", "", 8, 4, true, 2}},
    {0xE2, {kVersion, "2.2", "", 8, 4, true, 2}},
    {0xE3, {kVersion, "2.2", "", 8, 4, true, 2}},
    {0x10, {kVersion, "2.2", "", 16, 4, false, 2}},     // add to 16 bits
    {0x11, {kVersion, "2.2", "", 16, 4, false, 2}},     // subtract
    {0x20, {kVersion, "2.2", "", 8, 4, false, 2}},      // add to a byte
    {0x21, {kVersion, "2.2", "", 8, 4, false, 2}},      // subtract
    {0x50, {kVersion, "2.2", "2.41", 0, 4, true, 2}},   // slide: count and step
    {0xD4, {kVersion, "2.41", "", 0, 4, true, 1}},      // next line if the buttons
    {0xD5, {kVersion, "2.41", "", 0, 4, false, 0}},     // all codes on by the buttons
    {0xD6, {kVersion, "2.41", "", 0, 4, false, 0}},     // all codes off by the buttons
    {0xC0, {kVersion, "2.41", "", 16, 4, false, 0}},    // all codes on if equal
    {0xC1, {kVersion, "2.41", "all", 0, 4, false, 0}},  // delay the start
    {0xC2, {kVersion, "2.41", "all", 0, 4, true, 2}},   // copy bytes
    // An empty line between slides: one core drops it, the other refuses
    // the code that holds it.
    {0x00, {kAll, "", "", 0, 4, false, 0}},
};

// Types of emulators whose lines have 8 + 8 digits.
constexpr uint8_t kLongLines[] = {0x90, 0x91, 0x92, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4,
                                  0xA5, 0xA6, 0xA7, 0xA8, 0xD7, 0xF0, 0xF1, 0xF2,
                                  0xF3, 0xF4, 0xF5, 0xF6, 0x51, 0x52, 0x60, 0x61};

// The emulator's 8 + 8 digit types that the cartridge's lines do exactly,
// but for A7's and A8's restore when the code is turned off; and the
// cartridge's types that the emulator also reads written with 8 + 8 digits.
struct LongEntry {
  uint8_t type;
  LongForm form;
  bool restores;
};
constexpr LongEntry kLongForms[] = {
    {0x90, LongForm::kTwoWrites, false}, {0xA6, LongForm::kCompare16, false},
    {0xA7, LongForm::kCompare16, true},  {0xA8, LongForm::kCompare8, true},
    {0x80, LongForm::kShortLine, false}, {0x30, LongForm::kShortLine, false},
    {0xD0, LongForm::kShortLine, false}, {0xD1, LongForm::kShortLine, false},
    {0xD2, LongForm::kShortLine, false}, {0xD3, LongForm::kShortLine, false},
    {0xE0, LongForm::kShortLine, false}, {0xE1, LongForm::kShortLine, false},
    {0xE2, LongForm::kShortLine, false}, {0xE3, LongForm::kShortLine, false},
    {0x10, LongForm::kShortLine, false}, {0x11, LongForm::kShortLine, false},
    {0x20, LongForm::kShortLine, false}, {0x21, LongForm::kShortLine, false},
    {0xC0, LongForm::kShortLine, false},
};

struct Table {
  CodeType types[256];
  constexpr Table() : types() {
    for (CodeType& t : types) t = CodeType{Firmware::kNone, "", "", 0, 4, false, 0};
    for (uint8_t type : kLongLines) types[type].value_digits = 8;
    for (const Entry& e : kRun) types[e.type] = e.code_type;
    for (const LongEntry& e : kLongForms) {
      types[e.type].long_form = e.form;
      types[e.type].restores = e.restores;
    }
  }
};

constexpr Table kTable;  // made by the compiler: nothing to set up at a start

}  // namespace

const CodeType& FindCodeType(uint8_t type) { return kTable.types[type]; }

FirmwareRuns RunsOnRomType1(uint8_t type) {
  const CodeType& t = FindCodeType(type);
  if (t.firmware == Firmware::kAll) return FirmwareRuns::kYes;
  if (std::strcmp(t.other, "all") == 0) return FirmwareRuns::kDisputed;
  return FirmwareRuns::kNo;
}

int CoresRunning(uint8_t type, int next) {
  if (type != 0xC2) return FindCodeType(type).cores;
  return next == 0x80 ? 2 : next == 0x30 ? 1 : 0;
}
