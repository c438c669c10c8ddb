#include "compiler/import/code_list.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "test_support/cheat_codes.h"

namespace {

// The text's lines that begin with a quote, without their line ends.
std::vector<std::string> QuotedLines(const std::string& text) {
  std::vector<std::string> quoted;
  for (size_t start = 0; start < text.size();) {
    // The text must end with CR LF, since the next start is taken from the line end found here.
    size_t end = text.find("\r\n", start);
    if (text[start] == '"') quoted.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return quoted;
}

// A single bad piece costs the whole entry: the joker code is left out although its second line is
// good. "Code 2" takes its number from the entry's fourth field, not from its place, which is
// third. The quotes inside the joker's description are dropped in the comment, where the name
// itself stands in quotes.
TEST(WriteCodeList, WritesTheCodesKeptAndNamesTheOthers) {
  const std::vector<CheatEntry> entries = {
      {"Infinite Health", "80012345 ffff", false},
      {"Joker \"Up\"", "D0012345 ??00+80012345 0001", true},
      {"", "80020000+0063", true, "2"},
      {"Memory Search", "", true},
  };
  const std::string want =
      "# Imported From Demo Quest (USA).cht\r\n"
      "# 2 Codes Left Out, Named Below\r\n"
      "# Left Out \"Joker Up\": Not 8+4 Hex Digits (D0012345 ??00)\r\n"
      "# Left Out \"Memory Search\": No Code\r\n"
      "\"Demo Quest (USA)\"\r\n"
      "\"Infinite Health\" .off\r\n"
      "80012345 FFFF\r\n"
      "\"Code 2\"\r\n"
      "80020000 0063\r\n"
      ".end\r\n"
      "\r\n";
  // These entries hold nothing that depends on the ROM type, so one expected text serves both.
  for (int RomType : {1, 2}) {
    SCOPED_TRACE(RomType);
    ImportedList list = WriteCodeList("Demo Quest (USA).cht", "Demo Quest (USA)", entries, RomType);
    EXPECT_EQ(want, list.text);
    EXPECT_EQ(4u, list.codes_read);
    EXPECT_EQ(2u, list.codes_kept);
    EXPECT_EQ(2u, list.codes_left_out);
    EXPECT_EQ(1u, list.games);
  }
}

// The value a user picks may write a line's type: a code whose type is
// wrong with one value is tried with each option, and a code wrong in any
// other way is left out once, whatever the options.
TEST(WriteCodeList, TriesEachOptionOnlyWhereTheValueMayMendTheCode) {
  CheatEntry type_picked{"Lives", "?1012345 0001", true};
  type_picked.options = {"Sub:1", "Byte:2", "Long:9"};
  CheatEntry short_line{"Short", "80012345 0?", true};
  short_line.options = {"A:1", "B:2"};
  ImportedList list = WriteCodeList("g.cht", "G", {type_picked, short_line}, 2);
  EXPECT_EQ(
      "# Imported From g.cht\r\n"
      "# 2 Codes Left Out, Named Below\r\n"
      "# Left Out \"Lives (Long)\": Type 91 Not Run By The Cartridge (91012345 0001)\r\n"
      "# Left Out \"Short\": Not 8+4 Hex Digits (80012345 0?)\r\n"
      "\"G\"\r\n"
      "\"Lives (Sub)\"\r\n"
      "11012345 0001\r\n"
      "\"Lives (Byte)\"\r\n"
      "21012345 0001\r\n"
      ".end\r\n"
      "\r\n",
      list.text);
  EXPECT_EQ(2u, list.codes_kept);
  EXPECT_EQ(2u, list.codes_from_options);
  EXPECT_EQ(1u, list.codes_with_options);
}

// The options of one code: one shortened name for all, its labels after
// it, the same label numbered.
TEST(WriteCodeList, TheOptionsOfACodeShareOneShortenedName) {
  const struct {
    const char* description;
    std::vector<std::string> options;
    std::vector<std::string> want;
    // clang-format off
  } kCases[] = {
      {"Speed", {"Slow:1", "Fast:2"}, {"\"Speed (Slow)\"", "\"Speed (Fast)\""}},
      {"Time Trial Special",
       {"Red Car:1", "Blue Car:2", "Yellow Racer X Turbo:3"},
       {"\"Time Trial (Red Car)\"", "\"Time Trial (Blue Car)\"",
        "\"Time Trial (Yellow Racer X)\""}},
      {"Speed", {"Fast:1", "Slow:2", "fast:3", "Fast:4"},
       {"\"Speed (Fast)\"", "\"Speed (Slow)\"", "\"Speed (fast) 2\"", "\"Speed (Fast) 3\""}},
      // Labels longer than half the line: the name keeps half, the labels
      // are cut at a word, each its parenthesis closed.
      {"Infinite Health For The Whole Team",
       {"Hold L1 And Press Select To Refill:1", "Hold L2 And Press Select To Refill:2"},
       {"\"Inf Health (Hold L1 And Press)\"", "\"Inf Health (Hold L2 And Press)\""}},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.description);
    CheatEntry entry{c.description, "800123?? 0001", true};
    entry.options = c.options;
    ImportedList list = WriteCodeList("g.cht", "G", {entry}, 2);
    std::vector<std::string> quoted = QuotedLines(list.text);
    EXPECT_EQ(c.want, std::vector<std::string>(quoted.begin() + 1, quoted.end()));
  }
}

TEST(WriteCodeList, CommentLinesFitWhatTheCompilesRead) {
  const std::string long_name(200, 'x');
  ImportedList list =
      WriteCodeList(long_name + ".cht", long_name,
                    {{"A", "80012345 FFFF " + long_name, true}, {"B", "80012345 FFFF", true}}, 2);
  for (size_t start = 0; start < list.text.size();) {
    size_t end = list.text.find("\r\n", start);
    EXPECT_LE(end - start, 78u) << list.text.substr(start, end - start);
    start = end + 2;
  }
}

// The parts a code is split into, by ROM type and state: an on code of ROM
// type 2 holds 127 lines, an off code 128, a code of ROM type 1 207.
TEST(WriteCodeList, SplitsACodeIntoPartsThatFit) {
  const struct {
    int RomType;
    bool enabled;
    size_t lines;
    std::vector<std::string> want;  // the quoted lines after the game line
    std::vector<size_t> part_lines;
    // clang-format off
  } kCases[] = {
      {2, true, 127, {"\"Everything Unlocked In Stage 9\""}, {127}},
      {2, true, 128, {"\"Everything Unlocked 9 1/2\"", "\"Everything Unlocked 9 2/2\""},
       {127, 1}},
      {2, false, 128, {"\"Everything Unlocked In Stage 9\" .off"}, {128}},
      {2, false, 257,
       {"\"Everything Unlocked 9 1/3\" .off", "\"Everything Unlocked 9 2/3\" .off",
        "\"Everything Unlocked 9 3/3\" .off"},
       {128, 128, 1}},
      {1, true, 207, {"\"Everything Unlocked In Stage 9\""}, {207}},
      {1, false, 208,
       {"\"Everything Unlocked 9 1/2\" .off", "\"Everything Unlocked 9 2/2\" .off"},
       {207, 1}},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.RomType) + " " + std::to_string(c.lines));
    ImportedList list = WriteCodeList(
        "g.cht", "G", {{"Everything Unlocked In Stage 9", Lines(c.lines), c.enabled}}, c.RomType);
    std::vector<std::string> quoted = QuotedLines(list.text);
    ASSERT_FALSE(quoted.empty());
    EXPECT_EQ(c.want, std::vector<std::string>(quoted.begin() + 1, quoted.end()));
    // Each part's lines follow its description, the first one in order.
    size_t at = list.text.find(c.want[0]);
    for (size_t k = 0; k < c.part_lines.size(); ++k) {
      size_t from = list.text.find(c.want[k]) + c.want[k].size() + 2;
      size_t to = k + 1 < c.want.size() ? list.text.find(c.want[k + 1]) : list.text.find(".end");
      EXPECT_EQ(c.part_lines[k] * 15, to - from) << k;
    }
    EXPECT_NE(std::string::npos, list.text.find(c.want[0] + "\r\n80000000 0000\r\n", at));
    EXPECT_EQ(1u, list.codes_kept);
  }
}

