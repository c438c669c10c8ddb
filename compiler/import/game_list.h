// compiler/import/game_list.h - writes the games of many cheat files as one
// text code list that the compile of a ROM type accepts: each game as the
// list of one game is written (code_list.h), a game's files joined into it,
// and the list held to the size the cartridge loads by leaving out the
// options' codes and then whole games from its end.
#ifndef COMPILER_IMPORT_GAME_LIST_H_
#define COMPILER_IMPORT_GAME_LIST_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/import/cheat_file.h"

// One cheat file of a game in a list of many games.
struct GameFile {
  std::string source;  // the file's own name, as its comment names it
  std::string serial;  // a per-disc file's serial; empty for the others
  int disc = 0;        // the disc's number that its title gives; 0 for none
};

// The name of a game of a list of many.
struct ListGame {
  std::string name;    // the game name, before it is fitted
  std::string region;  // written after the fitted name (" (U)"); empty for none
};

// A file that gave no code to keep, and why each of its codes stays out.
struct FileWithoutCodes {
  std::string source;
  std::vector<std::string> left_out;
};

struct GameList {
  std::string text;  // the text code list, every line ended by CR LF
  // The games' lines of `text` alone, without its comment lines: the same
  // list to a compile.
  std::string games_text;
  uint64_t codes_kept = 0;
  uint64_t codes_left_out = 0;  // of the games written, for any reason
  uint64_t codes_from_options = 0;
  uint64_t codes_with_options = 0;
  uint64_t games = 0;  // games written
  uint64_t size = 0;   // bytes of the list compiled, descriptions as typed
  // Each game and code left out for room, with the bytes it would take, in
  // the list's order: "Left Out "Game" (A.cht): 1234 Bytes".
  std::vector<std::string> for_room;
  // Every code left out of the games written, "Left Out "Description": why",
  // each line ended by a line end, in blocks of many lines.
  std::vector<std::string> left_out;
  std::vector<FileWithoutCodes> without_codes;  // in the order of the sources
};

// Writes the games of cheat files given one file at a time as one text
// code list for RomType (1 or 2), each game as WriteCodeList writes one (its
// comment naming every file it comes from), in the order of their first
// files. A file's entries become codes as they are given, so that the
// entries of a file need not all be held at once. Within a game, a code whose lines
// are those of a code of an earlier file is kept once and named in the
// comment; for ROM type 1 a later file's master code is too, or left out
// when it differs. Codes of one description from different discs are told
// apart by their disc. When the compiled list would be longer than the ROM
// type's limit, the options' codes stay out first, from the end of the
// list, then whole games from the end; a first game that does not fit alone
// loses its codes as WriteCodeList's game does. A game whose files give no
// code but options over the limit is named among the games left out for
// room. Each game is measured by the compile once, and once more without its
// options' codes when those may have to stay out.
class GameListWriter {
 public:
  // With `guess`, a game that the codes read before it make likely to
  // stay out for room keeps only what a game that stays out names, and
  // Write fails when it is written after all.
  explicit GameListWriter(int RomType, bool guess = true);
  ~GameListWriter();
  GameListWriter(const GameListWriter&) = delete;
  GameListWriter& operator=(const GameListWriter&) = delete;

  // Begins the next file, `file`, of the game numbered `game`: one given a
  // file before, or a new one, the number of games so far (a later number
  // leaves the games between without a file). Its entries are
  // then given one at a time, in the order of the file, each read into its
  // codes when it is given, and the file ends with End.
  void Begin(size_t game, GameFile file);
  void Add(const CheatEntry& entry);
  void End();
  // True when the files were not given game by game and the options read
  // are more than a list holds: which options are over the limit without
  // being read then depends on the order, and the list is only the one of
  // the games' order when the files are given again in it (each game's
  // files, game after game).
  bool NeedsGameOrder() const;
  // The list of the files given into `list`, `games` naming the games by
  // their numbers: once only. False, with no list, when a game that was
  // guessed to stay out is written: the files are then to be given again
  // to a writer that guesses none. With `text` false the list's text
  // (GameList::text) is not made, all else the same: for a run that reads
  // only its games' lines. With `left_out`, the lines of the codes left out
  // (GameList::left_out) are not kept but given to it as they are made, in
  // blocks of many lines, each with the list so far, whose files without
  // codes and games left out for room are then all there.
  using LeftOutLines = std::function<void(const GameList& so_far, std::string_view lines)>;
  bool Write(const std::vector<ListGame>& games, GameList& list, bool text = true,
             const LeftOutLines& left_out = nullptr);

 private:
  struct Reading;
  std::unique_ptr<Reading> reading_;
};

#endif  // COMPILER_IMPORT_GAME_LIST_H_
