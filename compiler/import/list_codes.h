// compiler/import/list_codes.h - the codes of a text code list being made
// from cheat files, shared by the list of one game (code_list.h) and the
// list of many (game_list.h): the codes that a file's entries give, and why
// the others are left out; their descriptions fitted to their lines and
// codes split into parts; the games they make, measured by the compile and
// fitted to the ROM type's limit; and the comment lines on top of a game.
#ifndef COMPILER_IMPORT_LIST_CODES_H_
#define COMPILER_IMPORT_LIST_CODES_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compiler/import/ascii_text.h"
#include "compiler/import/cheat_file.h"
#include "compiler/rom_types/rom_types.h"

namespace list_codes {

// What one game, one code and the whole list of a ROM type can hold.
struct Limits {
  size_t on_lines;   // code lines of an on code
  size_t off_lines;  // code lines of an off code
  size_t codes;      // codes of a game, a master code not counted
  bool master_code;  // the first code of a game may be its master code
  uint64_t bytes;    // the compiled list
};

Limits LimitsOf(const RomTypeInfo& rom);

// A value that most codes leave empty, held apart so that an empty one
// takes a pointer's bytes only: a file of many codes holds them in less
// memory.
template <typename T>
class Rare {
 public:
  Rare() = default;
  Rare(T value) { *this = std::move(value); }  // NOLINT: as the value itself
  Rare(const Rare& other) { *this = other.get(); }
  Rare(Rare&&) noexcept = default;
  Rare& operator=(const Rare& other) { return *this = other.get(); }
  Rare& operator=(Rare&&) noexcept = default;
  Rare& operator=(T value) {
    if (value.empty()) {
      held_.reset();
    } else {
      held_.reset(new T(std::move(value)));
    }
    return *this;
  }
  const T& get() const {
    static const T kEmpty;
    return held_ ? *held_ : kEmpty;
  }
  operator const T&() const { return get(); }  // NOLINT: read as the value itself
  bool empty() const { return !held_; }
  size_t size() const { return get().size(); }

 private:
  std::unique_ptr<T> held_;
};

// What a code holds that most codes leave empty.
struct CodeRare {
  std::string cleaned;                 // the description before the ROM type spelled it,
                                       // when it did: what a comment gives in full
  std::vector<uint8_t> restores_lost;  // of CodeLines
  std::string label;  // picked: its option's label; the description is "Base (Label)"
  bool empty() const { return cleaned.empty() && restores_lost.empty() && label.empty(); }
};

struct Code {
  std::string description;  // cleaned, not yet cut
  std::vector<std::string> lines;
  bool off = false;
  bool picked = false;  // one option's code of a value the user picks
  uint32_t entry = 0;   // picked: the entry of the cheat file it is an option of
  Rare<CodeRare> rare = {};

