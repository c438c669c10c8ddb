/*
 * Pins down how the two cores differ on the same code text, and how the front end cuts a cheat
 * file into codes. The core tests build codes directly, pass them to ReadWithCore and mostly
 * compare the lines as text through Shown; the last test gives ReadFrontEnd a small file.
 */
#include "test_support/emulator_cores.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The lines as "80012345 FFFF ...", or "refused".
std::string Shown(const CoreCode& code) {
  if (!code.runs) return "refused";
  std::string shown;
  for (const CoreLine& line : code.lines) {
    char text[16];
    // At most a space, 8 digits, a space, 4 digits and the terminator: 15 of the 16 bytes.
    std::snprintf(text, sizeof text, "%s%08X %04X", shown.empty() ? "" : " ",
                  static_cast<unsigned>(line.address), static_cast<unsigned>(line.value));
    shown += text;
  }
  return shown;
}

// `count` lines 8001xxxx+0001, joined by "+".
std::string Writes(int count) {
  std::string value;
  for (int i = 0; i < count; ++i) {
    char line[24];
    // Each line is two runs of digits, which is what the 64-run limit counts. The address rises by
    // 2, so a line lost or moved shows in the comparison.
    std::snprintf(line, sizeof line, "%s8001%04X+0001", i == 0 ? "" : "+", 2 * i);
    value += line;
  }
  return value;
}

TEST(ReadWithCore, EachCoreReadsACodeItsOwnWay) {
  // Each row is one code with the text expected from either core. For example, 80012345FFFF is a
  // single run of 12 digits: a whole line for kJoining, but an odd count of runs for kPairing.
  const struct {
    const char* what;
    std::string value;
    std::string joining;
    std::string pairing;
  } kCases[] = {
      {"any separator", "80012345+FFFF D0012346:0001", "80012345 FFFF D0012346 0001",
       "80012345 FFFF D0012346 0001"},
      {"a line without a separator", "80012345FFFF", "80012345 FFFF", "refused"},
      {"a piece that is no line", "80012345+FFF", "refused", "refused"},
      {"an empty line", "50000302+0001+80012345+0001+00000000+0000", "refused",
       "50000302 0001 80012345 0001"},
      {"only empty lines", "00000000+0000", "refused", "refused"},
      {"the button condition", "D4000000+0100+80012345+0001", "refused",
       "D4000000 0100 80012345 0001"},
      {"a copy to an 80 line", "C2012345+0010+80023456+0000", "C2012345 0010 80023456 0000",
       "C2012345 0010 80023456 0000"},
      {"a copy to a 30 line", "C2012345+0010+30023456+0000", "refused",
       "C2012345 0010 30023456 0000"},
      {"a copy at the end", "80012345+0001+C2012345+0010", "refused", "refused"},
      {"types neither runs", "C0012345+0001", "refused", "refused"},
      {"a delay", "C1000000+4000", "refused", "refused"},
      {"the buttons for all codes", "D5000000+0100", "refused", "refused"},
      {"another device's type", "81012345+0001", "refused", "refused"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // A file of one code for each row, so that a refusal on kPairing cannot carry over into the
    // next row.
    const std::vector<FrontEndCode> file = {{"Code", c.value, true}};
    EXPECT_EQ(c.joining, Shown(ReadWithCore(Core::kJoining, file)[0]));
    EXPECT_EQ(c.pairing, Shown(ReadWithCore(Core::kPairing, file)[0]));
  }
}

// One core applies the first 32 lines of a longer code; the other, once
// it has refused a code, no code after it.
TEST(ReadWithCore, WhatACoreDoesToTheRestOfAFile) {
  const std::vector<FrontEndCode> file = {
      {"Long", Writes(33), true},
      {"Refused", "C0012345+0001", true},
      {"After", "80012345+0001", true},
  };
  const std::vector<CoreCode> joining = ReadWithCore(Core::kJoining, file);
  // The 33 lines are expected to read exactly like 32, as the cut at 64 runs falls between two
  // lines.
  EXPECT_EQ(Shown(ReadWithCore(Core::kJoining, {{"", Writes(32), true}})[0]), Shown(joining[0]));
  EXPECT_EQ("refused", Shown(joining[1]));
  EXPECT_EQ("80012345 0001", Shown(joining[2]));
  const std::vector<CoreCode> pairing = ReadWithCore(Core::kPairing, file);
  EXPECT_EQ(33u, pairing[0].lines.size());
  EXPECT_FALSE(pairing[1].runs);
  // This code is valid, as kJoining runs it above; only the refusal before it leaves it off here.
  EXPECT_FALSE(pairing[2].runs);
}

TEST(ReadFrontEnd, CutsAValueAtItsSecondQuote) {
  // The file holds cheat1 before cheat0 to test the ordering, and its "cheats = 2" line must not
  // become a code, since no digit follows "cheat".
  const std::vector<FrontEndCode> codes = ReadFrontEnd(
      "cheats = 2\n\ncheat1_desc = \"Say \"Hi\" Now\"\ncheat1_code = \"80012345+0001\"\n"
      "cheat1_enable = false\n\ncheat0_desc = \"First\"\ncheat0_code = \"30012345+0002\"\n"
      "cheat0_enable = true\n");
  ASSERT_EQ(2u, codes.size());
  EXPECT_EQ("First", codes[0].description);
  EXPECT_EQ("30012345+0002", codes[0].value);
  EXPECT_TRUE(codes[0].enabled);
  // The quote before Hi ends the value, so the space after Say stays and the rest of the line is
  // lost.
  EXPECT_EQ("Say ", codes[1].description);
  EXPECT_EQ("80012345+0001", codes[1].value);
  EXPECT_FALSE(codes[1].enabled);
}

}  // namespace
