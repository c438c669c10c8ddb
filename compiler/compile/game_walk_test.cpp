// The compile's walk through a text list, called directly with rules and a
// writer of its own: the writer spells each call it gets as text, so a case
// shows which records the walk wrote, in which order, with which counts,
// and which lines it refused.
#include "compiler/compile/game_walk.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "compiler/line/line_reader.h"

namespace {

// Each call as text: "G<name>|" for a game, "M<line>|" a master code line,
// "C<description>|" ("C<description> off|") a code, "L<line>|" a code line,
// "E<lines>|" the end of a code, "<codes>/<master lines>\n" of a game.
class SpellingWriter : public ListWriter {
 public:
  std::string Before() const override { return ""; }
  std::string After() const override { return ""; }
  void CountGames(uint64_t, std::string&) const override {}
  void Game(GameBytes& out, const char* name, size_t length) override {
    Put(out, "G" + std::string(name, length) + "|");
  }
  void MasterLine(GameBytes& out, uint32_t address, uint16_t value) override {
    Put(out, "M" + Spell(address, value) + "|");
  }
  void Code(GameBytes& out, const char* text, size_t length, bool off) override {
    Put(out, "C" + std::string(text, length) + (off ? " off|" : "|"));
  }
  void CodeLine(GameBytes& out, uint32_t address, uint16_t value) override {
    Put(out, "L" + Spell(address, value) + "|");
  }
  void EndCode(GameBytes& out, uint64_t lines, bool) override {
    Put(out, "E" + std::to_string(lines) + "|");
  }
  void EndGame(GameBytes& out, uint64_t codes, uint64_t master_lines) override {
    Put(out, std::to_string(codes) + "/" + std::to_string(master_lines) + "\n");
  }

 private:
  static void Put(GameBytes& out, const std::string& text) { out.Write(text.data(), text.size()); }
  static std::string Spell(uint32_t address, uint16_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X %04X", static_cast<unsigned>(address),
                  static_cast<unsigned>(value));
    return text;
  }
};

// A heading is "Master Code" in quotes, in any case without /CASE.
bool IsHeading(std::string_view line, bool case_sensitive) {
  const std::string_view heading = "\"Master Code\"";
  if (line.size() != heading.size()) return false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char a = line[i];
    const char b = heading[i];
    if (case_sensitive ? a != b : std::tolower(static_cast<unsigned char>(a)) != std::tolower(b)) {
      return false;
    }
  }
  return true;
}

// The compression is capitals here, so that a case shows where it ran.
size_t Capitals(char* text, size_t length) {
  for (size_t i = 0; i < length; ++i)
    text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  return length;
}

// Small counts, so that a case reaches them in a few lines. `kOne` has a
// master code and lets a game end with the text, `kTwo` has none and needs
// the end line and lines in an on code.
// clang-format off
const RomRules kOne = {0xF0, 2, 2, 3, /*end_line_needed=*/false, /*on_code_needs_lines=*/false,
                       IsHeading, /*max_master_lines=*/2, Capitals};
const RomRules kTwo = {0xF0, 2, 2, 3, /*end_line_needed=*/true, /*on_code_needs_lines=*/true,
                       nullptr, 0, Capitals};
// clang-format on
// Room for every line of a case.
const RomRules kWide = {0xF0, 200, 200, 200, false, false, IsHeading, 200, Capitals};

struct WalkCase {
  const char* name;
  const RomRules& rules;
  std::string text;
  std::string out;                                 // what the writer spelled and the walk kept
  std::vector<std::pair<uint64_t, int>> refusals;  // line, LineError
  uint64_t games, codes;                           // of the games ended
  bool case_sensitive = false;
  bool check = false;
};

using namespace std::string_literals;

