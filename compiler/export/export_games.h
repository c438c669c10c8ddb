// compiler/export/export_games.h - the games of a binary code list as their
// cheat files take them: names and descriptions as UTF-8, each code with
// its lines.
#ifndef COMPILER_EXPORT_EXPORT_GAMES_H_
#define COMPILER_EXPORT_EXPORT_GAMES_H_

#include <string>
#include <vector>

#include "codelist/byte_input.h"
#include "codelist/list_reader.h"
#include "compiler/binary/spelling.h"

using CodeLine = ListVisitor::Line;

struct ListCode {
  std::string description;      // UTF-8, one line
  std::vector<CodeLine> lines;  // none for a code without code lines
  bool enabled = true;          // false for a code that is off
};

struct ExportGame {
  std::string name;             // UTF-8, control characters made "_"
  std::vector<ListCode> codes;  // every code of the game, in order
};

// Reads the binary list in `in` with `read`, as the conversion to text
// reads it, into `games`: descriptions spelled by `words` and made UTF-8
// (control characters made blanks), a ROM type 1 master code as the code
// "Master Code", on, ahead of the game's other codes. Returns the damage
// that stopped the reader; what was read whole before it is in `games`.
ListDamage ReadExportGames(ByteInput& in, ListReader read, const Spelling& words,
                           std::vector<ExportGame>& games);

#endif  // COMPILER_EXPORT_EXPORT_GAMES_H_
