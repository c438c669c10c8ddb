// compiler/rom_types/rom_types.h - the one table of the ROM types that
// tallix2 knows: each one's number and name, the rules of its compile, the
// writer and the reader of its binary list, its word tokens and its size
// limit. The entry, the import, the export and the checks all read it; a ROM
// type more is a row more (and its layout's family in codelist/).
#ifndef COMPILER_ROM_TYPES_ROM_TYPES_H_
#define COMPILER_ROM_TYPES_ROM_TYPES_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "codelist/code_types.h"
#include "codelist/list_reader.h"
#include "codelist/list_writer.h"
#include "compiler/compile/game_walk.h"
#include "compiler/run_settings.h"

struct RomTypeInfo {
  int number;        // as the command line gives it
  const char* name;  // as the usage lists it
  // The rest is null, 0 or false for a ROM type that tallix2 does not
  // convert yet.
  RomRules rules;                               // the text rules of its compile
  std::unique_ptr<ListWriter> (*new_writer)();  // the records of its binary list
  ListReader read;                              // and their reader
  // Which code types its firmware runs, of those the cartridge runs; null
  // when it runs every one.
  FirmwareRuns (*firmware_runs)(uint8_t type);
  uint64_t limit;           // the most bytes a cartridge loads (its format's)
  uint64_t code_line_size;  // the bytes of one code line record
  bool show_length;         // a list over the limit is reported with its length
  // Prints how to upload a list that run compiled, after its totals.
  void (*how_to_upload)(const RunSettings& run);

  bool Converted() const { return read != nullptr; }
};

// The ROM types, in the order of the usage, and their number.
extern const RomTypeInfo kRomTypes[];
extern const size_t kRomTypeCount;

// The ROM type numbered `number`, or null when there is none.
const RomTypeInfo* FindRomType(int number);

// The numbers of every ROM type as a refusal names them: "1,2 or 3".
std::string RomTypeNumbers();

// The usage's lines of the ROM types: "  Rom Types:  1 - GS 1.99 and Lower"
// and each further one under the first, every line ended.
std::string RomTypeUsage();

#endif  // COMPILER_ROM_TYPES_ROM_TYPES_H_
