#include "compiler/export/core_codes.h"

#include <algorithm>
#include <string_view>

#include "codelist/code_types.h"
#include "codelist/hex_pair.h"

namespace {

constexpr uint8_t kEmptyLineType = 0x00;
constexpr size_t kGamesNamed = 3;

uint8_t TypeOf(const CodeLine& line) { return static_cast<uint8_t>(line.address >> 24); }

bool Governs(const CodeLine& line) { return FindCodeType(TypeOf(line)).governs; }

std::string TypeName(uint8_t type) {
  char digits[2];
  MakeUpper(digits, type);
  return std::string("Type ") + digits[0] + digits[1];
}

// The kind of what a core may not run in the line `i` of `lines`: its code
// type, or for C2 kKindC2 plus the cores that run it (0 or 1); -1 when both
// cores run it.
constexpr int kKindC2 = 256;

int KindOf(const std::vector<CodeLine>& lines, size_t i) {
  const uint8_t type = TypeOf(lines[i]);
  const int next = i + 1 < lines.size() ? TypeOf(lines[i + 1]) : -1;
  const int cores = CoresRunning(type, next);
  if (cores == 2) return -1;
  return type != 0xC2 ? type : kKindC2 + cores;
}

// A kind as the warning names it.
std::string KindName(int kind) {
  if (kind < kKindC2) return TypeName(static_cast<uint8_t>(kind));
  return TypeName(0xC2) + (kind == kKindC2 + 1 ? " Before A 30 Line" : " Before No 80 Line");
}

// The code lines "AAAAAAAA+VVVV", joined by "+".
std::string CodeText(const CodeLine* lines, size_t count) {
  constexpr size_t kLine = 13;  // "AAAAAAAA+VVVV"
  if (count == 0) return "";
  std::string text(count * (kLine + 1) - 1, '+');
  for (size_t i = 0; i < count; ++i) {
    PutCodeLineDigits(&text[i * (kLine + 1)], lines[i].address, lines[i].value, '+');
  }
  return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Lines(size_t n) { return std::to_string(n) + (n == 1 ? " Line" : " Lines"); }

}  // namespace

std::vector<size_t> CorePartSizes(const std::vector<CodeLine>& lines) {
  std::vector<size_t> sizes;
  size_t start = 0;
  while (lines.size() - start > kMaxCoreLines) {
    size_t end = start + kMaxCoreLines;
    while (end > start && Governs(lines[end - 1])) --end;
    if (end == start) end = start + kMaxCoreLines;  // nothing but lines that govern
    sizes.push_back(end - start);
    start = end;
  }
  sizes.push_back(lines.size() - start);
  return sizes;
}

void CoreWarnings::Count(const std::vector<CodeLine>& lines, const std::string& game) {
  bool met[kKinds] = {};  // the kinds of this code
  for (size_t i = 0; i < lines.size(); ++i) {
    const int what = KindOf(lines, i);
    if (what < 0 || met[what]) continue;
    met[what] = true;
    if (index_[what] == 0) {
      kinds_.push_back(Kind{KindName(what), 0, {}});
      index_[what] = static_cast<uint16_t>(kinds_.size());
    }
    Kind& kind = kinds_[index_[what] - 1];
    ++kind.codes;
    std::vector<std::string>& games = kind.games;
    if (games.size() <= kGamesNamed && std::find(games.begin(), games.end(), game) == games.end()) {
      games.push_back(game);
    }
  }
}

std::vector<std::string> CoreWarnings::Lines() const {
  static constexpr std::string_view kMayNotRun = ", Which Emulator Cores May Not Run (";
  static constexpr std::string_view kMore = "...";
  std::vector<std::string> lines;
  lines.reserve(kinds_.size());
  for (const Kind& kind : kinds_) {
    // Each line made in one string of its size.
    const std::string codes = std::to_string(kind.codes);
    const std::string_view uses = kind.codes == 1 ? " Code Uses " : " Codes Use ";
    size_t room = codes.size() + uses.size() + kind.what.size() + kMayNotRun.size() + 1;
    for (size_t g = 0; g < kind.games.size(); ++g) {
      room += 2 + (g < kGamesNamed ? kind.games[g].size() : kMore.size());
    }
    std::string line;
    line.reserve(room);
    line.append(codes).append(uses).append(kind.what).append(kMayNotRun);
    for (size_t g = 0; g < kind.games.size(); ++g) {
      if (g > 0) line += ", ";
      line.append(g < kGamesNamed ? std::string_view(kind.games[g]) : kMore);
    }
    line += ')';
    lines.push_back(std::move(line));
  }
  return lines;
}

CoreGame FitForCores(const ExportGame& game, CoreWarnings& warnings) {
  CoreGame fitted;
  fitted.entries.reserve(game.codes.size());
  // The game as a note names it, made only for a note.
  const auto in_game = [&game] { return " In " + Quoted(game.name); };
  for (const ListCode& code : game.codes) {
    if (code.lines.empty()) {
      fitted.notes.push_back("Code " + Quoted(code.description) + in_game() +
                             " Has No Code Lines: Not Exported");
      continue;
    }
    std::string description = code.description;
    std::replace(description.begin(), description.end(), '"', '\'');
    // The code as a note names it, made only for a note.
    auto named = [&description, &in_game] { return "Code " + Quoted(description) + in_game(); };
    if (description != code.description) {
      fitted.notes.push_back(named() + ": Double Quotes Written As '");
    }
    // The code's lines without those of type 00, copied only when it has some.
    // The lines right before one that govern the next govern nothing but
    // it: they go with it, or they would take the line after it.
    std::vector<CodeLine> without_empty;
    size_t empty_lines = 0;
    const bool has_empty = std::any_of(code.lines.begin(), code.lines.end(), [](const CodeLine& l) {
      return TypeOf(l) == kEmptyLineType;
    });
    if (has_empty) {
      without_empty.reserve(code.lines.size());
      for (const CodeLine& line : code.lines) {
        if (TypeOf(line) != kEmptyLineType) {
          without_empty.push_back(line);
          continue;
        }
        ++empty_lines;
        while (!without_empty.empty() && Governs(without_empty.back())) without_empty.pop_back();
      }
    }
    const std::vector<CodeLine>& lines = has_empty ? without_empty : code.lines;
    if (lines.empty()) {
      const bool governed = code.lines.size() > empty_lines;
      fitted.notes.push_back(named() + " Has Only Lines Of Type 00" +
                             (governed ? " And Lines That Govern Them" : "") + ": Not Exported");
      continue;
    }
    if (lines.size() < code.lines.size()) {
      const size_t governing = code.lines.size() - lines.size() - empty_lines;
      fitted.notes.push_back(
          named() + ": " + Lines(empty_lines) + " Of Type 00 Left Out" +
          (governing == 0 ? "" : ", And " + Lines(governing) + " That Governed Only Type 00"));
    }
    warnings.Count(lines, game.name);
    if (lines.size() <= kMaxCoreLines) {  // one part, as CorePartSizes gives it
      fitted.entries.push_back(
          {std::move(description), CodeText(lines.data(), lines.size()), code.enabled});
      continue;
    }
    const std::vector<size_t> sizes = CorePartSizes(lines);
    if (sizes.size() == 1) {
      fitted.entries.push_back(
          {std::move(description), CodeText(lines.data(), lines.size()), code.enabled});
      continue;
    }
    const std::string parts = std::to_string(sizes.size());
    fitted.notes.push_back(named() + " Has " + Lines(lines.size()) + ": Exported As " +
                           Quoted(description + " (1/" + parts + ")") + " To " +
                           Quoted(description + " (" + parts + "/" + parts + ")"));
    size_t first = 0;
    for (size_t k = 0; k < sizes.size(); ++k) {
      fitted.entries.push_back({description + " (" + std::to_string(k + 1) + "/" + parts + ")",
                                CodeText(lines.data() + first, sizes[k]), code.enabled});
      first += sizes[k];
    }
  }
  return fitted;
}
