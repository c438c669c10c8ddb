/*
 * Compares MakeUpper with the "%02X" of snprintf for all 256 byte values.
 */
#include "compiler/line/hex_pair.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(MakeUpper, WritesTwoUpperCaseDigitsOfEveryByteAndNothingElse) {
  for (int ch = 0; ch < 256; ++ch) {
    char want[5];
    std::snprintf(want, sizeof want, "%02X--", ch);
    // The last two dashes must survive: a third character or a NUL would change the string.
    char got[] = "----";
    MakeUpper(got, static_cast<uint8_t>(ch));
    EXPECT_EQ(std::string(want), std::string(got));
  }
}

}  // namespace
