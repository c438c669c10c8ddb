#include "compiler/import/code_list.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "codelist/characters.h"
#include "codelist/code_types.h"
#include "codelist/gs199/words.h"
#include "codelist/hex_pair.h"
#include "codelist/word_tokens.h"
#include "compiler/compile/compile_list.h"
#include "compiler/import/ascii_text.h"
#include "compiler/import/code_pieces.h"
#include "compiler/import/descriptions.h"
#include "compiler/import/picked_values.h"
#include "compiler/import/size_search.h"
#include "compiler/line/line_reader.h"
#include "compiler/line/line_writer.h"
#include "compiler/rom_types/rom_type_run.h"
#include "compiler/rom_types/rom_types.h"

namespace {

// What one game, one code and the whole list of a ROM type can hold.
struct Limits {
  size_t on_lines;   // code lines of an on code
  size_t off_lines;  // code lines of an off code
  size_t codes;      // codes of a game, a master code not counted
  bool master_code;  // the first code of a game may be its master code
  uint64_t bytes;    // the compiled list
};

Limits LimitsOf(const RomTypeInfo& rom) {
  const RomRules& rules = rom.rules;
  return {rules.max_on_lines, rules.max_off_lines, rules.max_codes, rules.master_heading != nullptr,
          rom.limit};
}

// The text of a code line, its line end included.
constexpr size_t kCodeLineText = txt::kCodeLineLength + txt::kLineEndLength;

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

// The description of a picked code without " (Label)": its code's.
std::string BaseOf(const Code& code) {
  return code.description.substr(0, code.description.size() - code.label().size() - 3);
}

std::string Plural(uint64_t n, const char* one) {
  return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
}

// " k/n" for part k of n.
std::string PartSuffix(size_t k, size_t n) {
  return " " + std::to_string(k) + "/" + std::to_string(n);
}

// True when the compile for ROM type 1 takes the description line of
// `name` for a master code heading.
bool HoldsMasterCode(const std::string& name) {
  const std::string line = txt::kQuote + name + txt::kQuote;
  return Is_Master_Heading_199(line.c_str(), /*case_sensitive=*/false);
}

// The name with a "-" for the blank of every "Master Code" that the compile
// would find in it, so that it stays an ordinary code.
std::string UnlikeMasterCode(std::string name) {
  while (HoldsMasterCode(name)) {
    std::string title = name;  // the compile's title case, letter for letter
    TitleCase(&title[0], title.size());
    size_t at = title.find(kMasterHeading);
    if (at == std::string::npos) break;
    name[at + std::strlen("Master")] = '-';
  }
  return name;
}

// Whether a code line ("D0012345 0001") governs the line after it: a
// condition, a slide or a copy.
bool GovernsNext(const std::string& line) {
  return FindCodeType(static_cast<uint8_t>(HexValue(line[0]) << 4 | HexValue(line[1]))).governs;
}

// The number of lines of each part of a code longer than one part holds
// (`per_part` lines), in order: no part ends in a line that governs the
// next, which would leave the line it governs to run alone at the start of
// the next part, unless a run of nothing but such lines leaves no other cut.
std::vector<size_t> PartSizes(const std::vector<std::string>& lines, size_t per_part) {
  std::vector<size_t> sizes;
  size_t start = 0;
  while (lines.size() - start > per_part) {
    size_t end = start + per_part;
    while (end > start && GovernsNext(lines[end - 1])) --end;
    if (end == start) end = start + per_part;
    sizes.push_back(end - start);
    start = end;
  }
  sizes.push_back(lines.size() - start);
  return sizes;
}

size_t PartsOf(const Code& code, const Limits& limits) {
  size_t per_part = code.off ? limits.off_lines : limits.on_lines;
  if (code.lines.size() <= per_part) return code.lines.empty() ? 0 : 1;
  return PartSizes(code.lines, per_part).size();
}

// The characters that a code's description may take: all of a line's,
// less the room for " k/n" when it is split into parts.
size_t DescriptionWidth(const Code& code, const Limits& limits) {
  size_t parts = PartsOf(code, limits);
  return txt::kMaxNameLength - (parts == 1 ? 0 : PartSuffix(parts, parts).size());
}

// The parts of a code, each with its written description and at most as
// many lines as the ROM type lets it hold (PartSizes). The lines are moved into the
// parts: `code` keeps its description and loses its lines. A code that is
// one part under its own description is that part itself: no copy is made,
// and the split is empty (see PartsOfCode).
std::vector<Code> SplitCode(Code& code, const Limits& limits) {
  size_t per_part = code.off ? limits.off_lines : limits.on_lines;
  size_t parts = PartsOf(code, limits);
  std::string base = CutAtWord(code.description, DescriptionWidth(code, limits));
  std::vector<Code> split;
  if (parts == 1 && base == code.description) return split;
  split.reserve(parts);
  if (parts == 1) {
    split.push_back({std::move(base), std::move(code.lines), code.off});
    code.lines.clear();
    return split;
  }
  const std::vector<size_t> sizes = PartSizes(code.lines, per_part);
  auto first = std::make_move_iterator(code.lines.begin());
  for (size_t k = 0; k < parts; ++k) {
    auto last = first + static_cast<std::ptrdiff_t>(sizes[k]);
    split.push_back({base + PartSuffix(k + 1, parts), {first, last}, code.off});
    first = last;
  }
  code.lines.clear();
  return split;
}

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
                      size_t i) {
  return parts[i].empty() ? PartsView{&codes[i], 1} : PartsView{parts[i].data(), parts[i].size()};
}

// The lines of a code's parts, in their order.
size_t LinesOf(PartsView parts) {
  size_t lines = 0;
  for (const Code& part : parts) lines += part.lines.size();
  return lines;
}

// Gives `code` the description `name`, keeping what it was for the comment
// that gives it in full.
void Rename(Code& code, std::string name) {
  if (name == code.description) return;
  if (code.cleaned().empty()) code.SetCleaned(code.description);
  code.description = std::move(name);
}

// The menu paths of a per-disc file's descriptions named by the codes' own
// words (NameMenuPaths): a picked code's by its code's, its label after it.
void NamePaths(std::vector<Code>& codes, size_t first) {
  // Most lists have no path: their descriptions are not copied.
  bool any = false;
  for (size_t i = first; i < codes.size() && !any; ++i) {
    const std::string& description = codes[i].description;
    any = description.find('\\') != std::string::npos &&
          (!codes[i].picked || BaseOf(codes[i]).find('\\') != std::string::npos);
  }
  if (!any) return;
  std::vector<std::string> bases;
  bases.reserve(codes.size() - first);
  for (size_t i = first; i < codes.size(); ++i) {
    bases.push_back(codes[i].picked ? BaseOf(codes[i]) : codes[i].description);
  }
  std::vector<std::string> named = NameMenuPaths(bases);
  for (size_t i = first; i < codes.size(); ++i) {
    Code& code = codes[i];
    const std::string& name = named[i - first];
    if (name != bases[i - first]) {
      Rename(code, code.picked ? name + " (" + code.label() + ")" : name);
    }
  }
}

// The options of one code share one name: when one of them is too long,
// the code's name is shortened once, to leave room for the longest label
// (or for half the line, the labels then cut at a word), and each label
// follows it. Options of one label are numbered " 2", " 3" as other names
// that nothing tells apart.
void NameOptions(std::vector<Code>& codes, size_t first, const Limits& limits) {
  for (size_t i = first; i < codes.size();) {
    size_t end = i + 1;
    if (codes[i].picked) {
      while (end < codes.size() && codes[end].picked && codes[end].entry == codes[i].entry) ++end;
    }
    if (!codes[i].picked) {
      i = end;
      continue;
    }
    const std::string base = BaseOf(codes[i]);
    std::vector<std::string> suffixes(end - i);
    size_t width = txt::kMaxNameLength;
    size_t widest = 0;  // " (Label)" and its number
    bool fits = true;
    std::unordered_map<std::string, unsigned> labels;  // by the label in lower case
    labels.reserve(end - i);
    for (size_t k = i; k < end; ++k) {
      const unsigned same = ++labels[LowerCase(codes[k].label())];
      if (same > 1) suffixes[k - i] = " " + std::to_string(same);
      const size_t w = DescriptionWidth(codes[k], limits);
      width = std::min(width, w);
      widest = std::max(widest, codes[k].label().size() + 3 + suffixes[k - i].size());
      fits = fits && codes[k].description.size() + suffixes[k - i].size() <= w;
    }
    if (!fits) {
      const size_t room = width > widest ? width - widest : 0;
      const size_t base_width = std::max(room, std::min(base.size(), width / 2));
      const std::string name =
          base.size() <= base_width ? base : FitDescriptions({base}, {base_width})[0];
      for (size_t k = i; k < end; ++k) {
        const std::string& suffix = suffixes[k - i];
        const size_t left = DescriptionWidth(codes[k], limits) - name.size() - 3 - suffix.size();
        Rename(codes[k], name + " (" + CutAtWord(codes[k].label(), left) + ")" + suffix);
      }
    } else {
      for (size_t k = i; k < end; ++k) {
        if (!suffixes[k - i].empty()) Rename(codes[k], codes[k].description + suffixes[k - i]);
      }
    }
    i = end;
  }
}

