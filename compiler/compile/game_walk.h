// compiler/compile/game_walk.h - the walk through a text code list that both
// compiles share: the games between their game lines and end lines, the
// descriptions and code lines of their codes, the checks of every line, and
// the counts that each record holds. The list is read once, front to back;
// a game's record is held in memory until its end line gives its counts,
// and is then written.
#ifndef COMPILER_COMPILE_GAME_WALK_H_
#define COMPILER_COMPILE_GAME_WALK_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codelist/list_writer.h"
#include "compiler/line/refusal.h"

class LineReader;

// The text rules that tell the ROM types apart.
struct RomRules {
  uint8_t first_token;       // description bytes from here on are word tokens
  uint64_t max_codes;        // codes in one game
  uint64_t max_on_lines;     // code lines of an on code
  uint64_t max_off_lines;    // code lines of an off code
  bool end_line_needed;      // a game that the text ends before its end line is refused
  bool on_code_needs_lines;  // an on code without code lines is refused
  // Whether a line is a master code heading (line, case_sensitive); null
  // when a game has no master code. With one, no name starts with 0xFF.
  bool (*master_heading)(std::string_view line, bool case_sensitive);
  uint64_t max_master_lines;  // lines of a master code
  // Title case and word tokens of a description: rewrites the bytes in
  // place and returns their new length.
  size_t (*compress)(char* text, size_t length);
  // The word that the conversion to text writes for byte c of a stored
  // description (a token, and for ROM type 1 some characters too), or null
  // for a byte written as it is; a null function writes every byte so.
  const char* (*written_as)(uint8_t c) = nullptr;
};

// Code lines that compile but that a cartridge may not run, and
// descriptions that would not come back as typed, as a check finds them:
// one kind and one type byte, the lines' count and the first few of their
// numbers.
enum class CodeWarningKind {
  kNeedsFirmware,  // a type that only later firmware runs
  kNoFirmware,     // a type that no firmware runs
  kOddAddress,     // a 16-bit type at an odd address
  kOutsideRam,     // an address outside the console's RAM
  kWrittenAsWord,  // a description's character (in `type`) that the
                   // conversion to text writes back as a word
};

struct CodeWarning {
  static constexpr size_t kLinesShown = 3;
  CodeWarningKind kind;
  uint8_t type;
  uint64_t count;
  std::vector<uint64_t> lines;  // the first kLinesShown of them at most
};

// What a walk found.
struct WalkResult {
  // The refused lines, in the order of the text: the first of them, or in a
  // check every one, one a line, as many as the error report lists.
  std::vector<Refusal> refusals;
  uint64_t unlisted = 0;              // in a check: the refused lines beyond those listed
  std::vector<CodeWarning> warnings;  // in a check: by kind, then by type
  bool read_failed = false;
  uint64_t games = 0;     // games compiled
  uint64_t codes = 0;     // codes compiled
  uint64_t size = 0;      // bytes of the whole list, `before` and `after` included
  uint64_t fit_line = 0;  // line of the last game that still fits the limit, or 0
  std::string fit_name;   // and its name
};

// How a walk runs.
struct WalkSettings {
  bool case_sensitive;  // descriptions as typed, no title case or tokens
  bool check;           // record every refused line, not only the first, and the
                        // code lines of CodeWarning, and write nothing
  uint64_t before;      // bytes that the file holds before the first game
  uint64_t after;       // bytes that follow the last game
  uint64_t limit;       // the most bytes that the list may take
};

// Compiles the text list that `in` has opened, appending each game's
// records to `out` (null with settings.check) once the game is whole, after
// the `before` bytes that the caller has put there. Appending stops once
// the list is sure to be refused (a refused line, or more than
// settings.limit bytes), so that `out` holds at most one game more than the
// limit.
WalkResult WalkList(LineReader& in, const WalkSettings& settings, const RomRules& rules,
                    ListWriter& writer, std::string* out);

#endif  // COMPILER_COMPILE_GAME_WALK_H_