  const std::string& cleaned() const { return rare.get().cleaned; }
  const std::vector<uint8_t>& restores_lost() const { return rare.get().restores_lost; }
  const std::string& label() const { return rare.get().label; }
  void SetCleaned(std::string was) {
    CodeRare changed = rare.get();
    changed.cleaned = std::move(was);
    rare = std::move(changed);
  }
};

// The parts of a code, each with its written description and at most as
// many lines as the ROM type lets it hold (PartSizes). The lines are moved into the
// parts: `code` keeps its description and loses its lines. A code that is
// one part under its own description is that part itself: no copy is made,
// and the split is empty (see PartsOfCode).
std::vector<Code> SplitCode(Code& code, const Limits& limits);

// The parts of one code, in their order.
struct PartsView {
  const Code* first;
  size_t count;
  const Code* begin() const { return first; }
  const Code* end() const { return first + count; }
};

// The parts of codes[i]: its split parts[i] (SplitCode), or the code itself
// when that is empty.
PartsView PartsOfCode(const std::vector<Code>& codes, const std::vector<std::vector<Code>>& parts,
                      size_t i);

// Fits the descriptions of `codes` to their lines, the first one made the
// master code heading when it names a master code and the ROM type has
// one. Returns the comment lines that give each description changed
// beyond case and blanks in full, once; none with `comment` false, for a
// game whose comment is not written.
std::string NameCodes(std::vector<Code>& codes, const Limits& limits, bool comment = true);

// The games of a list: the codes after their split into parts, and the
// game name that their number of games leaves room for.
struct Games {
  bool has_master = false;
  Code master;
  std::vector<Code> master_rest;   // the master code's lines beyond what it holds
  std::vector<const Code*> codes;  // parts: of master_rest, or split by the caller
  size_t count = 1;
  std::string name;
};

void WriteLines(const std::vector<std::string>& lines, std::string& text);

// One try at a list: the games of the codes kept, their text, and the
// bytes they take compiled for the ROM type with descriptions as typed (the most
// they take: with word tokens they take fewer, so the list fits with /CASE
// too).
struct Measured {
  Games games;
  std::string text;
  uint64_t size = 0;
  bool compiled = false;  // size is the compile's, not the most it could take
};

// The bytes that a compiled list may take beyond the length of its text:
// every record of both formats compiles to no more bytes than the text it
// is written from (a code line of 15 characters to 6 bytes, or to 8 and at
// most 3 of padding; a name or description to its bytes, word tokens only
// fewer, and at most 3 more, where its line has 4 more, and each game's
// ".end" line 8), but for the bytes before the first game and after the
// last (ROM type 1's New Game record and end marker, ROM type 2's header).
uint64_t MostBeyondText(const RomTypeInfo& rom);

// `measured`, its text written, measured by the compile.
void CompileMeasured(Measured& measured, const RomTypeInfo& rom);

// With `exact` false, a list whose text is short enough that its compile
// cannot pass the limit is not compiled: its size is then the most it
// could take (MostBeyondText).
Measured Measure(const std::vector<Code>& codes, const std::vector<std::vector<Code>>& parts,
                 const std::vector<bool>& out, const std::string& game, const Limits& limits,
                 const RomTypeInfo& rom, bool exact = true, const std::string& suffix = "");

// The order in which codes stay out when the list is over the limit: the
// codes of values to pick first, from the end of the file, then the others,
// from the end too.
std::vector<size_t> LeavingOrder(const std::vector<Code>& codes);

// Which of `codes` are the first `count` of `order`.
std::vector<bool> LeftOut(size_t codes, const std::vector<size_t>& order, size_t count);

// Names in blocks of text, a line each (no cleaned name holds a line end
// or a control character): the many names of options over the limit
// without a string each, and without a text that moves as it grows. The
// options of one code are held as their code's description, once, and
// each option's label.
class NameList {
 public:
  // Gives each name in turn, made whole in a text of its own.
  class Iterator {
   public:
    Iterator(const std::vector<std::string>& blocks, size_t block)
        : blocks_(&blocks), block_(block) {
      Settle();
    }
    std::string_view operator*() const { return name_; }
    Iterator& operator++() {
      Step();
      Settle();
      return *this;
    }
    bool operator!=(const Iterator& other) const {
      return block_ != other.block_ || at_ != other.at_;
    }

   private:
    // The line at at_: its end found once for Step.
    std::string_view Line() {
      const std::string& text = (*blocks_)[block_];
      end_ = text.find('\n', at_);
      return std::string_view(text).substr(at_, end_ - at_);
    }
    void Step() {
      at_ = end_ + 1;
      if (at_ == (*blocks_)[block_].size()) {
        ++block_;
        at_ = 0;
      }
    }
    // Passes over the lines of descriptions up to the next name, and makes
    // it: "Description (" stays in it for the next option of the code.
    void Settle() {
      for (; block_ < blocks_->size(); Step()) {
        const std::string_view line = Line();
        if (!line.empty() && line[0] == kDescription) {
          description_ = line.substr(1);
          opening_ = 0;
          continue;
        }
        if (!line.empty() && line[0] == kWhole) {
          name_.assign(line.substr(1));
          opening_ = 0;
          return;
        }
        if (opening_ == 0) {
          name_.assign(description_);
          name_ += " (";
          opening_ = name_.size();
        }
        name_.resize(opening_);
        name_ += line;
        name_ += ')';
        return;
      }
    }

    const std::vector<std::string>* blocks_;
    size_t block_;
    size_t at_ = 0;
    size_t end_ = 0;                // of the line at at_
    std::string_view description_;  // of the options that follow
    std::string name_;
    size_t opening_ = 0;  // the size of "Description (" when name_ begins so; else 0
  };

  void push_back(std::string_view name) {
    std::string& text = Room(name.size() + 2);
    text += kWhole;
    text += name;
    text += '\n';
    characters_ += name.size();
    ++size_;
  }
  // The options of a code described as `description` follow (AddOption).
  void StartOptions(std::string_view description) {
    std::string& text = Room(description.size() + 2);
    text += kDescription;
    text += description;
    text += '\n';
    description_size_ = description.size();
  }
  // The name of an option's code, "Description (Label)" (OptionName), of
  // its label `label` cleaned (CleanText).
  void AddOption(std::string_view label) {
    std::string& text = Room(label.size() + 1);
    const size_t before = text.size();
    AppendCleanText(text, label);
    characters_ += description_size_ + 3 + text.size() - before;
    text += '\n';
    ++size_;
  }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The characters of all names.
  size_t characters() const { return characters_; }
  Iterator begin() const { return {blocks_, 0}; }
  Iterator end() const { return {blocks_, blocks_.size()}; }

