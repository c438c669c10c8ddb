#include "compiler/import/cheat_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

struct Want {
  std::string description;
  std::string code;
  bool enabled;
  std::string number;
};

void ExpectEntries(const std::vector<Want>& want, const std::vector<CheatEntry>& got) {
  ASSERT_EQ(want.size(), got.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(want[i].description, got[i].description);
    EXPECT_EQ(want[i].code, got[i].code);
    EXPECT_EQ(want[i].enabled, got[i].enabled);
    EXPECT_EQ(want[i].number, got[i].number);
  }
}

TEST(ReadCheatFile, KeyValueEntriesInTheOrderOfTheirNumbers) {
  // Keys in any order, a count that does not match, other keys ignored,
  // CR LF, LF and CR mixed, a description over two lines, a K of any size.
  const std::string text =
      "cheats = \"7\"\r\n"
      "\r\n"
      "cheat10_desc = \"Tenth\"\r\n"
      "cheat2_code = \"80012345+FFFF\"\n"
      "cheat2_desc = \"Max \"Gold\" Now\"\n"
      "cheat2_enable = false\r"
      "cheat2_handler = \"1\"\n"
      "cheat0_enable = \"FALSE\"\n"
      "cheat0_desc = \"Two\n"
      "   Lines\" trailing\n"
      "cheat0_code = 80012345 FFFF\n"
      "cheat1_code = \"80000000 0001\"\n"
      "cheat00099999999999999999999_desc = \"Far\"\n"
      "cheatX_desc = \"not a code\"\n";
  std::vector<CheatEntry> entries;
  ASSERT_EQ(kKeyValue, ReadCheatFile(text, entries));
  ExpectEntries({{"Two    Lines", "80012345 FFFF", false, "0"},
                 {"", "80000000 0001", true, "1"},
                 {"Max \"Gold\" Now", "80012345+FFFF", false, "2"},
                 {"Tenth", "", true, "10"},
                 {"Far", "", true, "99999999999999999999"}},
                entries);
}

// Files joined one after the other and keys written twice: each begins a
// block of its own, and nothing overwrites what came before.
TEST(ReadCheatFile, ARepeatedKeyOrCountBeginsANewBlock) {
  const std::string text =
      "cheats = 2\n"
      "cheat1_desc = \"B\"\ncheat1_code = \"80000002 0001\"\n"
      "cheat0_desc = \"A\"\ncheat0_code = \"80000000 0001\"\n"
      "cheats = 1\n"  // the second file
      "cheat0_desc = \"C\"\ncheat0_code = \"80000004 0001\"\n"
      "cheat01_desc = \"D\"\n"  // cheat1 is new in this block
      "cheat1_code = \"80000006 0001\"\n"
      "cheat1_code = \"80000008 0001\"\n";  // again: a block of its own
  std::vector<CheatEntry> entries;
  ASSERT_EQ(kKeyValue, ReadCheatFile(text, entries));
  ExpectEntries({{"A", "80000000 0001", true, "0"},
                 {"B", "80000002 0001", true, "1"},
                 {"C", "80000004 0001", true, "0"},
                 {"D", "80000006 0001", true, "1"},
                 {"", "80000008 0001", true, "1"}},
                entries);
}

// A value goes on over lines up to its closing quote, but never over a line
// that begins a key or a section; there it ends at its own line.
TEST(ReadCheatFile, QuotedValuesOverLinesAndUnclosedQuotes) {
  const std::string text =
      "\xEF\xBB\xBF"
      "cheats = 3\r"
      "cheat0_desc = \"Lines\"\r"
      "cheat0_code = \"80000000 0001\r80000002 0002\r\"\r"
      "cheat1_desc = \"Open\r"
      "cheat1_code = \"80000004 0003\r"
      "cheat2_desc = \"Next\"\r";
  std::vector<CheatEntry> entries;
  ASSERT_EQ(kKeyValue, ReadCheatFile(CheatText(text), entries));
  ExpectEntries({{"Lines", "80000000 0001\n80000002 0002\n", true, "0"},
                 {"Open", "80000004 0003", true, "1"},
                 {"Next", "", true, "2"}},
                entries);
  EXPECT_TRUE(entries[0].unclosed.empty());
  EXPECT_EQ((std::vector<std::string>{"cheat1_desc", "cheat1_code"}), entries[1].unclosed);
}