// A game of ROM type 2 holds 255 codes, one of ROM type 1 207.
TEST(WriteCodeList, SplitsAGameIntoGamesThatFit) {
  for (int RomType : {1, 2}) {
    size_t per_game = RomType == 1 ? 207 : 255;
    // The three counts give one, two and three games: for ROM type 1 these are 207, 208 and 415
    // codes.
    for (size_t codes : {per_game, per_game + 1, 2 * per_game + 1}) {
      SCOPED_TRACE(std::to_string(RomType) + " " + std::to_string(codes));
      std::vector<CheatEntry> entries(codes, CheatEntry{"C", "80012345 0001", true});
      ImportedList list =
          WriteCodeList("g.cht", "A Game Whose Name Is Longer (USA)", entries, RomType);
      // Division rounded up: 208 codes give (208 + 206) / 207 = 2.
      size_t games = (codes + per_game - 1) / per_game;
      EXPECT_EQ(games, list.games);
      std::vector<std::string> names;
      size_t in_game = 0;
      std::vector<size_t> sizes;
      for (const std::string& line : QuotedLines(list.text)) {
        // All codes share the description "C", which is written unchanged each time, so any other
        // quoted line is a game name and opens a new count.
        if (line != "\"C\"") {
          names.push_back(line);
          sizes.push_back(0);
        } else {
          ++sizes.back();
          ++in_game;
        }
      }
      if (games == 1) {
        EXPECT_EQ(std::vector<std::string>{"\"A Game Whose Name Is Longer\""}, names);
      } else if (games == 2) {
        EXPECT_EQ((std::vector<std::string>{"\"A Game Whose Name Is 1/2\"",
                                            "\"A Game Whose Name Is 2/2\""}),
                  names);
      } else {
        EXPECT_EQ(3u, names.size());
        EXPECT_EQ("\"A Game Whose Name Is 3/3\"", names.back());
      }
      EXPECT_EQ(codes, in_game);
      // Every game but the last must be full; g + 1 keeps the bound from wrapping when no game was
      // found.
      for (size_t g = 0; g + 1 < sizes.size(); ++g) EXPECT_EQ(per_game, sizes[g]);
      size_t end_lines = 0;
      // Steps one character past each hit so that the same .end is not found again.
      for (size_t at = 0; (at = list.text.find("\r\n.end\r\n", at)) != std::string::npos; ++at) {
        ++end_lines;
      }
      EXPECT_EQ(games, end_lines);
    }
  }
}

