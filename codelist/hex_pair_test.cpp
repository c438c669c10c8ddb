#include "codelist/hex_pair.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(MakeUpper, WritesTwoUpperCaseDigitsOfEveryByteAndNothingElse) {
  for (int ch = 0; ch < 256; ++ch) {
    char want[5];
    std::snprintf(want, sizeof want, "%02X--", ch);
    char got[] = "----";
    MakeUpper(got, static_cast<uint8_t>(ch));
    EXPECT_EQ(std::string(want), std::string(got));
  }
}

// The digits of a code line eight at a time, against the table of pairs:
// every value of each byte place, and random words.
TEST(HexDigits, GivesTheDigitsOfTheTableOfPairs) {
  std::mt19937 rng(11);
  std::vector<uint32_t> values;
  for (uint32_t b = 0; b < 256; ++b) {
    for (int shift = 0; shift < 32; shift += 8) values.push_back(b << shift);
  }
  for (int i = 0; i < 2000; ++i) values.push_back(static_cast<uint32_t>(rng()));
  for (uint32_t v : values) {
    char expected[8];
    for (int i = 0; i < 4; ++i)
      MakeUpper(expected + 2 * i, static_cast<uint8_t>(v >> (24 - 8 * i)));
    const uint64_t digits = HexDigits(v);
    char got[8];
    for (int i = 0; i < 8; ++i) got[i] = static_cast<char>(digits >> (8 * i));
    ASSERT_EQ(std::string(expected, 8), std::string(got, 8)) << std::hex << v;
  }
}

}  // namespace
