#include "compiler/import/code_list.h"

#include <cstring>

#include "compiler/gs199/format.h"
#include "compiler/gs200/format.h"
#include "compiler/import/ascii_text.h"
#include "compiler/import/code_pieces.h"
#include "compiler/text/words.h"

namespace {

constexpr size_t kMaxCommentLength = 78;  // the compiles read 79 characters a line
const char kLineEnd[] = "\r\n";
const char kMasterHeading[] = "Master Code";

// What one game and one code of a ROM type can hold.
struct Limits {
  size_t on_lines;   // code lines of an on code
  size_t off_lines;  // code lines of an off code
  size_t codes;      // codes of a game, a master code not counted
  bool master_code;  // the first code of a game may be its master code
};

Limits LimitsOf(int RomType) {
  if (RomType == 1) return {gs199::kMaxCount, gs199::kMaxCount, gs199::kMaxCount, true};
  return {gs200::kMaxOnLines, gs200::kMaxOffLines, gs200::kMaxCodes, false};
}

struct Code {
  std::string description;  // cleaned, not yet cut
  std::vector<std::string> lines;
  bool off;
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
  std::string line = "\"" + name + "\"";
  std::vector<char> buffer(line.begin(), line.end());
  buffer.push_back('\0');
  Compress_String_199(buffer.data());
  return std::strstr(buffer.data(), kMasterHeading) != nullptr;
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

// The parts of a code, each with its written description and at most as
// many lines as the ROM type lets it hold.
std::vector<Code> SplitCode(const Code& code, const Limits& limits) {
  size_t per_part = code.off ? limits.off_lines : limits.on_lines;
  size_t parts = (code.lines.size() + per_part - 1) / per_part;
  if (parts == 1) return {{CutAtWord(code.description, kMaxNameLength), code.lines, code.off}};
  std::string base =
      CutAtWord(code.description, kMaxNameLength - PartSuffix(parts, parts).size());
  std::vector<Code> split;
  for (size_t k = 0; k < parts; ++k) {
    auto first = code.lines.begin() + static_cast<std::ptrdiff_t>(k * per_part);
    auto last = k + 1 == parts ? code.lines.end() : first + static_cast<std::ptrdiff_t>(per_part);
    split.push_back({base + PartSuffix(k + 1, parts), {first, last}, code.off});
  }
  return split;
}

void WriteLines(const std::vector<std::string>& lines, std::string& text) {
  for (const std::string& line : lines) text += line + kLineEnd;
}

}  // namespace

ImportedList WriteCodeList(const std::string& source, const std::string& game,
                           const std::vector<CheatEntry>& entries, int RomType) {
  Limits limits = LimitsOf(RomType);
  ImportedList list;
  list.codes_read = entries.size();

  std::vector<Code> kept;
  std::string left_out;
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string description = CleanText(entries[i].description);
    if (description.empty()) description = "Code " + std::to_string(i + 1);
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
  list.codes_kept = kept.size();

  // A ROM type 1 master code has no on/off state and is not counted among
  // a game's codes; its lines beyond what it holds become ordinary codes.
  bool has_master = false;
  Code master;
  std::vector<Code> codes;
  if (limits.master_code && !kept.empty() &&
      HoldsMasterCode(CutAtWord(kept[0].description, kMaxNameLength))) {
    has_master = true;
    std::vector<Code> parts = SplitCode({kMasterHeading, kept[0].lines, false}, limits);
    master = parts[0];
    codes.assign(parts.begin() + 1, parts.end());
    kept.erase(kept.begin());
  }
  for (const Code& code : kept) {
    for (Code& part : SplitCode(code, limits)) codes.push_back(part);
  }

  size_t games = codes.empty() ? 1 : (codes.size() + limits.codes - 1) / limits.codes;
  list.games = games;
  std::string suffix_room = games == 1 ? "" : PartSuffix(games, games);
  std::string name = FitGameName(game, kMaxNameLength - suffix_room.size());
  if (name.empty()) name = CutAtWord("Imported Game", kMaxNameLength - suffix_room.size());

  std::string& text = list.text;
  text = Comment("Imported From " + CleanText(source));
  text += Comment(list.codes_left_out == 0
                      ? "Nothing Left Out"
                      : Plural(list.codes_left_out, "Code") + " Left Out, Named Below");
  text += left_out;
  for (size_t g = 0; g < games; ++g) {
    text += "\"" + name + (games == 1 ? "" : PartSuffix(g + 1, games)) + "\"" + kLineEnd;
    if (has_master) {
      text += "\"" + master.description + "\"" + kLineEnd;
      WriteLines(master.lines, text);
    }
    size_t first = g * limits.codes;
    size_t last = std::min(codes.size(), first + limits.codes);
    for (size_t c = first; c < last; ++c) {
      std::string description = codes[c].description;
      if (limits.master_code && !has_master && c == first) {
        description = UnlikeMasterCode(description);
      }
      text += "\"" + description + "\"" + (codes[c].off ? " .off" : "") + kLineEnd;
      WriteLines(codes[c].lines, text);
    }
    text += ".end";
    text += kLineEnd;
    text += kLineEnd;
  }
  return list;
}
