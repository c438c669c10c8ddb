// compiler/import/cheat_file.h - the codes of an emulator's cheat file, in
// either of its two layouts, as the file gives them: description, code text
// and on/off state, before any check of the code.
#ifndef COMPILER_IMPORT_CHEAT_FILE_H_
#define COMPILER_IMPORT_CHEAT_FILE_H_

#include <cstdint>
#include <string>
#include <vector>

// The layouts, told apart by content.
enum CheatLayout {
  kNoLayout,    // neither: not a cheat file
  kKeyValue,    // "cheats = N", then cheatK_desc, cheatK_code, cheatK_enable
  kBracketed,   // "[Description]" or "[*Description]", Key = Value lines, code lines
};

struct CheatEntry {
  std::string description;  // as the file has it (ASCII), not yet cleaned
  std::string code;         // the code pieces, joined by "+"
  bool enabled = true;      // false when the file says the code is not enabled
  uint64_t number = 0;      // K of its cheatK keys; a section's place, counted from 0
};

// Reads the codes of `text` (ASCII, as FoldToAscii gives it; lines end in
// LF or CR LF) into `entries`, in the order of the file: a key = value file
// in the order of the numbers K, a bracketed file in the order of its
// sections. A file with a "cheats" or "cheatK_..." key is a key = value
// file, else one with a line in brackets a bracketed file. Returns the
// layout found; entries is left empty for kNoLayout.
CheatLayout ReadCheatFile(const std::string& text, std::vector<CheatEntry>& entries);

#endif  // COMPILER_IMPORT_CHEAT_FILE_H_
