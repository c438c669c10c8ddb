#include "compiler/import/code_list.h"

#include <cstring>
#include <set>

#include "codelist/gs199/format.h"
#include "codelist/gs199/words.h"
#include "codelist/gs200/format.h"
#include "compiler/import/ascii_text.h"
#include "compiler/import/code_pieces.h"
#include "compiler/import/descriptions.h"

namespace {

constexpr size_t kMaxCommentLength = 78;  // the compiles read 79 characters a line
const char kLineEnd[] = "\r\n";

// What one game, one code and the whole list of a ROM type can hold.
struct Limits {
  size_t on_lines;   // code lines of an on code
  size_t off_lines;  // code lines of an off code
  size_t codes;      // codes of a game, a master code not counted
  bool master_code;  // the first code of a game may be its master code
  uint64_t bytes;    // the compiled list
};

Limits LimitsOf(int RomType) {
  if (RomType == 1) {
    return {gs199::kMaxCount, gs199::kMaxCount, gs199::kMaxCount, true, gs199::kMaxListSize};
  }
  return {gs200::kMaxOnLines, gs200::kMaxOffLines, gs200::kMaxCodes, false, gs200::kMaxListSize};
}

struct Code {
  std::string description;  // cleaned, not yet cut
  std::vector<std::string> lines;
  bool off = false;
};

std::string Comment(const std::string& text) {
  return "# " + text.substr(0, kMaxCommentLength - 2) + kLineEnd;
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
  return Is_Master_Heading_199(("\"" + name + "\"").c_str(), /*case_sensitive=*/false);
}

bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The name with a "-" for the blank of every "Master Code" that the compile
// would find in it, so that it stays an ordinary code.
std::string UnlikeMasterCode(std::string name) {
  while (HoldsMasterCode(name)) {
    std::string title = name;  // the compile's title case, letter for letter
    for (size_t i = 0; i < title.size(); ++i) {
      char c = title[i];
      bool lower = i > 0 && IsLetterOrDigit(name[i - 1]);
      if (lower && c >= 'A' && c <= 'Z') title[i] = static_cast<char>(c + 32);
      if (!lower && c >= 'a' && c <= 'z') title[i] = static_cast<char>(c - 32);
    }
    size_t at = title.find(kMasterHeading);
    if (at == std::string::npos) break;
    name[at + std::strlen("Master")] = '-';
  }
  return name;
}

size_t PartsOf(const Code& code, const Limits& limits) {
  size_t per_part = code.off ? limits.off_lines : limits.on_lines;
  return (code.lines.size() + per_part - 1) / per_part;
}

// The characters that a code's description may take: all of a line's,
// less the room for " k/n" when it is split into parts.
size_t DescriptionWidth(const Code& code, const Limits& limits) {
  size_t parts = PartsOf(code, limits);
  return kMaxNameLength - (parts == 1 ? 0 : PartSuffix(parts, parts).size());
}

// The parts of a code, each with its written description and at most as
// many lines as the ROM type lets it hold.
std::vector<Code> SplitCode(const Code& code, const Limits& limits) {
  size_t per_part = code.off ? limits.off_lines : limits.on_lines;
  size_t parts = PartsOf(code, limits);
  std::string base = CutAtWord(code.description, DescriptionWidth(code, limits));
  if (parts == 1) return {{base, code.lines, code.off}};
  std::vector<Code> split;
  for (size_t k = 0; k < parts; ++k) {
    auto first = code.lines.begin() + static_cast<std::ptrdiff_t>(k * per_part);
    auto last = k + 1 == parts ? code.lines.end() : first + static_cast<std::ptrdiff_t>(per_part);
    split.push_back({base + PartSuffix(k + 1, parts), {first, last}, code.off});
  }
  return split;
}

// Fits the descriptions of `codes` to their lines, the first one made the
// master code heading when it names a master code and the ROM type has
// one. Returns the comment lines that give each description changed
// beyond case and blanks in full, once.
std::string NameCodes(std::vector<Code>& codes, const Limits& limits) {
  std::string renamed;
  size_t first = 0;
  if (limits.master_code && !codes.empty() && NamesMasterCode(codes[0].description)) {
    if (ChangedBeyondCase(codes[0].description, kMasterHeading)) {
      renamed += RenameComment(kMasterHeading, codes[0].description, kMaxCommentLength);
    }
    codes[0].description = kMasterHeading;
    first = 1;
  }
  std::vector<std::string> full;
  std::vector<size_t> widths;
  for (size_t i = first; i < codes.size(); ++i) {
    full.push_back(codes[i].description);
    widths.push_back(DescriptionWidth(codes[i], limits));
  }
  std::vector<std::string> fitted = FitDescriptions(full, widths);
  std::set<std::string> named;
  for (size_t i = 0; i < fitted.size(); ++i) {
    if (ChangedBeyondCase(full[i], fitted[i]) && named.insert(full[i]).second) {
      renamed += RenameComment(fitted[i], full[i], kMaxCommentLength);
    }
    codes[first + i].description = fitted[i];
  }
  return renamed;
}

// The games of a list: the codes after their split into parts, and the
// game name that their number of games leaves room for.
struct Games {
  bool has_master = false;
  Code master;
  std::vector<Code> codes;
  size_t count = 1;
  std::string name;
};

// The games that the first `kept` codes make.
Games MakeGames(const std::vector<Code>& codes, size_t kept, const std::string& game,
                const Limits& limits) {
  Games games;
  size_t first = 0;
  // A ROM type 1 master code has no on/off state and is not counted among
  // a game's codes; its lines beyond what it holds become ordinary codes.
  if (limits.master_code && kept > 0 &&
      HoldsMasterCode(CutAtWord(codes[0].description, kMaxNameLength))) {
    games.has_master = true;
    std::vector<Code> parts = SplitCode({kMasterHeading, codes[0].lines, false}, limits);
    games.master = parts[0];
    games.codes.assign(parts.begin() + 1, parts.end());
    first = 1;
  }
  for (size_t i = first; i < kept; ++i) {
    for (Code& part : SplitCode(codes[i], limits)) games.codes.push_back(part);
  }
  if (!games.codes.empty()) games.count = (games.codes.size() + limits.codes - 1) / limits.codes;
  size_t room =
      kMaxNameLength - (games.count == 1 ? 0 : PartSuffix(games.count, games.count).size());
  games.name = FitGameName(game, room);
  if (games.name.empty()) games.name = CutAtWord("Imported Game", room);
  return games;
}

// The most bytes the games take compiled for ROM type 1 or 2, with or
// without the word tokens: every description counted as typed, and for
// ROM type 1 the most padding before each first code line.
uint64_t CompiledSize(const Games& games, int RomType) {
  const bool rom1 = RomType == 1;
  const uint64_t line_size = rom1 ? gs199::kCodeLineSize : gs200::kCodeLineSize;
  const uint64_t most_padding = rom1 ? 3 : 0;
  // Name end and the count bytes; ROM type 1 adds its master count.
  const uint64_t game_bytes = rom1 ? 3 : 2;
  uint64_t size = rom1 ? gs199::kNewGameSize + gs199::kEndMarkerSize : gs200::kHeaderSize;
  for (size_t g = 0; g < games.count; ++g) {
    size += games.name.size() + (games.count == 1 ? 0 : PartSuffix(g + 1, games.count).size()) +
            game_bytes;
    if (games.has_master) size += most_padding + line_size * games.master.lines.size();
  }
  for (const Code& code : games.codes) {
    // Description end, line count and (ROM type 1) on/off byte.
    size += code.description.size() + (rom1 ? 3 : 2) + most_padding +
            line_size * code.lines.size();
  }
  return size;
}

void WriteLines(const std::vector<std::string>& lines, std::string& text) {
  for (const std::string& line : lines) text += line + kLineEnd;
}

void WriteGames(const Games& games, const Limits& limits, std::string& text) {
  for (size_t g = 0; g < games.count; ++g) {
    text += "\"" + games.name + (games.count == 1 ? "" : PartSuffix(g + 1, games.count)) + "\"" +
            kLineEnd;
    if (games.has_master) {
      text += "\"" + games.master.description + "\"" + kLineEnd;
      WriteLines(games.master.lines, text);
    }
    size_t first = g * limits.codes;
    size_t last = std::min(games.codes.size(), first + limits.codes);
    for (size_t c = first; c < last; ++c) {
      const Code& code = games.codes[c];
      std::string description = code.description;
      if (limits.master_code && !games.has_master && c == first) {
        description = UnlikeMasterCode(description);
      }
      text += "\"" + description + "\"" + (code.off ? " .off" : "") + kLineEnd;
      WriteLines(code.lines, text);
    }
    text += ".end";
    text += kLineEnd;
    text += kLineEnd;
  }
}

}  // namespace