// Fits the descriptions of `codes` to their lines, the first one made the
// master code heading when it names a master code and the ROM type has
// one. Returns the comment lines that give each description changed
// beyond case and blanks in full, once; none with `comment` false, for a
// game whose comment is not written.
std::string NameCodes(std::vector<Code>& codes, const Limits& limits, bool comment = true) {
  std::string renamed;
  size_t first = 0;
  if (limits.master_code && !codes.empty() && NamesMasterCode(codes[0].description)) {
    const std::string& was = codes[0].cleaned().empty() ? codes[0].description : codes[0].cleaned();
    if (comment && ChangedBeyondCase(was, kMasterHeading)) {
      renamed += RenameComment(kMasterHeading, was);
    }
    codes[0].description = kMasterHeading;
    first = 1;
  }
  NamePaths(codes, first);
  NameOptions(codes, first, limits);
  // Descriptions that all fit their lines are what the fitting gives them:
  // they stay as they are, with no copy made.
  bool all_fit = true;
  for (size_t i = first; i < codes.size() && all_fit; ++i) {
    all_fit = codes[i].description.size() <= DescriptionWidth(codes[i], limits);
  }
  if (all_fit) {
    if (!comment) return renamed;
    std::set<std::string_view> named;
    for (size_t i = first; i < codes.size(); ++i) {
      const std::string& written = codes[i].description;
      const std::string& was = codes[i].cleaned().empty() ? written : codes[i].cleaned();
      if (ChangedBeyondCase(was, written) && named.insert(was).second) {
        renamed += RenameComment(written, was);
      }
    }
    return renamed;
  }
  std::vector<std::string> full;
  std::vector<size_t> widths;
  full.reserve(codes.size());
  widths.reserve(codes.size());
  for (size_t i = first; i < codes.size(); ++i) {
    widths.push_back(DescriptionWidth(codes[i], limits));
    full.push_back(std::move(codes[i].description));
  }
  std::vector<std::string> fitted = FitDescriptions(full, widths);
  std::set<std::string_view> named;  // of full, which outlives it
  for (size_t i = 0; i < fitted.size(); ++i) {
    const std::string& cleaned = codes[first + i].cleaned();
    const std::string& was = cleaned.empty() ? full[i] : cleaned;
    if (comment && ChangedBeyondCase(was, fitted[i]) && named.insert(was).second) {
      renamed += RenameComment(fitted[i], was);
    }
    codes[first + i].description = std::move(fitted[i]);
  }
  return renamed;
}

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

// The games that the codes not `out` make, each code split into `parts`
// (SplitCode) once for every try.
Games MakeGames(const std::vector<Code>& codes, const std::vector<std::vector<Code>>& parts,
                const std::vector<bool>& out, const std::string& game, const Limits& limits,
                const std::string& suffix) {
  Games games;
  size_t first = 0;
  while (first < codes.size() && out[first]) ++first;
  // A ROM type 1 master code has no on/off state and is not counted among
  // a game's codes; its lines beyond what it holds become ordinary codes.
  if (limits.master_code && first < codes.size() &&
      HoldsMasterCode(CutAtWord(codes[first].description, txt::kMaxNameLength))) {
    games.has_master = true;
    Code whole{kMasterHeading, {}, false};
    whole.lines.reserve(LinesOf(PartsOfCode(codes, parts, first)));
    for (const Code& part : PartsOfCode(codes, parts, first)) {
      whole.lines.insert(whole.lines.end(), part.lines.begin(), part.lines.end());
    }
    std::vector<Code> master = SplitCode(whole, limits);
    if (master.empty()) master.push_back(std::move(whole));  // one part, itself
    games.master = std::move(master[0]);
    games.master_rest.assign(std::make_move_iterator(master.begin() + 1),
                             std::make_move_iterator(master.end()));
    for (const Code& part : games.master_rest) games.codes.push_back(&part);
    ++first;
  }
  games.codes.reserve(codes.size());
  for (size_t i = first; i < codes.size(); ++i) {
    if (out[i]) continue;
    for (const Code& part : PartsOfCode(codes, parts, i)) games.codes.push_back(&part);
  }
  if (!games.codes.empty()) games.count = (games.codes.size() + limits.codes - 1) / limits.codes;
  size_t room =
      txt::kMaxNameLength - (games.count == 1 ? 0 : PartSuffix(games.count, games.count).size());
  room -= std::min(room - 1, suffix.size());
  games.name = FitGameName(game, room);
  if (games.name.empty()) games.name = CutAtWord("Imported Game", room);
  games.name += suffix;
  return games;
}

void WriteLines(const std::vector<std::string>& lines, std::string& text) {
  for (const std::string& line : lines) txt::AppendLine(text, line);
}

void WriteGames(const Games& games, const Limits& limits, std::string& text) {
  for (size_t g = 0; g < games.count; ++g) {
    txt::AppendNameLine(
        text, games.count == 1 ? games.name : games.name + PartSuffix(g + 1, games.count));
    if (games.has_master) {
      txt::AppendNameLine(text, games.master.description);
      WriteLines(games.master.lines, text);
    }
    size_t first = g * limits.codes;
    size_t last = std::min(games.codes.size(), first + limits.codes);
    for (size_t c = first; c < last; ++c) {
      const Code& code = *games.codes[c];
      if (limits.master_code && !games.has_master && c == first) {
        txt::AppendNameLine(text, UnlikeMasterCode(code.description), code.off);
      } else {
        txt::AppendNameLine(text, code.description, code.off);
      }
      WriteLines(code.lines, text);
    }
    txt::AppendEndLines(text);
  }
}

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
uint64_t MostBeyondText(const RomTypeInfo& rom) {
  const std::unique_ptr<ListWriter> writer = rom.new_writer();
  return writer->Before().size() + writer->After().size();
}

// `measured`, its text written, measured by the compile.
void CompileMeasured(Measured& measured, const RomTypeInfo& rom) {
  LineReader in;
  in.OpenBytes(measured.text.data(), measured.text.size());
  measured.size = CompileText(in, /*case_sensitive=*/true, rom).result.size;
  measured.compiled = true;
}

// With `exact` false, a list whose text is short enough that its compile
// cannot pass the limit is not compiled: its size is then the most it
// could take (MostBeyondText).
Measured Measure(const std::vector<Code>& codes, const std::vector<std::vector<Code>>& parts,
                 const std::vector<bool>& out, const std::string& game, const Limits& limits,
                 const RomTypeInfo& rom, bool exact = true, const std::string& suffix = "") {
  Measured measured;
  measured.games = MakeGames(codes, parts, out, game, limits, suffix);
  if (std::find(out.begin(), out.end(), false) == out.end()) return measured;
  // Room for the whole text at once: each code's line (quotes, " .off",
  // CR LF) and its code lines (8+4 digits, a blank, CR LF); each game its
  // name, master code and ".end".
  const Games& games = measured.games;
  size_t room =
      games.count * (2 * txt::kMaxNameLength + 16 + kCodeLineText * games.master.lines.size());
  for (const Code* code : games.codes) {
    room +=
        txt::NameLineLength(code->description.size(), true) + kCodeLineText * code->lines.size();
  }
  measured.text.reserve(room);
  WriteGames(measured.games, limits, measured.text);
  const uint64_t most = measured.text.size() + MostBeyondText(rom);
  if (!exact && most <= limits.bytes) {
    measured.size = most;
    return measured;
  }
  CompileMeasured(measured, rom);
  return measured;
}

// The order in which codes stay out when the list is over the limit: the
// codes of values to pick first, from the end of the file, then the others,
// from the end too.
std::vector<size_t> LeavingOrder(const std::vector<Code>& codes) {
  std::vector<size_t> order;
  for (bool picked : {true, false}) {
    for (size_t i = codes.size(); i-- > 0;) {
      if (codes[i].picked == picked) order.push_back(i);
    }
  }
  return order;
}

// Which of `codes` are the first `count` of `order`.
std::vector<bool> LeftOut(size_t codes, const std::vector<size_t>& order, size_t count) {
  std::vector<bool> out(codes, false);
  for (size_t k = 0; k < count; ++k) out[order[k]] = true;
  return out;
}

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
void AppendLeftOut(std::string& line, std::string_view description, std::string_view why) {
  line += kLeftOutOpen;
  AppendCutAtWord(line, description, txt::kMaxNameLength);
  line += kLeftOutClose;
  line += why;
}

