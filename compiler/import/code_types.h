// compiler/import/code_types.h - the code types that the cartridge's firmware
// runs (the first byte of a code line), with the firmware each needs as the
// public code-type documents give it, where they disagree both readings.
#ifndef COMPILER_IMPORT_CODE_TYPES_H_
#define COMPILER_IMPORT_CODE_TYPES_H_

#include <cstdint>

// The oldest firmware that runs a type: every one, 2.2 and later, or 2.41
// and later. ROM type 1 (firmware 1.99 and lower) surely runs only kAll;
// ROM type 2 (2.00 and higher) runs each type from the version given.
enum class Firmware { kAll, k2_2, k2_41 };

struct CodeType {
  uint8_t type;              // the first byte of the code line
  Firmware firmware;         // what the documents give, or most of them
  Firmware other_reading;    // what another document gives; == firmware when none differs
  unsigned width;            // bits written or compared at the address: 16, 8, or 0 for none
  bool has_address;          // the line holds a RAM address: within 2 MB, even when width is 16
};

// The entry of `type`, or null when no firmware runs that type.
const CodeType* FindCodeType(uint8_t type);

// "all", "2.2" or "2.41", as the documents name the versions.
const char* FirmwareName(Firmware firmware);

#endif  // COMPILER_IMPORT_CODE_TYPES_H_
