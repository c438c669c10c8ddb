// compiler/export/cheat_file_writer.h - the key = value cheat file that the
// emulators' front ends load: one file per game, one entry per code.
#ifndef COMPILER_EXPORT_CHEAT_FILE_WRITER_H_
#define COMPILER_EXPORT_CHEAT_FILE_WRITER_H_

#include <string>
#include <vector>

struct ExportCode {
  std::string description;  // UTF-8, one line
  std::string code;         // the code lines, "AAAAAAAA+VVVV" each, joined by "+"
  bool enabled = true;      // false for a code that is off
};

// The cheat file of `codes`, in their order: "cheats = N", then for each
// code K an empty line and its cheatK_desc, cheatK_code and cheatK_enable
// lines. LF line ends.
std::string WriteCheatFile(const std::vector<ExportCode>& codes);

#endif  // COMPILER_EXPORT_CHEAT_FILE_WRITER_H_
