#include "compiler/import/list_codes.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "codelist/characters.h"
#include "codelist/code_types.h"
#include "codelist/gs199/words.h"
#include "codelist/hex_pair.h"
#include "codelist/word_tokens.h"
#include "compiler/import/ascii_text.h"
#include "compiler/import/code_pieces.h"
#include "compiler/import/descriptions.h"
#include "compiler/import/picked_values.h"
#include "compiler/import/size_search.h"
#include "compiler/line/line_reader.h"
#include "compiler/line/line_writer.h"
#include "compiler/rom_types/rom_type_run.h"
#include "compiler/rom_types/rom_types.h"

namespace list_codes {

Limits LimitsOf(const RomTypeInfo& rom) {
  const RomRules& rules = rom.rules;
  return {rules.max_on_lines, rules.max_off_lines, rules.max_codes, rules.master_heading != nullptr,
          rom.limit};
}

namespace {

// The text of a code line, its line end included.
constexpr size_t kCodeLineText = txt::kCodeLineLength + txt::kLineEndLength;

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

}  // namespace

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

PartsView PartsOfCode(const std::vector<Code>& codes, const std::vector<std::vector<Code>>& parts,
                      size_t i) {
  return parts[i].empty() ? PartsView{&codes[i], 1} : PartsView{parts[i].data(), parts[i].size()};
}

namespace {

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

}  // namespace

std::string NameCodes(std::vector<Code>& codes, const Limits& limits, bool comment) {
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

void WriteLines(const std::vector<std::string>& lines, std::string& text) {
  for (const std::string& line : lines) txt::AppendLine(text, line);
}

namespace {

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

}  // namespace

uint64_t MostBeyondText(const RomTypeInfo& rom) {
  const std::unique_ptr<ListWriter> writer = rom.new_writer();
  return writer->Before().size() + writer->After().size();
}

void CompileMeasured(Measured& measured, const RomTypeInfo& rom) {
  LineReader in;
  in.OpenBytes(measured.text.data(), measured.text.size());
  measured.size = CompileText(in, /*case_sensitive=*/true, rom).result.size;
  measured.compiled = true;
}

Measured Measure(const std::vector<Code>& codes, const std::vector<std::vector<Code>>& parts,
                 const std::vector<bool>& out, const std::string& game, const Limits& limits,
                 const RomTypeInfo& rom, bool exact, const std::string& suffix) {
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

std::vector<size_t> LeavingOrder(const std::vector<Code>& codes) {
  std::vector<size_t> order;
  for (bool picked : {true, false}) {
    for (size_t i = codes.size(); i-- > 0;) {
      if (codes[i].picked == picked) order.push_back(i);
    }
  }
  return order;
}

std::vector<bool> LeftOut(size_t codes, const std::vector<size_t>& order, size_t count) {
  std::vector<bool> out(codes, false);
  for (size_t k = 0; k < count; ++k) out[order[k]] = true;
  return out;
}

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

std::string EntryDescription(const std::string& said, const std::string& number) {
  std::string description = CleanText(said);
  if (description.empty()) description = "Code " + number;
  return description;
}

namespace {

std::string EntryDescription(const CheatEntry& entry) {
  return list_codes::EntryDescription(entry.description, entry.number);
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

}  // namespace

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

Fitted FitOver(const std::vector<Code>& kept, const std::vector<std::vector<Code>>& parts,
               const std::vector<size_t>& order, size_t leavable, const std::string& game,
               uint64_t limit, const Limits& limits, const RomTypeInfo& rom, Measured whole,
               const std::string& suffix) {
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

size_t LeftOutRoom(const NameList& names, std::string_view why) {
  if (names.empty()) return 0;
  const size_t longest = 16 + txt::kMaxNameLength + why.size();
  return names.characters() + names.size() * (longest - txt::kMaxNameLength) +
         names.size() * 6 * (longest / 60 + 1);
}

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

}  // namespace list_codes