ImportedList WriteCodeList(const std::string& source, const std::string& game,
                           const std::vector<CheatEntry>& entries, int RomType,
                           const std::vector<std::string>& notes) {
  Limits limits = LimitsOf(RomType);
  ImportedList list;
  list.codes_read = entries.size();

  std::vector<Code> kept;
  std::string left_out;
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string description = CleanText(entries[i].description);
    if (description.empty()) description = "Code " + std::to_string(entries[i].number);
    std::vector<std::string> lines;
    std::string bad_piece;
    std::string why;
    if (!ReadCodeLines(entries[i].code, lines, bad_piece)) {
      why = "Not 8+4 Hex Digits (" + CleanText(bad_piece) + ")";
    } else if (lines.empty()) {
      why = "No Code";
    } else {
      kept.push_back({description, lines, !entries[i].enabled});
      continue;
    }
    left_out += Comment("Left Out \"" + CutAtWord(description, kMaxNameLength) + "\": " + why);
    ++list.codes_left_out;
  }
  std::string renamed = NameCodes(kept, limits);

  // The codes at the end that would take the list over the size limit are
  // left out too; fewer codes may mean fewer games and longer game names,
  // so the number kept is searched for.
  size_t fit = kept.size();
  Games games = MakeGames(kept, fit, game, limits);
  if (CompiledSize(games, RomType) > limits.bytes) {
    size_t fits = 0, too_many = fit;
    while (too_many - fits > 1) {
      size_t mid = fits + (too_many - fits) / 2;
      if (CompiledSize(MakeGames(kept, mid, game, limits), RomType) <= limits.bytes) {
        fits = mid;
      } else {
        too_many = mid;
      }
    }
    fit = fits;
    games = MakeGames(kept, fit, game, limits);
    for (size_t i = fit; i < kept.size(); ++i) {
      left_out += Comment("Left Out \"" + CutAtWord(kept[i].description, kMaxNameLength) +
                          "\": Over The " + std::to_string(limits.bytes) + " Byte Limit");
      ++list.codes_left_out;
    }
  }
  list.codes_kept = fit;
  list.games = fit == 0 ? 0 : games.count;

  std::string& text = list.text;
  text = Comment("Imported From " + CleanText(source));
  for (const std::string& note : notes) text += Comment(note);
  text += Comment(list.codes_left_out == 0
                      ? "Nothing Left Out"
                      : Plural(list.codes_left_out, "Code") + " Left Out, Named Below");
  text += left_out;
  text += renamed;
  if (fit > 0) WriteGames(games, limits, text);
  return list;
}