void LeaveOut(std::string_view description, std::string_view why,
              std::vector<std::string>& left_out) {
  std::string line;
  line.reserve(std::min(description.size(), txt::kMaxNameLength) + why.size() + 16);
  AppendLeftOut(line, description, why);
  left_out.push_back(std::move(line));
}

// The code lines `read` (ReadCodeLines), only of types that the ROM type's
// firmware runs, or perhaps runs.
CodeLines ForRomType(CodeLines read, const RomTypeInfo& rom) {
  if (rom.firmware_runs != nullptr && read.why.empty()) {
    read.why = FirmwareReason(read.lines, rom.firmware_runs, rom.number);
    if (!read.why.empty()) read.lines.clear();
  }
  return read;
}

// The name of the code of an option labelled `label`: "Description (Label)".
std::string OptionName(const std::string& description, const std::string& label) {
  std::string name;
  name.reserve(description.size() + label.size() + 3);
  name += description;
  name += " (";
  name += label;
  name += ')';
  return name;
}

// Keeps a code of `lines` described as `description`, with the characters
// that the ROM type's conversion to text spells as words spelled first.
void Keep(std::string description, CodeLines lines, bool off, size_t entry, const RomTypeInfo& rom,
          ReadCodes& read) {
  std::string cleaned;
  std::string spelled = SpellWrittenAsWords(description, rom.rules.written_as);
  if (spelled != description) cleaned = std::exchange(description, std::move(spelled));
  read.kept.push_back({std::move(description), std::move(lines.lines), off, false,
                       static_cast<uint32_t>(entry),
                       CodeRare{std::move(cleaned), std::move(lines.restores_lost), {}}});
}

// Keeps the code of an option labelled `label` of a code described as
// `description`, whose spelling is `spelled` (SpellWrittenAsWords, made
// once for all its options): "Description (Label)", each spelled. The
// name is spelled otherwise than written when either part is: a character
// spelled always becomes another.
void KeepOption(const std::string& description, const std::string& spelled,
                const std::string& label, CodeLines lines, bool off, size_t entry,
                const RomTypeInfo& rom, ReadCodes& read) {
  std::string spelled_label = SpellWrittenAsWords(label, rom.rules.written_as);
  std::string name = OptionName(description, label);
  std::string cleaned;
  if (spelled != description || spelled_label != label) {
    cleaned = std::exchange(name, OptionName(spelled, spelled_label));
  }
  read.kept.push_back(
      {std::move(name), std::move(lines.lines), off, true, static_cast<uint32_t>(entry),
       CodeRare{std::move(cleaned), std::move(lines.restores_lost), std::move(spelled_label)}});
}

// The description of the code of an entry described as `said` (as the
// file writes it) and numbered `number`: "Code K" for one without.
std::string EntryDescription(const std::string& said, const std::string& number) {
  std::string description = CleanText(said);
  if (description.empty()) description = "Code " + number;
  return description;
}

std::string EntryDescription(const CheatEntry& entry) {
  return EntryDescription(entry.description, entry.number);
}

// The codes of the options of `entry`, a code whose value the user picks
// (`picked`, PicksOf), described as `description` and its option's label.
// The options' codes stay out first, from the end: once their lines alone
// (`picked_lines`, of the options read so far) are more than `most_lines`,
// the most that a list holds, every later one is over the limit without a
// look; it is read only as far as whether it gives a code, and kept by its
// name, or by its place where the entries stay at hand.
void ReadOptions(const CheatEntry& entry, size_t number, const PickedValues& picked,
                 const std::string& description, uint64_t most_lines, uint64_t& picked_lines,
                 const RomTypeInfo& rom, ReadCodes& read) {
  // A code whose pieces are wrong whatever the value is left out once.
  CodeLines any = ForRomType(ReadCodeLines(FillValue(entry.code, "0"), entry.code), rom);
  if (!picked.why.empty() || (!any.why.empty() && !MayPassWithOtherValue(any.why.kind))) {
    LeaveOut(description, CleanText(picked.why.empty() ? any.why.words : picked.why.words),
             read.left_out);
    return;
  }
  const size_t width = NarrowestRun(entry.code);
  // The options' codes kept are at most one a line that a list holds, and
  // a file with an entry of many options (a per-disc file) mostly has that
  // many: its codes have their room at once, not moved each time it
  // doubles. A file of a few options is not given room that it never uses.
  constexpr size_t kManyOptions = 64;
  if (!read.by_place && entry.options.size() >= kManyOptions && read.kept.capacity() < most_lines) {
    read.kept.reserve(read.kept.size() + most_lines + 1);
  }
  bool named = false;   // the code's description is in read.beyond
  std::string spelled;  // the description spelled (KeepOption), once one is kept
  bool spelled_made = false;
  for (size_t k = 0; k < entry.options.size(); ++k) {
    const std::string& text = entry.options[k];
    if (picked_lines > most_lines && OptionGivesCode(text, width)) {
      if (read.by_place) {
        read.beyond_at.emplace_back(number, k);
        continue;
      }
      if (!named) read.beyond.StartOptions(description);
      named = true;
      read.beyond.AddOption(OptionLabel(text));
      continue;
    }
    const PickedCode option = PickOption(text, width);
    const std::string label = CleanText(option.label);
    if (!option.why.empty()) {
      LeaveOut(OptionName(description, label), CleanText(option.why.words), read.left_out);
      continue;
    }
    CodeLines lines = ForRomType(ReadCodeLines(FillValue(entry.code, option.digits)), rom);
    if (!lines.why.empty()) {
      LeaveOut(OptionName(description, label), CleanText(lines.why.words), read.left_out);
    } else {
      picked_lines += lines.lines.size();
      if (!spelled_made) spelled = SpellWrittenAsWords(description, rom.rules.written_as);
      spelled_made = true;
      KeepOption(description, spelled, label, std::move(lines), !entry.enabled, number, rom, read);
    }
  }
}

// The codes of `entry`, the entry of the cheat file numbered `number`
// (from 0): an entry without a description is "Code K", an entry whose
// value the user picks is one code for each option (ReadOptions), and one
// with no code or with a piece that is no part of a code line the
// cartridge runs (for ROM type 1: its firmware) is left out.
void ReadEntry(const CheatEntry& entry, size_t number, uint64_t most_lines, uint64_t& picked_lines,
               const RomTypeInfo& rom, ReadCodes& read) {
  std::string description = EntryDescription(entry);
  for (const std::string& key : entry.unclosed) {
    txt::AppendWrappedComment(read.open_quotes, "No Closing Quote After " + CleanText(key) +
                                                    " Of \"" +
                                                    CutAtWord(description, txt::kMaxNameLength) +
                                                    "\": Read To Its Line End");
  }
  const PickedValues picked = PicksOf(entry);
  if (picked.picks) {
    ReadOptions(entry, number, picked, description, most_lines, picked_lines, rom, read);
    return;
  }
  CodeLines lines = ForRomType(ReadCodeLines(entry.code), rom);
  if (!lines.why.empty()) {
    LeaveOut(description, CleanText(lines.why.words), read.left_out);
  } else if (lines.lines.empty()) {
    LeaveOut(description, "No Code", read.left_out);
  } else {
    Keep(std::move(description), std::move(lines), !entry.enabled, number, rom, read);
  }
}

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
               const std::string& suffix = "") {
  // Only the size of `whole` is wanted: the list given back is a try's, or
  // measured again. Its text goes before the tries are written.
  const uint64_t whole_size = whole.size;
  { const Measured gone = std::move(whole); }
  Fitted fitted;
  std::vector<uint64_t> text_out(leavable + 1, 0);  // of the first k to leave
  for (size_t k = 0; k < leavable; ++k) {
    const Code& code = kept[order[k]];
    text_out[k + 1] = text_out[k] + code.description.size() + 8 +
                      kCodeLineText * LinesOf(PartsOfCode(kept, parts, order[k]));
  }
  size_t measured = SIZE_MAX;  // the try that fitted.list holds; none yet
  fitted.leaving = FewestLeftOut(text_out, limit, whole_size, [&](size_t k) {
    Measured tried =
        Measure(kept, parts, LeftOut(kept.size(), order, k), game, limits, rom, true, suffix);
    const uint64_t size = tried.size;
    if (size <= limit) {
      fitted.list = std::move(tried);
      measured = k;
    }
    return size;
  });
  if (measured != fitted.leaving) {
    fitted.list = Measure(kept, parts, LeftOut(kept.size(), order, fitted.leaving), game, limits,
                          rom, true, suffix);
  }
  return fitted;
}

