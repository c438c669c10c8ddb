#include "compiler/line/hex_pair.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {

struct PairCase {
  uint8_t byte;
  const char* want;
};
const PairCase kPairs[] = {{0x00, "00"}, {0x0A, "0A"}, {0x9F, "9F"}, {0xFF, "FF"}, {0x3C, "3C"}};

TEST(MakeUpper, WritesTwoUpperCaseDigits) {
  for (const PairCase& c : kPairs) {
    SCOPED_TRACE(c.want);
    std::ostringstream out;
    MakeUpper(out, c.byte);
    EXPECT_EQ(c.want, out.str());
  }
}

TEST(MakeUpper, TheTableHoldsTheDigitsOfEveryByte) {
  for (int ch = 0; ch < 256; ++ch) {
    char want[3];
    std::snprintf(want, sizeof want, "%02X", ch);
    EXPECT_EQ(std::string(want), std::string(kHexPairs.pair[ch], 2));
  }
}

}  // namespace
