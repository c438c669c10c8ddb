#include "compiler/import/code_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ReadCodeLines, TakesEveryWayOfWritingALine) {
  const struct {
    const char* code;
    std::vector<std::string> want;
    // clang-format off
  } kCases[] = {
      {"80012345 ffff", {"80012345 FFFF"}},
      {"80012345:FFFF", {"80012345 FFFF"}},
      {"80012345ffff", {"80012345 FFFF"}},
      {" 80012345 \t FFFF + 80012347 : 0001 +", {"80012345 FFFF", "80012347 0001"}},
      {"80012345+FFFF+d0012345 0001", {"80012345 FFFF", "D0012345 0001"}},
      // Addresses in halves, as many lines as the code has.
      {"8007+6E3C+1A5E", {"80076E3C 1A5E"}},
      {"D006+BE6C+0000+8007+6E3C+1A5E", {"D006BE6C 0000", "80076E3C 1A5E"}},
      {"8007+6e3c+1a5e+80012345 0001", {"80076E3C 1A5E", "80012345 0001"}},
      // Lines on lines of their own, any line end.
      {"80012345 FFFF\n80012347 0001\r\n30012349 0002\r50000A02 0001",
       {"80012345 FFFF", "80012347 0001", "30012349 0002", "50000A02 0001"}},
      // Encrypted lines: the writes kept, the condition written as D0.
      {"$8429C0FCC18A+$377AF5DED298+$765DE1A65A5A",
       {"800C3A12 03E7", "30101F45 0063", "D0098E52 0100"}},
      {"$77d3b7873635", {"D0098E52 0100"}},
      {"00000000 0000+C2012345 0010+80023456 0000", {"00000000 0000", "C2012345 0010",
                                                     "80023456 0000"}},
      {"", {}},
      {" + + \n", {}},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    CodeLines read = ReadCodeLines(c.code);
    EXPECT_EQ(ReasonKind::kNone, read.why.kind) << read.why.words;
    EXPECT_EQ(c.want, read.lines);
  }
}

// The emulator's 8 + 8 digit lines that the cartridge's lines do, and the
// types whose restore when turned off is lost on the way.
TEST(ReadCodeLines, RewritesTheEmulatorsLongLinesAsCartridgeLines) {
  const struct {
    const char* code;
    std::vector<std::string> want;
    std::vector<uint8_t> lost;
    // clang-format off
  } kCases[] = {
      // 90: 32 bits, the low half first (the console is little-endian).
      {"90012344 12345678", {"80012344 5678", "80012346 1234"}, {}},
      {"901FFFFC:89abcdef", {"801FFFFC CDEF", "801FFFFE 89AB"}, {}},
      {"A6012346 00630001", {"D0012346 0063", "80012346 0001"}, {}},
      {"a70AB000 FFFF03E7", {"D00AB000 FFFF", "800AB000 03E7"}, {0xA7}},
      {"A8012345 00000A63", {"E0012345 000A", "30012345 0063"}, {0xA8}},
      // The cartridge's own types written with 8 + 8 digits.
      {"80012345 0000FFFF", {"80012345 FFFF"}, {}},
      {"30012345 00000063", {"30012345 0063"}, {}},
      {"D2012345 00000100+C0012345 00000001",
       {"D2012345 0100", "C0012345 0001"}, {}},
      // Beside 8+4 lines, each lost restore named once in its order.
      {"A8012345 00000102+80012345 0001+A7012346 00010002+A8012347 00000304",
       {"E0012345 0001", "30012345 0002", "80012345 0001", "D0012346 0001", "80012346 0002",
        "E0012347 0003", "30012347 0004"},
       {0xA8, 0xA7}},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    CodeLines read = ReadCodeLines(c.code);
    EXPECT_EQ(ReasonKind::kNone, read.why.kind) << read.why.words;
    EXPECT_EQ(c.want, read.lines);
    EXPECT_EQ(c.lost, read.restores_lost);
  }
}

TEST(ReadCodeLines, NamesThePieceAtFault) {
  const struct {
    const char* code;
    ReasonKind kind;
    const char* why;
  } kCases[] = {
      {"80012345 FFFF+D001234? 00??", ReasonKind::kNotCodeLine,
       "Not 8+4 Hex Digits (D001234? 00?\?)"},  // joker digits
      {"80012345 FFFF 0001", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (80012345 FFFF 0001)"},
      {"80012345 FFF", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (80012345 FFF)"},
      {"8005B934+????", ReasonKind::kNotCodeLine,
       "Not 8+4 Hex Digits (8005B934+??\?\?)"},  // the address and its value
      {"80012345", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (80012345)"},
      {"FFFF+80012345", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (FFFF+80012345)"},
      {"8007+6E3C+1A5", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (8007+6E3C+1A5)"},
      {"8007+6E3C", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (8007+6E3C)"},
      {"1A2B3C4D 5E6F7A8B", ReasonKind::kNotCodeLine,
       "Not 8+4 Hex Digits (1A2B3C4D 5E6F7A8B)"},  // an emulator's type
      {"80012345 - FFFF", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (80012345 - FFFF)"},
      // 8 + 8 digit lines that no cartridge line does: an emulator's own
      // type, or a condition of the rewrite not met.
      {"91012344 00000001", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (91012344 00000001)"},
      {"50012344 00000001", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (50012344 00000001)"},
      {"90012346 12345678", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (90012346 12345678)"},
      {"A7012345 00010002", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (A7012345 00010002)"},
      {"A8012345 00010203", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (A8012345 00010203)"},
      {"A7012344 00010002+80012345 0001 1", ReasonKind::kNotCodeLine,
       "Not 8+4 Hex Digits (80012345 0001 1)"},
      {"80012345 00010000", ReasonKind::kNotCodeLine, "Not 8+4 Hex Digits (80012345 00010000)"},
      // Types the cartridge does not run, plain or decrypted.
      {"80012345 0001+81012345 0001", ReasonKind::kTypeNotRun,
       "Type 81 Not Run By The Cartridge (81012345 0001)"},
      {"1F012345 0001", ReasonKind::kTypeNotRun,
       "Type 1F Not Run By The Cartridge (1F012345 0001)"},
      {"c3012345 0001", ReasonKind::kTypeNotRun,
       "Type C3 Not Run By The Cartridge (C3012345 0001)"},
      {"$1429C0FCC18A", ReasonKind::kEncryptedTypeNotRun,
       "Encrypted Type 10 Not Run By The Cartridge ($1429C0FCC18A)"},
      {"$8329C0FCC18A", ReasonKind::kNotEncryptedLine,
       "Not An Encrypted Code Line ($8329C0FCC18A)"},  // no scheme 3
      {"$8429C0FCC1", ReasonKind::kNotEncryptedLine, "Not An Encrypted Code Line ($8429C0FCC1)"},
      {"$", ReasonKind::kNotEncryptedLine, "Not An Encrypted Code Line ($)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    CodeLines read = ReadCodeLines(c.code);
    EXPECT_EQ(c.kind, read.why.kind);
    EXPECT_EQ(c.why, read.why.words);
    EXPECT_TRUE(read.lines.empty());
    EXPECT_TRUE(read.restores_lost.empty());
  }
}

}  // namespace