// Leaves out the fewest codes, in their leaving `order`, for the list to
// fit the limit; fewer codes may mean fewer games and longer game names, so
// each try is measured by the compile itself (FewestLeftOut). `parts` are
// the codes of `kept` split (SplitCode), which the games point into.
Fitted FitToLimit(const std::vector<Code>& kept, const std::vector<std::vector<Code>>& parts,
                  const std::vector<size_t>& order, const std::string& game, const Limits& limits,
                  const RomTypeInfo& rom) {
  // Most lists fit without a compile; only one that may not is measured
  // exactly, and searched when it does not fit.
  Measured whole = Measure(kept, parts, std::vector<bool>(kept.size(), false), game, limits, rom,
                           /*exact=*/false);
  if (whole.size <= limits.bytes) return {0, std::move(whole)};
  return FitOver(kept, parts, order, order.size(), game, limits.bytes, limits, rom,
                 std::move(whole));
}

// A comment line for each code written that its rewrite from the
// emulator's 8 + 8 digit types left without a restore when it is turned
// off: ""Inf Health" Rewritten From Type A7: Its Restore When Turned Off Is
// Lost".
std::string RewrittenCodes(const std::vector<Code>& kept, const std::vector<bool>& out) {
  std::string text;
  for (size_t i = 0; i < kept.size(); ++i) {
    const std::vector<uint8_t>& types = kept[i].restores_lost();
    if (out[i] || types.empty()) continue;
    std::string line = "\"" + kept[i].description + "\" Rewritten From Type";
    if (types.size() > 1) line += 's';
    for (size_t k = 0; k < types.size(); ++k) {
      line += k == 0 ? " " : " And ";
      line.append(kHexPairs.pair[types[k]], 2);
    }
    line += ": Its Restore When Turned Off Is Lost";
    txt::AppendWrappedComment(text, line);
  }
  return text;
}

// The comment on top of the list up to the lines of the codes left out
// that no list holds: its source, the `notes`, the count of the codes left
// out (`count`) and the lines `left_out` of the first of them. The text has
// room for `after` more bytes.
std::string TopCommentHead(const std::string& source, const std::vector<std::string>& notes,
                           const std::vector<std::string>& left_out, size_t count, size_t after) {
  // Room for it all at once: each line left out over as many comment lines
  // as it takes, each of them "#   " and CR LF besides its own text.
  size_t room = 3 * txt::kMaxCommentLength + notes.size() * txt::kMaxCommentLength + after;
  for (const std::string& line : left_out) room += line.size() + 6 * (line.size() / 60 + 1);
  std::string text;
  text.reserve(room);
  txt::AppendWrappedComment(text, "Imported From " + CleanText(source));
  for (const std::string& note : notes) txt::AppendWrappedComment(text, note);
  txt::AppendWrappedComment(
      text, count == 0 ? "Nothing Left Out" : Plural(count, "Code") + " Left Out, Named Below");
  for (const std::string& line : left_out) txt::AppendWrappedComment(text, line);
  return text;
}

// The bytes that the comment lines naming `names` for the reason `why`
// take at most.
size_t LeftOutRoom(const NameList& names, std::string_view why) {
  if (names.empty()) return 0;
  const size_t longest = 16 + txt::kMaxNameLength + why.size();
  return names.characters() + names.size() * (longest - txt::kMaxNameLength) +
         names.size() * 6 * (longest / 60 + 1);
}

// A comment line for each type of the written lines that the ROM type's
// firmware may not run (its firmware_runs): "12 Code Lines Of Type D0 May
// Not Run On ROM Type 1 (The Documents Disagree)", in the order of the
// types' bytes.
std::string DisputedTypes(const std::vector<Code>& codes,
                          const std::vector<std::vector<Code>>& parts, const std::vector<bool>& out,
                          const RomTypeInfo& rom) {
  if (rom.firmware_runs == nullptr) return "";
  uint64_t count[256] = {};
  for (size_t i = 0; i < parts.size(); ++i) {
    if (out[i]) continue;
    for (const Code& part : PartsOfCode(codes, parts, i)) {
      for (const std::string& line : part.lines) {
        ++count[HexValue(line[0]) << 4 | HexValue(line[1])];
      }
    }
  }
  std::string text;
  for (int type = 0; type < 256; ++type) {
    if (count[type] == 0 ||
        rom.firmware_runs(static_cast<uint8_t>(type)) != FirmwareRuns::kDisputed) {
      continue;
    }
    txt::AppendWrappedComment(text, Plural(count[type], "Code Line") + " Of Type " +
                                        HexDigit(static_cast<unsigned>(type) >> 4) +
                                        HexDigit(static_cast<unsigned>(type)) +
                                        " May Not Run On ROM Type " + std::to_string(rom.number) +
                                        " (The Documents Disagree)");
  }
  return text;
}

}  // namespace

// The codes of a cheat file read so far, entry by entry; once fitted
// (Fit), the list's text in the parts that WriteText gives in turn.
struct CodeListWriter::Reading {
  const RomTypeInfo& rom;
  uint64_t most_lines;  // the most code lines that a list holds
  uint64_t picked_lines = 0;
  uint64_t entries = 0;
  ReadCodes read = {};
  std::string head = {};   // the comment up to the lines of `beyond`
  NameList beyond = {};    // the options' codes that no list holds, named
  std::string over = {};   // why they are left out
  std::string tail = {};   // the rest of the comment
  std::string games = {};  // the games of the codes kept
};

CodeListWriter::CodeListWriter(int RomType) {
  const RomTypeInfo& rom = *FindRomType(RomType);
  reading_.reset(new Reading{rom, rom.limit / rom.code_line_size});
}

CodeListWriter::~CodeListWriter() = default;

void CodeListWriter::Add(const CheatEntry& entry) {
  Reading& r = *reading_;
  ReadEntry(entry, r.entries++, r.most_lines, r.picked_lines, r.rom, r.read);
}

ImportedList WriteCodeList(const std::string& source, const std::string& game,
                           std::vector<CheatEntry> entries, int RomType,
                           const std::vector<std::string>& notes) {
  CodeListWriter writer(RomType);
  for (CheatEntry& entry : entries) {
    writer.Add(entry);
    entry = CheatEntry();
  }
  std::vector<CheatEntry>().swap(entries);
  return writer.Write(source, game, notes, /*named=*/true);
}

ImportedList CodeListWriter::Fit(const std::string& source, const std::string& game,
                                 const std::vector<std::string>& notes, bool named) {
  Reading& r = *reading_;
  const RomTypeInfo& rom = r.rom;
  Limits limits = LimitsOf(rom);
  ReadCodes read = std::move(r.read);
  const uint64_t codes_read = r.entries;
  std::vector<Code>& kept = read.kept;
  const std::string renamed = NameCodes(kept, limits);

  // The codes that would take the list over the size limit are left out
  // too, in their leaving order.
  const std::vector<size_t> order = LeavingOrder(kept);
  std::vector<std::vector<Code>> parts;
  parts.reserve(kept.size());
  for (Code& code : kept) parts.push_back(SplitCode(code, limits));
  Fitted fitted = FitToLimit(kept, parts, order, game, limits, rom);
  const std::vector<bool> out = LeftOut(kept.size(), order, fitted.leaving);
  // The parts go once their types are counted, the codes once their names
  // are given: a file of many codes holds them no longer than it needs them.
  const std::string disputed = DisputedTypes(kept, parts, out, rom);
  std::vector<std::vector<Code>>().swap(parts);
  ImportedList list;
  list.codes_read = codes_read;
  list.codes_kept = kept.size() - fitted.leaving;
  std::set<size_t> with_options;
  for (size_t i = 0; i < kept.size(); ++i) {
    if (out[i] || !kept[i].picked) continue;
    ++list.codes_from_options;
    with_options.insert(kept[i].entry);
  }
  list.codes_with_options = with_options.size();
  list.games = list.codes_kept == 0 ? 0 : fitted.list.games.count;
  const std::string rewritten = RewrittenCodes(kept, out);
  // Of the codes left out for the limit only their names are kept while
  // the reasons are written: the codes go first.
  std::vector<std::string> over_names;
  over_names.reserve(fitted.leaving);
  for (size_t i = 0; i < kept.size(); ++i) {
    if (out[i]) over_names.push_back(std::move(kept[i].description));
  }
  std::vector<Code>().swap(kept);
  const std::string over = "Over The " + std::to_string(limits.bytes) + " Byte Limit";
  read.left_out.reserve(read.left_out.size() + fitted.leaving);
  for (const std::string& name : over_names) LeaveOut(name, over, read.left_out);
  std::vector<std::string>().swap(over_names);
  // The options beyond the limit, often the most of all, are named in the
  // comment as it is written, and as lines of their own only when asked for.
  list.codes_left_out = read.left_out.size() + read.beyond.size();
  r.head = TopCommentHead(source, notes, read.left_out, list.codes_left_out, 0);
  r.tail = rewritten + disputed + read.open_quotes + renamed;
  r.games = std::move(fitted.list.text);
  if (named || list.codes_kept == 0) {
    list.left_out = std::move(read.left_out);
    list.left_out.reserve(list.codes_left_out);
    for (std::string_view name : read.beyond) LeaveOut(name, over, list.left_out);
  }
  r.beyond = std::move(read.beyond);
  r.over = over;
  return list;
}

