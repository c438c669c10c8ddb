// compiler/import/code_list.h - writes the codes of a cheat file as a text
// code list of one game that the compile of a ROM type accepts: codes split
// into parts and games split into games where one cannot hold them, the
// list held to the size the cartridge loads, and every code that cannot be
// kept named in a comment.
#ifndef COMPILER_IMPORT_CODE_LIST_H_
#define COMPILER_IMPORT_CODE_LIST_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/import/cheat_file.h"

struct ImportedList {
  std::string text;         // the text code list, every line ended by CR LF
                            // (empty from CodeListWriter::Fit)
  uint64_t codes_read = 0;  // entries of the cheat file
  uint64_t codes_kept = 0;  // codes written, a split code counted once and each
                            // option of a value to pick as a code of its own
  uint64_t codes_left_out = 0;
  uint64_t codes_from_options = 0;  // of codes_kept, those made from options
  uint64_t codes_with_options = 0;  // the entries whose options made them
  // Each code left out, in the file's order: "Left Out "Description": why",
  // as the comment on top names it. CodeListWriter::Write gives them only
  // when asked for them, or when no code is kept.
  std::vector<std::string> left_out;
  uint64_t games = 0;  // games written: more than 1 when the codes were split
};

// Writes `entries` for RomType (1 or 2) under the game name `game` (fitted
// here) with a comment naming `source`, followed by one comment line for
// each of `notes`. An entry without a description is "Code K", K its
// number. An entry whose value the user picks becomes one code for each
// option, "Description (Label)". An entry with no code, or with a piece that
// is not part of a code line the cartridge runs (see ReadCodeLines), is left
// out with a comment line naming why, and so is each option that gives no
// code. When the compiled list would be longer than the ROM type's limit
// (measured by the compile itself, descriptions as typed, so the list fits
// with /CASE too), codes are left out until it fits: the options' codes
// first, from the end of the file, then the others from the end. A value
// whose quote no line closes is named in a comment too. Descriptions are
// fitted to their line and kept apart (FitDescriptions), and each one
// changed beyond case and blanks is given in full in the comment. For ROM
// type 1 the first code, when its description names a master code
// (NamesMasterCode), is the game's master code, written under the heading
// "Master Code" at the top of every game. No game is written when no code
// is kept.
// `entries` go once their codes are read, so that a file of many holds
// them no longer than it needs them.
ImportedList WriteCodeList(const std::string& source, const std::string& game,
                           std::vector<CheatEntry> entries, int RomType,
                           const std::vector<std::string>& notes = {});

// WriteCodeList for entries given one at a time, in the order of the file:
// each is read into its codes when it is given, so that the entries of a
// file of many need not all be held at once.
class CodeListWriter {
 public:
  explicit CodeListWriter(int RomType);
  ~CodeListWriter();
  CodeListWriter(const CodeListWriter&) = delete;
  CodeListWriter& operator=(const CodeListWriter&) = delete;

  void Add(const CheatEntry& entry);
  // The list of the entries given: once only. The lines of the codes left
  // out (ImportedList::left_out) are given with `named`, or when no code is
  // kept; else only the comment names them.
  ImportedList Write(const std::string& source, const std::string& game,
                     const std::vector<std::string>& notes = {}, bool named = true);
  // The same in two steps, for a text that need not be held whole: Fit
  // gives the list without its text, WriteText then gives the text to
  // `put` in parts, in their order. Once each.
  ImportedList Fit(const std::string& source, const std::string& game,
                   const std::vector<std::string>& notes, bool named);
  void WriteText(const std::function<void(std::string_view)>& put);

 private:
  struct Reading;
  std::unique_ptr<Reading> reading_;
};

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

#endif  // COMPILER_IMPORT_CODE_LIST_H_
