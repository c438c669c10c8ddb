#include "compiler/import/characters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every byte, against what it is: the blanks are exactly the four, and a
// byte beyond ASCII is neither a letter nor a digit nor changed by a case.
TEST(Characters, ClassifyAndChangeCaseOfEveryByte) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    SCOPED_TRACE(b);
    EXPECT_EQ(b == ' ' || b == '\t' || b == '\r' || b == '\n', IsBlank(c));
    EXPECT_EQ(b >= '0' && b <= '9', IsDigit(c));
    EXPECT_EQ(std::string("0123456789ABCDEFabcdef").find(c) != std::string::npos && b != 0,
              IsHexDigit(c));
    const bool upper = b >= 'A' && b <= 'Z', lower = b >= 'a' && b <= 'z';
    EXPECT_EQ(upper || lower, IsLetter(c));
    EXPECT_EQ(upper, IsUpper(c));
    EXPECT_EQ(lower, IsLower(c));
    EXPECT_EQ(lower ? b - 32 : b, static_cast<unsigned char>(Upper(c)));
    EXPECT_EQ(upper ? b + 32 : b, static_cast<unsigned char>(Lower(c)));
  }
}

TEST(Characters, TrimTakesLineEndsAsBlanks) {
  EXPECT_EQ("a \r\n b", Trim(" \t\r\na \r\n b\r\n"));
  EXPECT_EQ("", Trim("\r\n\t "));
  EXPECT_EQ("\xA0x\xA0", Trim(" \xA0x\xA0 "));  // a Latin-1 no-break space is no blank
  EXPECT_EQ("MIXED 9Z", UpperCase("mIxEd 9z"));
  EXPECT_EQ("mixed \xC9", LowerCase("MIXED \xC9"));
}

TEST(Characters, StartsWithNoCase) {
  EXPECT_TRUE(StartsWithNoCase("CHEAT0_desc", "cheat"));
  EXPECT_TRUE(StartsWithNoCase("abc", ""));
  EXPECT_FALSE(StartsWithNoCase("che", "cheat"));
  EXPECT_FALSE(StartsWithNoCase("cheap", "cheat"));
}

}  // namespace