// clang-format off
const WalkCase kCases[] = {
    {"two games", kTwo,
     "\"Alpha\"\n\"hp\"\n30012345 00FF\n\"gold\" .off\n30023456 0063\n3002 3458 0063\n.end\n\"Beta\"\n.end\n",
     "GAlpha|CHP|L30012345 00FF|E1|CGOLD off|L30023456 0063|L30023458 0063|E2|2/0\nGBeta|0/0\n", {}, 2, 2},
    {"comments, empty lines and end lines between games", kTwo,
     "# x\n\n.end\n\"A\"\n# x\n\"hp\"\n\n30012345 00FF\n# x\n.end\n.end\n\n\"B\"\n.end\n",
     "GA|CHP|L30012345 00FF|E1|1/0\nGB|0/0\n", {}, 2, 1},
    {"descriptions as typed with /CASE", kTwo, "\"A\"\n\"hp\"\n30012345 00FF\n.end\n",
     "GA|Chp|L30012345 00FF|E1|1/0\n", {}, 1, 1, /*case_sensitive=*/true},
    {"a master code first", kOne,
     "\"G\"\n\"master code\"\nD0012345 0001\n\"hp\"\n30012345 00FF\n.end\n",
     "GG|MD0012345 0001|CHP|L30012345 00FF|E1|1/1\n", {}, 1, 1},
    {"a heading in other letters with /CASE is a code", kOne,
     "\"G\"\n\"master code\"\nD0012345 0001\n.end\n",
     "GG|Cmaster code|LD0012345 0001|E1|1/0\n", {}, 1, 1, /*case_sensitive=*/true},
    {"a heading after a code is a code", kOne,
     "\"G\"\n\"hp\"\n30012345 00FF\n\"Master Code\"\nD0012345 0001\n.end\n",
     "GG|CHP|L30012345 00FF|E1|CMASTER CODE|LD0012345 0001|E1|2/0\n", {}, 1, 2},
    {"a heading without lines", kOne, "\"G\"\n\"Master Code\"\n\"hp\"\n30012345 00FF\n.end\n", "",
     {{2, kErrEmptyMaster}}, 1, 1},
    {"a heading, then the end", kOne, "\"G\"\n\"Master Code\"\n.end\n\"H\"\n.end\n", "",
     {{2, kErrEmptyMaster}}, 1, 0},
    {"a heading right before the next game", kOne, "\"G\"\n\"Master Code\"\nD0012345 0001\n.end\n\"H\"\n",
     "GG|MD0012345 0001|0/1\nGH|0/0\n", {}, 2, 0},
    {"no master code in the other rules", kTwo, "\"G\"\n\"Master Code\"\nD0012345 0001\n.end\n",
     "GG|CMASTER CODE|LD0012345 0001|E1|1/0\n", {}, 1, 1},
    {"a master code of the most lines and one more", kOne,
     "\"G\"\n\"Master Code\"\nD0012345 0001\nD0012345 0002\n.end\n"
     "\"H\"\n\"Master Code\"\nD0012345 0001\nD0012345 0002\nD0012345 0003\n.end\n",
     "GG|MD0012345 0001|MD0012345 0002|0/2\n", {{6, kErrTooManyLines}}, 2, 0},
    {"the most codes and one more", kOne,
     "\"G\"\n\"a\"\n\"b\"\n.end\n\"H\"\n\"a\"\n\"b\"\n\"c\"\n.end\n",
     "GG|CA|E0|CB|E0|2/0\n", {{5, kErrTooManyCodes}}, 2, 5},
    {"the game's count comes before a later line's error", kOne,
     "\"G\"\n\"a\"\n3001234 00FF\n\"b\"\n\"c\"\n.end\n", "", {{1, kErrTooManyCodes}}, 1, 3},
    {"a check lists both", kOne,
     "\"G\"\n\"a\"\n3001234 00FF\n\"b\"\n\"c\"\n.end\n", "",
     {{1, kErrTooManyCodes}, {3, kErrTooFewDigits}}, 1, 3, false, /*check=*/true},
    {"the most lines of an on and an off code", kTwo,
     "\"G\"\n\"on\"\n30000000 0001\n30000000 0002\n\"off\" .off\n30000000 0001\n30000000 0002\n"
     "30000000 0003\n.end\n",
     "GG|CON|L30000000 0001|L30000000 0002|E2|COFF off|L30000000 0001|L30000000 0002|"
     "L30000000 0003|E3|2/0\n", {}, 1, 2},
    {"one more line of an on code", kTwo,
     "\"G\"\n\"on\"\n30000000 0001\n30000000 0002\n30000000 0003\n.end\n", "", {{2, kErrTooManyLines}}, 1, 1},
    {"one more line of an off code", kTwo,
     "\"G\"\n\"a\"\n30000000 0001\n\"off\" .off\n30000000 0001\n30000000 0002\n30000000 0003\n"
     "30000000 0004\n.end\n", "", {{4, kErrTooManyLines}}, 1, 2},
    {"an on code without lines", kTwo, "\"G\"\n\"on\"\n\"off\" .off\n.end\n", "", {{2, kErrOnCodeNoLines}}, 1, 2},
    {"an off code without lines", kTwo, "\"G\"\n\"off\" .off\n.end\n", "GG|COFF off|E0|1/0\n", {}, 1, 1},
    {"a line refused twice is listed once, for what comes first", kTwo,
     "\"G\"\n\"Thirty-One Characters, One Too Many\"\n30000000 0001\n30000000 0002\n30000000 0003\n.end\n",
     "", {{2, kErrTooLong}}, 1, 1, false, /*check=*/true},
    {"an on code without lines in the other rules", kOne, "\"G\"\n\"on\"\n.end\n", "GG|CON|E0|1/0\n", {}, 1, 1},
    {"the text ends before the end line", kTwo, "\"G\"\n\"a\"\n30012345 00FF\n", "", {{1, kErrNoEndLine}}, 1, 1},
    {"the text may end a game in the other rules", kOne, "\"G\"\n\"a\"\n30012345 00FF\n",
     "GG|CA|L30012345 00FF|E1|1/0\n", {}, 1, 1},
    {"an empty name", kTwo, "\"\"\n.end\n", "", {{1, kErrEmptyName}}, 0, 0},
    {"a game line that does not begin with its quote", kTwo, "x\"Alpha\"\n.end\n", "", {{1, kErrGameNotQuoted}}, 0, 0},
    {"an unquoted game line", kTwo, "Alpha\n.end\n", "", {{1, kErrNoQuotes}}, 0, 0},
    {"a name read as the end marker", kOne, "\"\xFFG\"\n.end\n", "", {{1, kErrNameEndMarker}}, 0, 0},
    {"a name of any byte in the other rules", kTwo, "\"\xFFG\"\n.end\n", "G\xFFG|0/0\n", {}, 1, 0},
    {"a code line where a description belongs", kTwo, "\"G\"\n30012345 00FF\n.end\n", "",
     {{2, kErrNoQuotes}}, 1, 0},
    {"an indented description", kTwo, "\"G\"\n \"a\"\n30012345 00FF\n.end\n", "",
     {{2, kErrNotDescription}}, 1, 0},
    {"a NUL byte", kTwo, "\"G\"\n\"a\"\n3001\0" "2345 00FF\n.end\n"s, "", {{3, kErrZeroByte}}, 1, 1},
    {"the first refusal stops the walk", kTwo,
     "\"A\"\n.end\n\"B\"\n\"a\"\n3001234 00FF\n.end\n\"C\"\n\"b\"\n30 FF\n.end\n",
     "GA|0/0\n", {{5, kErrTooFewDigits}}, 2, 1},
    {"a check goes on, one refusal a line", kTwo,
     "\"A\"\n.end\n\"B\"\n\"a\"\n3001234 00FF\n.end\n\"C\"\n\"b\"\"\"\n30 FF\n.end\n", "",
     {{5, kErrTooFewDigits}, {8, kErrTooManyQuotes}, {9, kErrTooFewDigits}}, 3, 2, false, /*check=*/true},
};
// clang-format on

