// compiler/run_settings.h - what one run of tallix2 was asked to do: the files, the
// ROM type, the direction and the switches, as the command line gives them, and
// the console that the run's texts go to.
#ifndef COMPILER_RUN_SETTINGS_H_
#define COMPILER_RUN_SETTINGS_H_

#include <string>
#include <vector>

#include "compiler/console/print.h"

// The direction of a conversion, from the names of the two files.
enum class Direction {
  kNone,      // the names give none
  kTxtToBin,  // a compile
  kBinToTxt,  // a conversion to text
  kChtToTxt,  // an import of cheat files (one, several, or a folder's)
  kChtToBin,  // the same, compiled in the same run
  // Exports to cheat files: into one file (a name ending in "cht"), or into
  // a folder (a name ending in "/"), one file a game.
  kTxtToCht,
  kBinToCht,
  kTxtToFolder,
  kBinToFolder,
};

// True for the four exports to cheat files.
inline bool IsExport(Direction direction) {
  return direction == Direction::kTxtToCht || direction == Direction::kBinToCht ||
         direction == Direction::kTxtToFolder || direction == Direction::kBinToFolder;
}

// True for the imports of cheat files.
inline bool IsImport(Direction direction) {
  return direction == Direction::kChtToTxt || direction == Direction::kChtToBin;
}

struct RunSettings {
  std::string source;       // the source file's name, as typed; empty when none was given
  std::string destination;  // the destination file's name, likewise
  // An import's sources, in the order typed: every name before the
  // destination (source is the first); empty for the other directions.
  std::vector<std::string> sources;
  int rom_type = 0;  // the ROM type argument's character minus "0"; 0 when none
  Direction direction = Direction::kNone;
  bool case_sensitive = false;  // /CASE: descriptions are compiled exactly as typed
  bool check_only = false;      // /CHECK: the source is only checked, nothing is written
  bool yes = false;             // /Y: an existing destination is replaced without a question
  std::string unknown_switch;   // the first switch that is none of these; empty when none
  Console console;              // where the run's texts go: standard output, or a test's string
};

#endif  // COMPILER_RUN_SETTINGS_H_
