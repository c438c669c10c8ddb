#include "compiler/import/code_types.h"

namespace {

constexpr Firmware kAll = Firmware::kAll;
constexpr Firmware k22 = Firmware::k2_2;
constexpr Firmware k241 = Firmware::k2_41;

const CodeType kTypes[] = {
    {0x80, kAll, kAll, 16, true},   // 16-bit write
    {0x30, kAll, kAll, 8, true},    // 8-bit write
    {0xD0, k22, kAll, 16, true},    // next line if equal; one document: every firmware
    {0xD1, k22, k22, 16, true},     // ... not equal
    {0xD2, k22, k22, 16, true},     // ... less than
    {0xD3, k22, k22, 16, true},     // ... greater than
    {0xE0, k22, k22, 8, true},      // 8-bit: next line if equal
    {0xE1, k22, k22, 8, true},      // ... not equal
    {0xE2, k22, k22, 8, true},      // ... less than
    {0xE3, k22, k22, 8, true},      // ... greater than
    {0x10, k22, k22, 16, true},     // 16-bit increment
    {0x11, k22, k22, 16, true},     // 16-bit decrement
    {0x20, k22, k22, 8, true},      // 8-bit increment
    {0x21, k22, k22, 8, true},      // 8-bit decrement
    {0x50, k22, k241, 0, false},    // slide; another document: 2.41
    {0xD4, k241, k241, 0, false},   // next line if the pad buttons equal
    {0xD5, k241, k241, 0, false},   // all codes on by the buttons
    {0xD6, k241, k241, 0, false},   // all codes off by the buttons
    {0xC0, k241, k241, 16, true},   // all codes on if equal
    {0xC1, k241, kAll, 0, false},   // delay; another document: every firmware
    {0xC2, k241, kAll, 0, false},   // copy; another document: every firmware
    {0x00, kAll, kAll, 0, false},   // the empty line between slide codes
};

}  // namespace

const CodeType* FindCodeType(uint8_t type) {
  for (const CodeType& t : kTypes) {
    if (t.type == type) return &t;
  }
  return nullptr;
}

const char* FirmwareName(Firmware firmware) {
  switch (firmware) {
    case Firmware::kAll: return "all";
    case Firmware::k2_2: return "2.2";
    case Firmware::k2_41: return "2.41";
  }
  return "all";
}