WalkResult Walk(const WalkCase& c, std::string& out, uint64_t limit = 1 << 20) {
  LineReader in;
  in.OpenBytes(c.text.data(), c.text.size());
  SpellingWriter writer;
  const WalkSettings settings{c.case_sensitive, c.check, 0, 0, limit};
  return WalkList(in, settings, c.rules, writer, c.check ? nullptr : &out);
}

TEST(WalkList, WritesTheRecordsAndRefusesTheLinesOfEachCase) {
  for (const WalkCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string out;
    const WalkResult result = Walk(c, out);
    EXPECT_EQ(c.out, out);
    std::vector<std::pair<uint64_t, int>> refusals;
    for (const Refusal& r : result.refusals) refusals.push_back({r.line, r.error});
    EXPECT_EQ(c.refusals, refusals);
    EXPECT_EQ(c.games, result.games);
    EXPECT_EQ(c.codes, result.codes);
    EXPECT_FALSE(result.read_failed);
  }
}

// The bytes around the games count for the limit; the list keeps at most
// one game beyond it, and names the last game that fits.
TEST(WalkList, CountsTheSizeAndNamesTheLastGameThatFits) {
  const std::string text = "\"Alpha\"\n.end\n\"Beta\"\n.end\n\"Gamma\"\n.end\n";
  const std::string alpha = "GAlpha|0/0\n", beta = "GBeta|0/0\n", gamma = "GGamma|0/0\n";
  const uint64_t size = alpha.size() + beta.size() + gamma.size();
  const struct {
    uint64_t before, after, limit;
    std::string out;
    uint64_t fit_line;
    const char* fit_name;
  } kLimits[] = {
      {0, 0, size, alpha + beta + gamma, 5, "Gamma"},
      {3, 4, size + 7, alpha + beta + gamma, 5, "Gamma"},
      {3, 4, size + 6, alpha + beta + gamma, 3, "Beta"},
      {0, 0, alpha.size(), alpha + beta, 1, "Alpha"},
      {0, 0, alpha.size() - 1, alpha, 0, ""},
  };
  for (const auto& l : kLimits) {
    SCOPED_TRACE(l.limit);
    LineReader in;
    in.OpenBytes(text.data(), text.size());
    SpellingWriter writer;
    std::string out;
    const WalkResult result =
        WalkList(in, WalkSettings{false, false, l.before, l.after, l.limit}, kTwo, writer, &out);
    EXPECT_EQ(l.out, out);
    EXPECT_EQ(l.before + size + l.after, result.size);
    EXPECT_EQ(l.fit_line, result.fit_line);
    EXPECT_EQ(l.fit_name, result.fit_name);
    EXPECT_TRUE(result.refusals.empty());
  }
}

