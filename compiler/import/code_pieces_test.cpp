#include "compiler/import/code_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ReadCodeLines, TakesEveryWayOfWritingALine) {
  const struct {
    const char* code;
    std::vector<std::string> want;
  } kCases[] = {
      {"80012345 ffff", {"80012345 FFFF"}},
      {"80012345:FFFF", {"80012345 FFFF"}},
      {"80012345ffff", {"80012345 FFFF"}},
      {" 80012345 \t FFFF + 80012347 : 0001 +", {"80012345 FFFF", "80012347 0001"}},
      {"80012345+FFFF+d0012345 0001", {"80012345 FFFF", "D0012345 0001"}},
      {"", {}},
      {" + + ", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    std::vector<std::string> lines;
    std::string bad;
    EXPECT_TRUE(ReadCodeLines(c.code, lines, bad));
    EXPECT_EQ(c.want, lines);
  }
}

TEST(ReadCodeLines, NamesTheFirstPieceThatIsNotPartOfALine) {
  const struct {
    const char* code;
    const char* bad;
  } kCases[] = {
      {"80012345 FFFF+D001234? 00??", "D001234? 00??"},  // joker digits
      {"80012345 FFFF 0001", "80012345 FFFF 0001"},
      {"80012345 FFF", "80012345 FFF"},
      {"80012345+FFF", "80012345"},                     // no value piece after it
      {"80012345", "80012345"},
      {"FFFF+80012345", "FFFF"},
      {"1A2B3C4D 5E6F7A8B", "1A2B3C4D 5E6F7A8B"},       // another device's code
      {"80012345 - FFFF", "80012345 - FFFF"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    std::vector<std::string> lines;
    std::string bad;
    EXPECT_FALSE(ReadCodeLines(c.code, lines, bad));
    EXPECT_EQ(c.bad, bad);
    EXPECT_TRUE(lines.empty());
  }
}

}  // namespace
