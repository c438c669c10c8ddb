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

#endif  // COMPILER_IMPORT_CODE_LIST_H_
