// compiler/export/export_games.h - the games of a binary code list as their
// cheat files take them: names and descriptions as UTF-8, each code with
// its lines.
#ifndef COMPILER_EXPORT_EXPORT_GAMES_H_
#define COMPILER_EXPORT_EXPORT_GAMES_H_

#include <functional>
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

// Reads as ReadExportGames does, but hands each game to `take` as soon as it
// is read, in order, instead of keeping them all: a game once its end is
// read, and last the game that the damage stopped, with the codes read
// whole before it. `take` may move the game's parts away.
ListDamage ReadExportGamesEach(ByteInput& in, ListReader read, const Spelling& words,
                               const std::function<void(ExportGame&)>& take);

#endif  // COMPILER_EXPORT_EXPORT_GAMES_H_