// The master code does not use up one of the 207 places: the first game holds it and 207 codes,
// the second repeats it before the last one. It is counted once, giving 209 kept, and its heading
// carries no .off although the entry is disabled.
TEST(WriteCodeList, TheFirstMasterCodeOfRomType1HeadsEveryGame) {
  std::vector<CheatEntry> entries = {{"master code (must be on)", "D0012345 0001", false}};
  for (int i = 0; i < 208; ++i) entries.push_back({"C", "80012345 0001", true});
  ImportedList list = WriteCodeList("g.cht", "G", entries, 1);
  std::vector<std::string> quoted = QuotedLines(list.text);
  ASSERT_EQ(2u + 2 + 208, quoted.size());
  EXPECT_EQ("\"G 1/2\"", quoted[0]);
  EXPECT_EQ("\"Master Code\"", quoted[1]);
  EXPECT_EQ("\"G 2/2\"", quoted[2 + 207]);
  EXPECT_EQ("\"Master Code\"", quoted[3 + 207]);
  EXPECT_NE(std::string::npos, list.text.find("\"G 2/2\"\r\n\"Master Code\"\r\nD0012345 0001\r\n"));
  EXPECT_EQ(209u, list.codes_kept);

  // For ROM type 2 it is an ordinary code.
  list = WriteCodeList("g.cht", "G", entries, 2);
  EXPECT_EQ("\"master code (must be on)\" .off", QuotedLines(list.text)[1]);
}

TEST(WriteCodeList, NoOtherCodeOfRomType1ReadsAsAMasterCode) {
  // The second game of a list without a master code starts with a code
  // whose name the compile would take for a master code heading.
  std::vector<CheatEntry> entries(207, CheatEntry{"C", "80012345 0001", true});
  // Both the double blank and the single one become a hyphen, in each place where the two words
  // meet. As code 208 it opens the second game, where it is also the last quoted line.
  entries.push_back({"Skip MASTER  code, Master Codes", "80012345 0001", true});
  ImportedList list = WriteCodeList("g.cht", "G", entries, 1);
  std::vector<std::string> quoted = QuotedLines(list.text);
  EXPECT_EQ("\"Skip MASTER-code, Master-Codes\"", quoted.back());
  EXPECT_EQ("\"C\"", quoted[1]);
}

}  // namespace
