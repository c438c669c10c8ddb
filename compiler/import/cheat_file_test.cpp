#include "compiler/import/cheat_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Want {
  std::string description;
  std::string code;
  bool enabled;
  uint64_t number;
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
  // CR LF and LF mixed, a description over two lines.
  const std::string text =
      "cheats = \"7\"\r\n"
      "\r\n"
      "cheat10_desc = \"Tenth\"\r\n"
      "cheat2_code = \"80012345+FFFF\"\n"
      "cheat2_desc = \"Max \"Gold\" Now\"\n"
      "cheat2_enable = false\n"
      "cheat2_handler = \"1\"\n"
      "cheat0_enable = \"FALSE\"\n"
      "cheat0_desc = \"Two\n"
      "   Lines\" trailing\n"
      "cheat0_code = 80012345 FFFF\n"
      "cheat01_code = \"8001 overridden\"\n"
      "cheat1_code = \"80000000 0001\"\n"
      "cheat99999999999_desc = \"number too long: not a code\"\n"
      "cheatX_desc = \"not a code\"\n";
  std::vector<CheatEntry> entries;
  ASSERT_EQ(kKeyValue, ReadCheatFile(text, entries));
  ExpectEntries({{"Two    Lines", "80012345 FFFF", false, 0},
                 {"", "80000000 0001", true, 1},
                 {"Max \"Gold\" Now", "80012345+FFFF", false, 2},
                 {"Tenth", "", true, 10}},
                entries);
}

TEST(ReadCheatFile, BracketedSectionsWithTheirCodeLines) {
  const std::string text =
      "; made by hand\r\n"
      "80099999 9999\r\n"          // before the first section: no code of any
      "[*Infinite Health]\r\n"
      "Author = Dana\r\n"
      "80012345 FFFF\r\n"
      "\r\n"
      "80012347 0001\r\n"
      "# a remark\r\n"
      "[Max [Gold]]\n"
      "  80020000 0063  \n"
      "[*]\n"
      "[Search]\n";
  std::vector<CheatEntry> entries;
  ASSERT_EQ(kBracketed, ReadCheatFile(text, entries));
  ExpectEntries({{"Infinite Health", "80012345 FFFF+80012347 0001", true, 0},
                 {"Max [Gold]", "80020000 0063", false, 1},
                 {"", "", true, 2},
                 {"Search", "", false, 3}},
                entries);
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
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    std::vector<CheatEntry> entries;
    EXPECT_EQ(c.want, ReadCheatFile(c.text, entries));
  }
}

}  // namespace
