// compiler/export/core_codes.h - the codes of a game as the emulator cores
// behind the front ends can run them: a long code in parts that no core
// cuts, without the empty lines that the cores refuse, its description
// without the double quotes that the front ends cut it at; and the types
// that a core may still not run, named once for the whole export.
#ifndef COMPILER_EXPORT_CORE_CODES_H_
#define COMPILER_EXPORT_CORE_CODES_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "compiler/export/cheat_file_writer.h"
#include "compiler/export/export_games.h"

// The most code lines of one code that every core applies whole.
constexpr size_t kMaxCoreLines = 32;

// The number of lines of each part of a code of `lines`, in order: as few
// parts as there can be of at most kMaxCoreLines lines each, never one
// ending in a line that governs the next (CodeType::governs) unless a run
// of more than kMaxCoreLines such lines leaves no other cut. One part for
// a code that fits.
std::vector<size_t> CorePartSizes(const std::vector<CodeLine>& lines);

// The codes that a core may not run, by kind (a code type, or C2 by the
// line after it), in the order they were first met, each with its count of
// codes and the games that hold them.
class CoreWarnings {
 public:
  // Counts the code `lines` of a code of `game`, once for each kind.
  void Count(const std::vector<CodeLine>& lines, const std::string& game);
  // One line for each kind: "3 Codes Use Type C0, Which Emulator Cores May
  // Not Run (Demo Quest, Star Courier, Harbor Run, ...)", the first three
  // games named.
  std::vector<std::string> Lines() const;

 private:
  struct Kind {
    std::string what;  // "Type C0", "Type C2 Before A 30 Line"
    size_t codes = 0;
    std::vector<std::string> games;  // the first three, and a fourth when there are more
  };
  std::vector<Kind> kinds_;
  // The kinds: every code type, and C2 by the cores that run it.
  static constexpr size_t kKinds = 258;
  std::array<uint16_t, kKinds> index_{};  // 1 + the place of each kind in kinds_, 0 if not met
};

// What a game of the list becomes in its cheat file.
struct CoreGame {
  std::vector<ExportCode> entries;  // the file's codes, in order
  std::vector<std::string> notes;   // console lines, without line ends, naming each
                                    // code changed or left out
};

// The entries of `game`'s codes. A code without code lines, or with only
// lines of type 00, is left out; a code's other lines of type 00 are left
// out of it. A double quote of a description is written as "'". A code of
// more than kMaxCoreLines lines becomes the codes "Description (1/n)" to
// "Description (n/n)" of the parts of CorePartSizes. Each is named in
// `notes`; every exported code is counted in `warnings`.
CoreGame FitForCores(const ExportGame& game, CoreWarnings& warnings);

#endif  // COMPILER_EXPORT_CORE_CODES_H_