// A check notes the code lines that compile but that a cartridge may not
// run, by kind and then by type, with the first few line numbers.
TEST(WalkList, ACheckWarnsOfLinesACartridgeMayNotRun) {
  const std::string text =
      "\"G\"\n\"a\"\n80012345 0001\n81000000 0001\n80012345 0001\n80012345 0001\n80012345 0001\n"
      "30012345 0001\n80200000 0001\nD0000000 0001\n.end\n";
  LineReader in;
  in.OpenBytes(text.data(), text.size());
  SpellingWriter writer;
  const WalkResult result =
      WalkList(in, WalkSettings{false, true, 0, 0, 1 << 20}, kWide, writer, nullptr);
  ASSERT_TRUE(result.refusals.empty());
  std::vector<std::string> warnings;
  for (const CodeWarning& w : result.warnings) {
    std::string spelled = std::to_string(static_cast<int>(w.kind)) + " " + std::to_string(w.type) +
                          " x" + std::to_string(w.count) + ":";
    for (uint64_t line : w.lines) spelled += " " + std::to_string(line);
    warnings.push_back(spelled);
  }
  // 0 needs firmware, 1 no firmware, 2 odd address, 3 outside RAM.
  EXPECT_EQ(
      (std::vector<std::string>{"0 208 x1: 10", "1 129 x1: 4", "2 128 x4: 3 5 6", "3 128 x1: 9"}),
      warnings);
}

}  // namespace
