// compiler/import/import.h - imports an emulator's cheat file (a name
// ending in "cht") as a text code list of one game.
#ifndef COMPILER_IMPORT_IMPORT_H_
#define COMPILER_IMPORT_IMPORT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/run_settings.h"

// Reads the cheat file run.source in either layout and writes
// run.destination, a text code list that the compile of run.rom_type (1 or
// 2) accepts as it stands.
// Prints the converters' opening lines, the counts and what was left out.
// With run.check_only nothing is written: the counts of what the list would
// hold and every code left out are printed instead.
// Returns 0 when File2 was written (or would be); 1, with the destination
// untouched, for a file that is no cheat file, holds no code that can be
// kept or cannot be read, or a destination that cannot be written.
int Import_Cht_To_Txt(const RunSettings& run);

// Imports run.sources (cheat files, or folders whose cheat files are taken
// in the order of their names compared without regard to case) into one
// text code list, run.destination (WriteGameList), or with kChtToBin into
// the binary list that the text compiles to. One cheat file into a text
// list is Import_Cht_To_Txt's. A file that cannot be read or gives no code
// is named and passed over. With run.check_only nothing is written: what
// the list would hold and what stays out is printed, and the list made is
// compiled in memory. Returns 0 when the destination was written (or would
// be), 1 when no file gave a code, the list does not compile or the
// destination cannot be written.
int ImportCheatFiles(const RunSettings& run);

// The cheat files that the sources of a many-file import name: a file
// named as it is, a folder's own files whose names end in ".cht" (any case)
// in the order of their names compared without regard to case. Counts the
// folders' other entries, and lists the folders that cannot be read.
struct CheatFiles {
  std::vector<std::string> files;
  uint64_t passed_over = 0;
  std::vector<std::string> unreadable;
};
CheatFiles CheatFilesOf(const std::vector<std::string>& sources);

#endif  // COMPILER_IMPORT_IMPORT_H_
