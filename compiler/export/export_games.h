// compiler/export/export_games.h - the games of a binary code list as their
// cheat files take them: names and descriptions as UTF-8, each code's
// lines as one code text.
#ifndef COMPILER_EXPORT_EXPORT_GAMES_H_
#define COMPILER_EXPORT_EXPORT_GAMES_H_

#include <string>
#include <vector>

#include "codelist/byte_input.h"
#include "codelist/list_reader.h"
#include "compiler/export/cheat_file_writer.h"
#include "compiler/walk/conversion_to_text.h"

struct ExportGame {
  std::string name;                   // UTF-8, control characters made "_"
  std::vector<ExportCode> codes;      // the codes that have code lines, in order
  std::vector<std::string> left_out;  // descriptions of the codes without any
};

// Reads the binary list in `in` with `read`, as the conversion to text
// reads it, into `games`: descriptions spelled by `words` and made UTF-8
// (control characters made blanks), a ROM type 1 master code as the code
// "Master Code", on, ahead of the game's other codes. Returns the damage
// that stopped the reader; what was read whole before it is in `games`.
ListDamage ReadExportGames(ByteInput& in, ListReader read, const Spelling& words,
                           std::vector<ExportGame>& games);

#endif  // COMPILER_EXPORT_EXPORT_GAMES_H_