void CodeListWriter::WriteText(const std::function<void(std::string_view)>& put) {
  Reading& r = *reading_;
  put(r.head);
  // The lines of the names beyond the limit go a block at a time, their
  // names cut by one cutter: the options of one code mostly cut alike. A
  // line that is one comment line is made in place, as AppendLeftOut and
  // AppendWrappedComment make it.
  constexpr size_t kBlock = 128 * 1024;
  constexpr std::string_view kStart = txt::kCommentStart, kEnd = txt::kLineEnd;
  // The block takes the room of the lines, up to kBlock: an import with no
  // name beyond the limit fills no 128 kB of memory (a line over the room
  // guessed makes the block larger below).
  const size_t line_room =
      kStart.size() +
      2 * (kLeftOutOpen.size() + txt::kMaxNameLength + kLeftOutClose.size() + r.over.size()) +
      kEnd.size();
  std::string block(std::min(kBlock, r.beyond.size() * line_room), '\0'), line;
  size_t used = 0;
  WordCutter cutter;
  const auto copy = [&](std::string_view piece) {
    std::memcpy(&block[used], piece.data(), piece.size());
    used += piece.size();
  };
  for (std::string_view name : r.beyond) {
    const std::string_view cut = cutter.Cut(name, txt::kMaxNameLength);
    const size_t length = kLeftOutOpen.size() + cut.size() + kLeftOutClose.size() + r.over.size();
    const size_t most = kStart.size() + 2 * length + kEnd.size();  // wrapped too
    if (used + most > block.size()) {
      if (used > 0) put(std::string_view(block.data(), used));
      used = 0;
      if (most > block.size()) block.resize(most);
    }
    if (length <= txt::kCommentRoom) {
      copy(kStart);
      copy(kLeftOutOpen);
      copy(cut);
      copy(kLeftOutClose);
      copy(r.over);
      copy(kEnd);
    } else {
      line.clear();
      AppendLeftOut(line, name, r.over);
      std::string wrapped;
      txt::AppendWrappedComment(wrapped, line);
      copy(wrapped);
    }
  }
  if (used > 0) put(std::string_view(block.data(), used));
  put(r.tail);
  put(r.games);
}

ImportedList CodeListWriter::Write(const std::string& source, const std::string& game,
                                   const std::vector<std::string>& notes, bool named) {
  ImportedList list = Fit(source, game, notes, named);
  const Reading& r = *reading_;
  list.text.reserve(r.head.size() + LeftOutRoom(r.beyond, r.over) + r.tail.size() + r.games.size());
  WriteText([&](std::string_view piece) { list.text += piece; });
  return list;
}

namespace {

// The options over the limit of a game's files, kept as the files write
// them (their entries' descriptions and numbers, the options' labels), to be
// named only for a game that is written, once the files' entries are gone.
// They are held in one text, each piece after its size.
class BeyondNames {
 public:
  bool empty() const { return text_.empty(); }
  size_t size() const { return count_; }  // the options
  void clear() {
    std::string().swap(text_);
    count_ = 0;
  }

  // The options of `entry` that `numbered` gives (the entry's number and
  // the option's).
  void Add(const CheatEntry& entry, const std::vector<std::pair<size_t, size_t>>& numbered) {
    Put(entry.description.size() * 2 + 1);
    text_ += entry.description;
    Put(entry.number.size());
    text_ += entry.number;
    for (const auto& option : numbered) {
      const std::string_view label = OptionLabel(entry.options[option.second]);
      Put(label.size() * 2);
      text_ += label;
    }
    count_ += numbered.size();
  }

  // Gives each option's name, "Description (Label)", to `take`, in their
  // order.
  template <typename Take>
  void Name(Take take) const {
    std::string description;
    std::string name;
    size_t at = 0;
    while (at < text_.size()) {
      const size_t size = Get(at);
      const std::string_view said = std::string_view(text_).substr(at, size / 2);
      at += size / 2;
      if (size % 2 == 0) {
        name.assign(description);
        name += " (";
        AppendCleanText(name, said);
        name += ')';
        take(std::string_view(name));
        continue;
      }
      const size_t number = Get(at);
      description = EntryDescription(std::string(said), text_.substr(at, number));
      at += number;
    }
  }

 private:
  // A size, seven bits to a byte, the last byte's high bit clear.
  void Put(size_t n) {
    for (; n >= 0x80; n >>= 7) text_ += static_cast<char>(0x80 | (n & 0x7F));
    text_ += static_cast<char>(n);
  }
  size_t Get(size_t& at) const {
    size_t n = 0;
    for (unsigned shift = 0;; shift += 7) {
      const auto byte = static_cast<unsigned char>(text_[at++]);
      n |= static_cast<size_t>(byte & 0x7F) << shift;
      if (byte < 0x80) return n;
    }
  }