 private:
  static constexpr size_t kBlock = 64 * 1024;
  // The first character of a line of a description, and of a whole name.
  static constexpr char kDescription = '\x01', kWhole = '\x02';

  // The block that `count` more characters go to. A block never moves its
  // text: the names that follow a description may stand in later blocks.
  std::string& Room(size_t count) {
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < count) {
      blocks_.emplace_back().reserve(std::max(kBlock, count));
    }
    return blocks_.back();
  }

  std::vector<std::string> blocks_;
  size_t size_ = 0;
  size_t characters_ = 0;
  size_t description_size_ = 0;  // of the options that AddOption adds
};

// The codes that a cheat file's entries give, in the file's order, and why
// each entry or option that gives none is left out.
struct ReadCodes {
  std::vector<Code> kept;
  std::vector<std::string> left_out;  // "Left Out "Description": why"
  // The options' codes not read: beyond what any list holds, over the limit.
  NameList beyond;
  // Or, where the entries stay at hand to name them later (`by_place`),
  // only where they are: the entry's number and the option's.
  bool by_place = false;
  std::vector<std::pair<size_t, size_t>> beyond_at;
  std::string open_quotes;  // comment lines on values read to their line end
};

// What a line of a code left out says before and after its description.
constexpr std::string_view kLeftOutOpen = "Left Out \"", kLeftOutClose = "\": ";

// Appends the line "Left Out "Description": why" for a code described as
// `description`, cut to a line's characters.
void AppendLeftOut(std::string& line, std::string_view description, std::string_view why);

void LeaveOut(std::string_view description, std::string_view why,
              std::vector<std::string>& left_out);

// The description of the code of an entry described as `said` (as the
// file writes it) and numbered `number`: "Code K" for one without.
std::string EntryDescription(const std::string& said, const std::string& number);

// The codes of `entry`, the entry of the cheat file numbered `number`
// (from 0): an entry without a description is "Code K", an entry whose
// value the user picks is one code for each option (ReadOptions), and one
// with no code or with a piece that is no part of a code line the
// cartridge runs (for ROM type 1: its firmware) is left out.
void ReadEntry(const CheatEntry& entry, size_t number, uint64_t most_lines, uint64_t& picked_lines,
               const RomTypeInfo& rom, ReadCodes& read);

// The list of the codes that fit: the first `leaving` of the leaving order
// left out for the size limit, and the games of the others, measured.
struct Fitted {
  size_t leaving = 0;
  Measured list;
};

// Leaves out the fewest of the first `leavable` codes of the leaving
// `order` for the list to fit in `limit` bytes, given `whole`, the list with
// every code measured exactly and over the limit; the list without all
// `leavable` codes fits.
Fitted FitOver(const std::vector<Code>& kept, const std::vector<std::vector<Code>>& parts,
               const std::vector<size_t>& order, size_t leavable, const std::string& game,
               uint64_t limit, const Limits& limits, const RomTypeInfo& rom, Measured whole,
               const std::string& suffix = "");

// A comment line for each code written that its rewrite from the
// emulator's 8 + 8 digit types left without a restore when it is turned
// off: ""Inf Health" Rewritten From Type A7: Its Restore When Turned Off Is
// Lost".
std::string RewrittenCodes(const std::vector<Code>& kept, const std::vector<bool>& out);

// The comment on top of the list up to the lines of the codes left out
// that no list holds: its source, the `notes`, the count of the codes left
// out (`count`) and the lines `left_out` of the first of them. The text has
// room for `after` more bytes.
std::string TopCommentHead(const std::string& source, const std::vector<std::string>& notes,
                           const std::vector<std::string>& left_out, size_t count, size_t after);

// The bytes that the comment lines naming `names` for the reason `why`
// take at most.
size_t LeftOutRoom(const NameList& names, std::string_view why);

// A comment line for each type of the written lines that the ROM type's
// firmware may not run (its firmware_runs): "12 Code Lines Of Type D0 May
// Not Run On ROM Type 1 (The Documents Disagree)", in the order of the
// types' bytes.
std::string DisputedTypes(const std::vector<Code>& codes,
                          const std::vector<std::vector<Code>>& parts, const std::vector<bool>& out,
                          const RomTypeInfo& rom);

}  // namespace list_codes

#endif  // COMPILER_IMPORT_LIST_CODES_H_