TEST(ReadCheatFile, BracketedSectionsWithTheirCodeLinesAndOptions) {
  // clang-format off
  const std::string text =
      "; CHTDB: ; [ Some Game (USA) (1999) (Maker) {SLUS-00000} <short> ]\r\n"
      "80099999 9999\r\n"          // before the first section: no code of any
      "[*Infinite Health]\r\n"
      "Author = Dana\r\n"
      "Description = \"Over\r\n"
      "two lines\"\r\n"
      "80012345 FFFF\r\n"
      "\r\n"
      "80012347 0001\r\n"
      "# a remark\r\n"
      "[Max [Gold]]\n"
      "  80020000 00??  \n"
      "Option = Ten:10\n"
      "Option = Big:0x1F\n"
      "[Range]\n"
      "80020002 ??\n"
      "OptionRange = 0:99\n"
      "[*]\n"
      "[Search]\n";
  // clang-format on
  std::vector<CheatEntry> entries;
  ASSERT_EQ(kBracketed, ReadCheatFile(text, entries));
  ExpectEntries({{"Infinite Health", "80012345 FFFF+80012347 0001", true, "0"},
                 {"Max [Gold]", "80020000 00??", false, "1"},
                 {"Range", "80020002 ??", false, "2"},
                 {"", "", true, "3"},
                 {"Search", "", false, "4"}},
                entries);
  EXPECT_EQ((std::vector<std::string>{"Ten:10", "Big:0x1F"}), entries[1].options);
  EXPECT_EQ("OptionRange = 0:99", entries[2].option_range);
  EXPECT_EQ("", entries[1].option_range);
}

// "Option = ..." as files write it is read by a quicker path than a key in
// another case: each line read both ways gives the same entry.
TEST(ReadCheatFile, AnOptionLineReadsAsAnyKeyDoes) {
  const char* const kLines[] = {
      "Option = Ten:10",
      "Option=Ten:10",
      "Option \t=\t Ten : 0x0A \t",
      "Option = ",
      "Option =",
      "Option = \"Quoted:1\"",
      "Option = \"Open:1",
      "Option = \"Two\r\nLines:2\"",
      "Option = a = b:3",
      "Optional = Not:4",
      "OptionRange = 0:9",
      "Option",
      "Option 5",
      "Option\t",
      "Option = #:6",
  };
  for (const char* line : kLines) {
    SCOPED_TRACE(line);
    std::string other = line;
    other.replace(0, 6, "OPTION");
    std::vector<CheatEntry> got[2];
    for (int k = 0; k < 2; ++k) {
      const std::string text = "[A]\r\n80000000 00??\r\n" + std::string(k == 0 ? line : other) +
                               "\r\nOption = Last:1\r\n[B]\r\n";
      ASSERT_EQ(kBracketed, ReadCheatFile(text, got[k]));
      ASSERT_EQ(2u, got[k].size());
    }
    const CheatEntry& quick = got[0][0];
    const CheatEntry& general = got[1][0];
    EXPECT_EQ(general.options, quick.options);
    // A line that is no key is a code piece, in its own spelling.
    std::string code = quick.code;
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(general.code, code);
    EXPECT_EQ(general.option_range.empty(), quick.option_range.empty());
    EXPECT_EQ(general.unclosed.size(), quick.unclosed.size());
  }
}

TEST(ReadCheatFile, TellsTheLayoutsApartByContent) {
  const struct {
    const char* text;
    CheatLayout want;
  } kCases[] = {
      {"", kNoLayout},
      {"\"Demo Game\"\r\n\"Infinite Health\"\r\n80012345 FFFF\r\n.end\r\n", kNoLayout},
      {"name = value\n[section\n", kNoLayout},
      {"cheats = 0\n", kKeyValue},
      {"[Options]\ncheat0_desc = \"A\"\n", kKeyValue},  // a cheat key wins
      {"[Options]\nname = value\n", kBracketed},
      {"\xEF\xBB\xBF[A]\r80000000 0001\r", kBracketed},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    std::vector<CheatEntry> entries;
    EXPECT_EQ(c.want, ReadCheatFile(CheatText(c.text), entries));
  }
}

}  // namespace