  std::string text_;
  size_t count_ = 0;
};

// A game of a list of many: its files' codes read into one game as each
// file is given, and the game measured.
struct ReadGame {
  const ListGame* from = nullptr;  // its name, once the list is written
  std::string first_source;        // its first file's own name
  size_t files = 0;                // the files given, those without codes too
  ReadCodes read;                  // the codes of all its files, each kept once
  // Of read.left_out, where each file's lines begin and the file's name in
  // parentheses: the lines of a game of several files name their file.
  std::vector<std::pair<size_t, std::string>> left_out_from;
  std::vector<int> disc_of;                          // of each kept code, its file's disc
  std::unordered_map<std::string, size_t> by_lines;  // the earlier files' codes
  size_t looked_up = 0;                              // of the kept codes, those in by_lines
  std::vector<std::string> serials;
  size_t entries_before = 0;       // the entries of its files given so far
  std::vector<std::string> notes;  // the comment's lines after its first
  std::string same;                // comment lines on the codes kept once
  std::string renamed;
  std::vector<size_t> order;  // the leaving order (LeavingOrder)
  size_t picked = 0;          // of the kept codes, those made from options
  std::vector<std::vector<Code>> parts;
  std::vector<bool> out;  // left out for room
  Measured list;
  std::vector<FileWithoutCodes> empty_files;
  BeyondNames beyond;       // the options beyond the limit
  bool any_beyond = false;  // of its files, one with options beyond the limit
  // About the bytes of its kept codes not made from options, their code
  // lines and descriptions (but for word tokens).
  uint64_t plain_bytes = 0;
  // Taken to stay out for room, whole, whatever the later files hold: what
  // only a game written names is not kept (GameListWriter::Write checks it).
  bool taken_out = false;
  bool dropped = false;  // left out for room, whole
  uint64_t bytes = 0;    // the game's own bytes in the compiled list
  uint64_t whole = 0;    // the same with every code
};

std::string RegionSuffix(const ListGame& game) {
  return game.region.empty() ? "" : " (" + game.region + ")";
}

// The code lines of `code`, one after the other.
std::string JoinedLines(const Code& code) {
  std::string joined;
  for (const std::string& line : code.lines) joined += line;
  return joined;
}

// A cheat file of a game being read, entry by entry.
struct FileReading {
  GameFile file;
  ReadCodes read = {};
  size_t entries = 0;
  bool beyond = false;  // of its options, one over the limit
};

// Reads `entry`, the next of the file `f` of the game `g`, into its codes.
// The options' codes leave from the end of the list first: once their
// lines alone (`picked_lines`, of the files read before too) are more than
// `most_lines`, those of every later file are over the limit unread.
void ReadGameEntry(ReadGame& g, FileReading& f, const CheatEntry& entry, uint64_t most_lines,
                   const RomTypeInfo& rom, uint64_t& picked_lines) {
  const size_t number = f.entries++;
  ReadCodes& read = f.read;
  // Of a game taken to stay out, only its codes' bytes are named:
  // once the file holds a code, an entry whose options are all over the
  // limit gives nothing that is named.
  if (g.taken_out && (!read.kept.empty() || f.beyond) && picked_lines > most_lines &&
      PicksOf(entry).picks) {
    return;
  }
  ReadEntry(entry, number, most_lines, picked_lines, rom, read);
  if (read.beyond_at.empty()) return;
  if (!g.taken_out) g.beyond.Add(entry, read.beyond_at);
  read.beyond_at.clear();
  f.beyond = true;
}

// Reads the codes of `f`, a file of the game `g` read whole, into the
// game: a code whose lines are those of a code of an earlier file of the
// game is kept once, and so is a later file's master code (ROM type 1),
// which is left out when it differs.
void EndGameFile(ReadGame& g, FileReading& f, const Limits& limits, uint64_t code_line_size) {
  const GameFile& file = f.file;
  ReadCodes& read = f.read;
  const size_t number = g.files++;
  if (number == 0) g.first_source = file.source;
  std::vector<Code>& kept = g.read.kept;
  // A file whose codes all come from options over the limit holds codes,
  // kept out for room.
  if (read.kept.empty() && !f.beyond) {
    g.empty_files.push_back({file.source, std::move(read.left_out)});
    return;
  }
  g.any_beyond = g.any_beyond || f.beyond;
  const std::string from = " (" + CleanText(file.source) + ")";
  if (!g.taken_out) {
    g.left_out_from.emplace_back(g.read.left_out.size(), from);
    for (std::string& line : read.left_out) g.read.left_out.push_back(std::move(line));
    for (std::string_view name : read.beyond) g.read.beyond.push_back(name);
  }
  g.read.open_quotes += read.open_quotes;
  // A later file's codes are looked up among the earlier files' by their
  // lines.
  const size_t earlier = kept.size();
  if (number > 0) {
    for (size_t k = g.looked_up; k < earlier; ++k) g.by_lines.emplace(JoinedLines(kept[k]), k);
    g.looked_up = earlier;
  }
  for (size_t i = 0; i < read.kept.size(); ++i) {
    Code& code = read.kept[i];
    const auto same = earlier == 0 ? g.by_lines.end() : g.by_lines.find(JoinedLines(code));
    if (same != g.by_lines.end()) {
      txt::AppendWrappedComment(
          g.same, "Same As \"" + CutAtWord(kept[same->second].description, txt::kMaxNameLength) +
                      "\": \"" + CutAtWord(code.description, txt::kMaxNameLength) + "\"" + from);
      continue;
    }
    if (earlier > 0 && i == 0 && limits.master_code && NamesMasterCode(code.description)) {
      if (!g.taken_out) {
        LeaveOut(code.description, "Not The Master Code Of The Game's First File", g.read.left_out);
      }
      continue;
    }
    code.entry += static_cast<uint32_t>(g.entries_before);
    if (!code.picked) {
      g.plain_bytes += code.lines.size() * code_line_size +
                       std::min(code.description.size(), txt::kMaxNameLength);
    }
    kept.push_back(std::move(code));
    g.disc_of.push_back(file.disc);
  }
  g.entries_before += f.entries;
  if (!file.serial.empty() &&
      std::find(g.serials.begin(), g.serials.end(), file.serial) == g.serials.end()) {
    g.serials.push_back(file.serial);
  }
  if (number > 0) g.notes.push_back("Imported From " + CleanText(file.source));
}

// The game `g`, its files all read: the lines left out of a game of
// several files name their file, codes of one description from different
// discs are told apart by their disc, and the codes are named and split.
void EndGame(ReadGame& g, const Limits& limits) {
  std::vector<Code>& kept = g.read.kept;
  const bool several = g.files > 1;
  if (several) {
    std::vector<std::string>& lines = g.read.left_out;
    for (size_t k = 0; k < g.left_out_from.size(); ++k) {
      const size_t end =
          k + 1 < g.left_out_from.size() ? g.left_out_from[k + 1].first : lines.size();
      for (size_t i = g.left_out_from[k].first; i < end; ++i) lines[i] += g.left_out_from[k].second;
    }
  }
  decltype(g.left_out_from)().swap(g.left_out_from);
  decltype(g.by_lines)().swap(g.by_lines);
  std::unordered_map<std::string, int> first_disc;  // by description, in small letters
  for (size_t i = 0; i < kept.size() && several; ++i) {
    std::string key = kept[i].description;
    for (char& c : key) c = Lower(c);
    const auto [known, added] = first_disc.emplace(std::move(key), g.disc_of[i]);
    if (!added && g.disc_of[i] != 0 && known->second != g.disc_of[i]) {
      kept[i].description += " (Disc " + std::to_string(g.disc_of[i]) + ")";
    }
  }
  std::vector<int>().swap(g.disc_of);
  const std::vector<std::string>& serials = g.serials;
  if (serials.size() == 1) g.notes.push_back("Disc " + serials[0]);
  if (serials.size() > 1) {
    std::string discs = "Discs " + serials[0];
    for (size_t k = 1; k < serials.size(); ++k) discs += ", " + serials[k];
    g.notes.push_back(discs);
  }
  // A game taken to stay out names no description in full.
  g.renamed = NameCodes(kept, limits, /*comment=*/!g.taken_out);
  g.order = LeavingOrder(kept);
  for (const Code& code : kept) g.picked += code.picked ? 1 : 0;
  g.parts.reserve(kept.size());
  for (Code& code : kept) g.parts.push_back(SplitCode(code, limits));
  g.out.assign(kept.size(), false);
}

// A game of one code "C" of one line, the game that CodeBytes adds a code to.
constexpr char kOneCodeGame[] = "\"G\"\r\n\"C\"\r\n80000000 0000\r\n";

uint64_t CompiledBytes(const std::string& text, const RomTypeInfo& rom) {
  LineReader in;
  in.OpenBytes(text.data(), text.size());
  return CompileText(in, /*case_sensitive=*/true, rom).result.size;
}

// The bytes of a list of the game kOneCodeGame alone, compiled.
uint64_t OneCodeGameBytes(const RomTypeInfo& rom) {
  return CompiledBytes(std::string(kOneCodeGame) + ".end\r\n", rom);
}

// The bytes that the code of `parts` takes in a compiled list, descriptions
// as typed: a game with it, less the same game without it (`without`,
// OneCodeGameBytes).
uint64_t CodeBytes(PartsView parts, uint64_t without, const RomTypeInfo& rom) {
  std::string with = kOneCodeGame;
  for (const Code& part : parts) {
    txt::AppendNameLine(with, part.description, part.off);
    WriteLines(part.lines, with);
  }
  with += ".end\r\n";
  const uint64_t size = CompiledBytes(with, rom);
  return size > without ? size - without : 0;
}

// The ROM type's writer, which also keeps the bytes of each code record
// that the compile writes, from its description to its last line.
class CodeRecords : public ListWriter {
 public:
  explicit CodeRecords(const RomTypeInfo& rom) : writer_(rom.new_writer()) {}
  std::vector<uint64_t> sizes;  // of each code record, in the list's order

  std::string Before() const override { return writer_->Before(); }
  std::string After() const override { return writer_->After(); }
  void CountGames(uint64_t games, std::string& list) const override {
    writer_->CountGames(games, list);
  }
  bool SameBytesAnywhere() const override { return writer_->SameBytesAnywhere(); }
  void Game(GameBytes& out, const char* name, size_t length) override {
    writer_->Game(out, name, length);
  }
  void MasterLine(GameBytes& out, uint32_t address, uint16_t value) override {
    writer_->MasterLine(out, address, value);
  }
  void Code(GameBytes& out, const char* text, size_t length, bool off) override {
    start_ = out.Size();
    writer_->Code(out, text, length, off);
  }
  void CodeLine(GameBytes& out, uint32_t address, uint16_t value) override {
    writer_->CodeLine(out, address, value);
  }
  void EndCode(GameBytes& out, uint64_t lines, bool off) override {
    writer_->EndCode(out, lines, off);
    sizes.push_back(out.Size() - start_);
  }
  void EndGame(GameBytes& out, uint64_t codes, uint64_t master_lines) override {
    writer_->EndGame(out, codes, master_lines);
  }

 private:
  std::unique_ptr<ListWriter> writer_;
  uint64_t start_ = 0;
};

// CodeBytes of each of `codes`, the parts of codes left out, in their
// order. Where a record takes the same bytes wherever it stands, that is
// the bytes of the code's own records in any list: the codes are then
// compiled together, in games of kOneCodeGame's code and as many of them
// as a game holds, each compile's text within the limit, and each code's
// records measured as they are written. Else, or when such a compile
// refuses any, each is compiled alone.
std::vector<uint64_t> CodesBytes(const std::vector<PartsView>& codes, uint64_t without,
                                 const Limits& limits, const RomTypeInfo& rom) {
  std::vector<uint64_t> bytes;
  bytes.reserve(codes.size());
  CodeRecords records(rom);
  if (records.SameBytesAnywhere()) {
    // Each compile's text stays within the limit, so that its records are
    // all written as a list's are.
    const uint64_t most_text =
        limits.bytes > MostBeyondText(rom) ? limits.bytes - MostBeyondText(rom) : 0;
    std::string text;
    size_t first = 0;    // of the codes of `text`
    size_t in_game = 0;  // codes of the game being written, kOneCodeGame's too
    const auto compile = [&](size_t end) {
      if (first == end) return true;
      text += ".end\r\n";
      records.sizes.clear();
      LineReader in;
      in.OpenBytes(text.data(), text.size());
      const CompiledList list = CompileInMemory(
          in, /*case_sensitive=*/true, ListFormat{rom.rules, records, rom.limit, rom.show_length});
      // The records: kOneCodeGame's code at the head of each game, then the
      // parts of each code.
      std::vector<uint64_t> got;
      size_t at = 0;
      size_t in_game_now = 0;
      bool whole = list.Whole(rom.limit);
      for (size_t k = first; k < end && whole; ++k) {
        if (in_game_now == 0 || in_game_now + codes[k].count > limits.codes) {
          ++at;  // kOneCodeGame's code
          in_game_now = 1;
        }
        uint64_t sum = 0;
        for (size_t p = 0; p < codes[k].count && at < records.sizes.size(); ++p) {
          sum += records.sizes[at++];
        }
        in_game_now += codes[k].count;
        got.push_back(sum);
      }
      if (!whole || at != records.sizes.size()) return false;
      bytes.insert(bytes.end(), got.begin(), got.end());
      text.clear();
      first = end;
      return true;
    };
    bool refused = false;
    for (size_t k = 0; k < codes.size() && !refused; ++k) {
      std::string code;
      for (const Code& part : codes[k]) {
        txt::AppendNameLine(code, part.description, part.off);
        WriteLines(part.lines, code);
      }
      if (!text.empty() && text.size() + code.size() + 8 > most_text) {
        refused = !compile(k);
        in_game = 0;
        if (refused) break;
      }
      if (in_game == 0 || in_game + codes[k].count > limits.codes) {
        if (in_game != 0) text += ".end\r\n";
        text += kOneCodeGame;
        in_game = 1;
      }
      text += code;
      in_game += codes[k].count;
    }
    if (!refused) refused = !compile(codes.size());
    if (!refused) return bytes;
    bytes.clear();
  }
  for (const PartsView& parts : codes) bytes.push_back(CodeBytes(parts, without, rom));
  return bytes;
}

// What the fit of a list of many games reads: the ROM type, what it holds,
// and the bytes of a list around its games.
struct ListFit {
  const RomTypeInfo& rom;
  Limits limits;
  uint64_t around;

  // A game's own bytes: what a list of it alone takes beyond the bytes
  // around the games.
  uint64_t OwnBytes(const Measured& m) const { return m.size > around ? m.size - around : 0; }
  Measured Measure(ReadGame& g, bool exact) const {
    return ::Measure(g.read.kept, g.parts, g.out, g.from->name, limits, rom, exact,
                     RegionSuffix(*g.from));
  }
};

// Measures each game, at first by the most its text may take, then, when
// that may pass the limit, by the compile. Returns the list's size.
uint64_t MeasureGames(std::vector<ReadGame>& read, const ListFit& fit) {
  uint64_t total = fit.around;
  for (ReadGame& g : read) {
    g.list = fit.Measure(g, /*exact=*/false);
    g.bytes = fit.OwnBytes(g.list);
    total += g.bytes;
  }
  if (total <= fit.limits.bytes) return total;
  total = fit.around;
  for (ReadGame& g : read) {
    // The text written for the most it may take is compiled as it is.
    if (!g.list.compiled && !g.read.kept.empty()) CompileMeasured(g.list, fit.rom);
    g.bytes = g.whole = fit.OwnBytes(g.list);
    total += g.bytes;
  }
  return total;
}

// The game `g` measured without its options' codes.
Measured MeasureBare(ReadGame& g, const ListFit& fit) {
  Measured bare;
  if (g.picked == 0) {
    bare.size = g.list.size;
    return bare;
  }
  const std::vector<bool> saved = g.out;
  g.out = LeftOut(g.read.kept.size(), g.order, g.picked);
  bare = fit.Measure(g, /*exact=*/true);
  g.out = saved;
  return bare;
}

// The first game alone is too large: it loses its last codes.
void ShortenFirstGame(ReadGame& g, const ListFit& fit) {
  std::vector<bool> none(g.read.kept.size(), false);
  std::swap(g.out, none);
  Measured whole = fit.Measure(g, /*exact=*/true);
  Fitted fitted =
      FitOver(g.read.kept, g.parts, g.order, g.order.size(), g.from->name, fit.limits.bytes,
              fit.limits, fit.rom, std::move(whole), RegionSuffix(*g.from));
  g.out = LeftOut(g.read.kept.size(), g.order, fitted.leaving);
  g.list = std::move(fitted.list);
  g.bytes = fit.OwnBytes(g.list);
}

// Leaves out for room, from a list of `total` bytes over the limit: whole
// games from the end until the others fit without their options' codes,
// then the options' codes of those kept from the end of the list until it
// fits; a first game that does not fit alone loses its last codes.
void FitGames(std::vector<ReadGame>& read, uint64_t total, const ListFit& fit) {
  // The games kept are those before the first that takes the games up to
  // it without their options' codes over the limit, the first game at
  // least: only they and that one are measured so.
  std::vector<Measured> bare(read.size());
  uint64_t bare_total = fit.around;
  size_t keep = read.size();
  for (size_t i = 0; i < read.size(); ++i) {
    bare[i] = MeasureBare(read[i], fit);
    bare_total += fit.OwnBytes(bare[i]);
    if (bare_total > fit.limits.bytes) {
      keep = std::max<size_t>(i, 1);
      break;
    }
  }
  for (size_t i = keep; i < read.size(); ++i) {
    read[i].dropped = true;
    total -= read[i].bytes;
  }
  for (size_t i = keep; i-- > 0 && total > fit.limits.bytes;) {
    ReadGame& g = read[i];
    if (g.picked == 0) continue;
    const uint64_t others = total - g.bytes - fit.around;
    if (fit.around + others + fit.OwnBytes(bare[i]) > fit.limits.bytes) {
      g.out = LeftOut(g.read.kept.size(), g.order, g.picked);
      g.list = std::move(bare[i]);
    } else {
      Fitted fitted =
          FitOver(g.read.kept, g.parts, g.order, g.picked, g.from->name, fit.limits.bytes - others,
                  fit.limits, fit.rom, std::move(g.list), RegionSuffix(*g.from));
      g.out = LeftOut(g.read.kept.size(), g.order, fitted.leaving);
      g.list = std::move(fitted.list);
    }
    total = total - g.bytes + fit.OwnBytes(g.list);
    g.bytes = fit.OwnBytes(g.list);
  }
  if (total > fit.limits.bytes) ShortenFirstGame(read[0], fit);
}

// Writes the fitted games of `read` as one list: each game left out for
// room named on top, each code left out in its game's comment.
GameList WriteGames(std::vector<ReadGame>& read, const ListFit& fit, bool text,
                    const GameListWriter::LeftOutLines& give) {
  const Limits& limits = fit.limits;
  const RomTypeInfo& rom = fit.rom;
  GameList list;
  const std::string over = "Over The " + std::to_string(limits.bytes) + " Byte Limit";
  std::string dropped;  // the comment lines on the games left out
  const uint64_t one_code_game = OneCodeGameBytes(rom);
  // What each game written says, but its options beyond the limit: the
  // comment up to them, and after them. The list's text is then written
  // in one piece of the room it takes.
  struct Said {
    size_t game;
    std::string head, tail;
    // The options beyond the limit, often the most of all.
    NameList named;
    BeyondNames beyond;
  };
  std::vector<Said> written;
  size_t room = 0;
  for (size_t k = 0; k < read.size(); ++k) {
    ReadGame& g = read[k];
    for (FileWithoutCodes& file : g.empty_files) list.without_codes.push_back(std::move(file));
    if (g.read.kept.empty() && !g.any_beyond) continue;
    const bool nothing = std::find(g.out.begin(), g.out.end(), false) == g.out.end();
    if (g.dropped || nothing) {
      // A game of no code but options over the limit, never read into
      // codes, is named as those options are: without their bytes.
      const std::string line =
          "Left Out \"" + FitGameName(g.from->name, txt::kMaxNameLength) + RegionSuffix(*g.from) +
          "\" (" + CleanText(g.first_source) +
          "): " + (g.read.kept.empty() ? "" : std::to_string(g.whole) + " Bytes, ") + over;
      if (text) txt::AppendWrappedComment(dropped, line);
      list.for_room.push_back(line);
      g = ReadGame();
      continue;
    }
    std::vector<std::string>& left_out = g.read.left_out;
    std::vector<PartsView> out_codes;
    for (size_t i = 0; i < g.read.kept.size(); ++i) {
      if (g.out[i]) out_codes.push_back(PartsOfCode(g.read.kept, g.parts, i));
    }
    const std::vector<uint64_t> out_bytes = CodesBytes(out_codes, one_code_game, limits, rom);
    size_t out_at = 0;
    for (size_t i = 0; i < g.read.kept.size(); ++i) {
      if (!g.out[i]) continue;
      const std::string name =
          g.parts[i].empty() ? g.read.kept[i].description : g.parts[i][0].description;
      const std::string why = over + " (" + std::to_string(out_bytes[out_at++]) + " Bytes)";
      LeaveOut(g.read.kept[i].description, why, left_out);
      list.for_room.push_back("Left Out \"" + CutAtWord(name, txt::kMaxNameLength) + "\" Of \"" +
                              g.list.games.name + "\": " + why);
    }
    Said said{k, {}, {}, std::move(g.read.beyond), std::move(g.beyond)};
    std::set<size_t> with_options;
    for (size_t i = 0; i < g.read.kept.size(); ++i) {
      if (g.out[i]) continue;
      ++list.codes_kept;
      if (!g.read.kept[i].picked) continue;
      ++list.codes_from_options;
      with_options.insert(g.read.kept[i].entry);
    }
    list.codes_with_options += with_options.size();
    const size_t count = left_out.size() + said.named.size() + said.beyond.size();
    list.codes_left_out += count;
    list.games += g.list.games.count;
    if (text) {
      said.head = TopCommentHead(g.first_source, g.notes, left_out, count, 0);
      said.tail = RewrittenCodes(g.read.kept, g.out) +
                  DisputedTypes(g.read.kept, g.parts, g.out, rom) + g.same + g.read.open_quotes +
                  g.renamed;
    }
    // Each line of an option beyond the limit, its name cut to a line's,
    // over as many comment lines as it takes.
    const size_t longest = 16 + txt::kMaxNameLength + over.size();
    if (text) {
      room += said.head.size() + LeftOutRoom(said.named, over) +
              said.beyond.size() * (longest + 6 * (longest / 60 + 1)) + said.tail.size() +
              g.list.text.size();
    }
    written.push_back(std::move(said));
  }
  list.text.reserve(dropped.size() + room);
  list.text += dropped;
  std::string().swap(dropped);
  // The lines left out, in blocks that stay where they are as more come,
  // or given away a block at a time, the block's room then used again.
  constexpr size_t kBlock = 64 * 1024;
  const auto left_out_line = [&](std::string_view line) {
    if (list.left_out.empty() ||
        list.left_out.back().capacity() - list.left_out.back().size() < line.size() + 1) {
      if (give && !list.left_out.empty()) {
        give(list, list.left_out.back());
        list.left_out.back().clear();
        list.left_out.back().reserve(line.size() + 1);
      } else {
        list.left_out.emplace_back().reserve(std::max(kBlock, line.size() + 1));
      }
    }
    list.left_out.back() += line;
    list.left_out.back() += '\n';
  };
  std::string line;  // of each option beyond the limit in turn
  WordCutter cutter;
  std::string& games = list.games_text;
  size_t games_room = 0;
  for (const Said& said : written) games_room += read[said.game].list.text.size();
  games.reserve(games_room);
  for (Said& said : written) {
    // Each game goes once written.
    const ReadGame g = std::move(read[said.game]);
    games += g.list.text;
    if (text) list.text += said.head;
    for (const std::string& left : g.read.left_out) left_out_line(left);
    // As AppendLeftOut makes it, the names cut by one cutter: the options
    // of one code mostly cut alike.
    const auto beyond_line = [&](std::string_view name) {
      line.assign(kLeftOutOpen);
      line += cutter.Cut(name, txt::kMaxNameLength);
      line += kLeftOutClose;
      line += over;
      if (text) txt::AppendWrappedComment(list.text, line);
      left_out_line(line);
    };
    for (std::string_view name : said.named) beyond_line(name);
    said.beyond.Name(beyond_line);
    said.named = NameList();
    said.beyond.clear();
    if (text) {
      list.text += said.tail;
      list.text += g.list.text;
    }
  }
  if (give && !list.left_out.empty()) {
    give(list, list.left_out.back());
    list.left_out.clear();
  }
  // The games' bytes add up; the whole list is compiled once for the exact
  // figure all the same, as some were measured by their text only. Its
  // comment lines compile to nothing: the games' lines alone are read.
  LineReader in;
  in.OpenBytes(games.data(), games.size());
  list.size = list.games == 0 ? 0 : CompileText(in, /*case_sensitive=*/true, rom).result.size;
  return list;
}

}  // namespace

// The games of a list of many read so far, file by file.
struct GameListWriter::Reading {
  const RomTypeInfo& rom;
  Limits limits;
  uint64_t most_lines;  // the most code lines that a list holds
  uint64_t picked_lines = 0;
  uint64_t around;  // the bytes of a list around its games (MostBeyondText)
  std::vector<ReadGame> games = {};
  bool guess;                  // whether games are taken to stay out (taken_out)
  bool game_by_game = true;    // each file of the last game begun or of a new one
  size_t out_from = SIZE_MAX;  // the first of the games taken to stay out
  size_t game = 0;             // of the file being read
  FileReading file = {};
};

GameListWriter::GameListWriter(int RomType, bool guess) {
  const RomTypeInfo& rom = *FindRomType(RomType);
  reading_.reset(new Reading{
      rom, LimitsOf(rom), rom.limit / rom.code_line_size, 0, MostBeyondText(rom), {}, guess});
}

GameListWriter::~GameListWriter() = default;

void GameListWriter::Begin(size_t game, GameFile file) {
  Reading& r = *reading_;
  if (game >= r.games.size()) {
    // A new game; those between, if any, are of files that gave nothing.
    r.games.resize(game + 1);
    r.games.back().taken_out = game >= r.out_from;
  } else if (game + 1 != r.games.size()) {
    r.game_by_game = false;
  }
  r.game = game;
  r.file = FileReading{std::move(file)};
  r.file.read.by_place = true;
}

void GameListWriter::Add(const CheatEntry& entry) {
  Reading& r = *reading_;
  ReadGameEntry(r.games[r.game], r.file, entry, r.most_lines, r.rom, r.picked_lines);
}

void GameListWriter::End() {
  Reading& r = *reading_;
  EndGameFile(r.games[r.game], r.file, r.limits, r.rom.code_line_size);
  r.file = FileReading();
  if (!r.guess) return;
  // The games stay out whole from the end until those before them fit
  // without their options' codes (FitGames): once the games up to one take
  // well over the limit so, by their codes' lines and descriptions, every
  // game after the first from that one on is taken to stay out.
  const uint64_t well_over = r.limits.bytes + r.limits.bytes / 4;
  uint64_t about = r.around;
  size_t first_out = 0;
  while (first_out < r.games.size() && about <= well_over) {
    about += r.games[first_out++].plain_bytes;
  }
  if (about <= well_over) return;
  first_out = std::max<size_t>(first_out - 1, 1);
  for (size_t i = first_out; i < std::min(r.out_from, r.games.size()); ++i) {
    ReadGame& g = r.games[i];
    g.taken_out = true;
    g.beyond.clear();
    std::vector<std::string>().swap(g.read.left_out);
    g.read.beyond = NameList();
    decltype(g.left_out_from)().swap(g.left_out_from);
  }
  r.out_from = std::min(r.out_from, first_out);
}

bool GameListWriter::NeedsGameOrder() const {
  // Options read in any order whose lines are no more than a list holds
  // are all read, as in the games' order.
  return !reading_->game_by_game && reading_->picked_lines > reading_->most_lines;
}

bool GameListWriter::Write(const std::vector<ListGame>& games, GameList& list, bool text,
                           const LeftOutLines& left_out) {
  Reading& r = *reading_;
  std::vector<ReadGame>& read = r.games;
  for (size_t i = 0; i < read.size(); ++i) {
    read[i].from = &games[i];
    EndGame(read[i], r.limits);
  }
  const ListFit fit{r.rom, r.limits, MostBeyondText(r.rom)};
  const uint64_t total = MeasureGames(read, fit);
  if (total > r.limits.bytes) FitGames(read, total, fit);
  for (const ReadGame& g : read) {
    const bool written = !g.dropped && !g.read.kept.empty() &&
                         std::find(g.out.begin(), g.out.end(), false) != g.out.end();
    if (g.taken_out && written) return false;
  }
  list = WriteGames(read, fit, text, left_out);
  return true;
}
