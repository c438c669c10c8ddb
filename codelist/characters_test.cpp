#include "codelist/characters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Every byte, against what it is: a byte beyond ASCII is neither a letter
// nor a digit nor changed by a case.
TEST(Characters, ClassifyAndChangeCaseOfEveryByte) {
  const std::string hex = "0123456789abcdef";
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    SCOPED_TRACE(b);
    EXPECT_EQ(b == ' ' || b == '\t', IsBlank(c));
    EXPECT_EQ(b == ' ' || b == '\t' || b == '\r' || b == '\n', IsBlankOrLineEnd(c));
    EXPECT_EQ(b < 0x20 || b == 0x7F, IsControl(c));
    EXPECT_EQ(b >= '0' && b <= '9', IsDigit(c));
    const bool upper = b >= 'A' && b <= 'Z', lower = b >= 'a' && b <= 'z';
    EXPECT_EQ(upper || lower, IsLetter(c));
    EXPECT_EQ(upper || lower || IsDigit(c), IsLetterOrDigit(c));
    EXPECT_EQ(upper, IsUpper(c));
    EXPECT_EQ(lower, IsLower(c));
    EXPECT_EQ(lower ? b - 32 : b, static_cast<unsigned char>(Upper(c)));
    EXPECT_EQ(upper ? b + 32 : b, static_cast<unsigned char>(Lower(c)));
    const size_t digit =
        b == 0 ? std::string::npos : hex.find(static_cast<char>(upper ? b + 32 : b));
    EXPECT_EQ(digit == std::string::npos ? -1 : static_cast<int>(digit), HexValue(c));
    EXPECT_EQ(digit != std::string::npos, IsHexDigit(c));
    EXPECT_EQ("0123456789ABCDEF"[b % 16], HexDigit(static_cast<unsigned>(b)));
    EXPECT_EQ(b >= 0x80 && b <= 0xBF, IsUtf8Continuation(c));
  }
}

TEST(Characters, TrimTakesLineEndsAsBlanks) {
  EXPECT_EQ("a \r\n b", Trim(" \t\r\na \r\n b\r\n"));
  EXPECT_EQ("", Trim("\r\n\t "));
  EXPECT_EQ("\xA0x\xA0", Trim(" \xA0x\xA0 "));  // a Latin-1 no-break space is no blank
  EXPECT_EQ("MIXED 9Z", UpperCase("mIxEd 9z"));
  EXPECT_EQ("mixed \xC9", LowerCase("MIXED \xC9"));
}

TEST(Characters, ComparisonsWithoutRegardToCase) {
  EXPECT_TRUE(StartsWithNoCase("CHEAT0_desc", "cheat"));
  EXPECT_TRUE(StartsWithNoCase("abc", ""));
  EXPECT_FALSE(StartsWithNoCase("che", "cheat"));
  EXPECT_FALSE(StartsWithNoCase("cheap", "cheat"));
  EXPECT_TRUE(EqualsNoCase("Off", "oFF"));
  EXPECT_FALSE(EqualsNoCase("Off", "Offf"));
  EXPECT_FALSE(EqualsNoCase("\xC9", "\xE9"));  // only ASCII letters have two cases
  EXPECT_FALSE(EqualsNoCase("@", "`"));        // bytes 0x20 apart that are no letters
  EXPECT_TRUE(EndsWithNoCase("list.CHT", "cht"));
  EXPECT_FALSE(EndsWithNoCase("ht", "cht"));
  EXPECT_EQ(4u, FindNoCase("the MASTER code", "master"));
  EXPECT_EQ(std::string_view::npos, FindNoCase("the MASTER code", "master", 5));
  EXPECT_EQ(3u, FindNoCase("abc", "", 3));
  EXPECT_EQ(std::string_view::npos, FindNoCase("ab", "abc"));
}

// FindNoCase looks at eight bytes at a time for the word's first letter:
// it finds what a look at every place finds, over texts of the letter in
// both cases, bytes 0x20 apart from it that are no letters, and words cut
// at every length.
TEST(Characters, FindNoCaseFindsWhatEveryPlaceLookedAtFinds) {
  const char kBytes[] = {'m', 'M', 'a', 'S', ' ', '\xCD', '\xED', 'e', '-', '\r'};
  const char* const kWords[] = {"m", "Ma", "mas", "master", "MASTER CODE", "-e", "\xEDm", "SS"};
  uint32_t seed = 99;
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    for (int length = n % 29; length > 0; --length) {
      seed = seed * 1103515245u + 12345u;
      text += kBytes[(seed >> 16) % sizeof kBytes];
    }
    const std::string_view word = kWords[n % 8];
    const size_t from = static_cast<size_t>(n / 8) % 5;
    size_t want = std::string_view::npos;
    for (size_t at = from; at + word.size() <= text.size(); ++at) {
      if (EqualsNoCase(std::string_view(text).substr(at, word.size()), word)) {
        want = at;
        break;
      }
    }
    ASSERT_EQ(want, FindNoCase(text, word, from)) << text << " / " << word << " from " << from;
  }
}

TEST(Characters, Utf8SequenceDecodesOnlyWellFormedSequences) {
  const struct {
    std::string bytes;
    size_t length;  // 0: no valid sequence
    uint32_t code_point;
  } kCases[] = {
      {"A", 1, 'A'},
      {std::string(1, '\0'), 1, 0},
      {"\xC3\xA9x", 2, 0xE9},
      {"\xE2\x82\xAC", 3, 0x20AC},
      {"\xF0\x9F\x98\x80", 4, 0x1F600},
      {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
      {"\xF4\x90\x80\x80", 0, 0},  // beyond U+10FFFF
      {"\xC0\xAF", 0, 0},          // overlong
      {"\xE0\x9F\xBF", 0, 0},      // overlong
      {"\xED\xA0\x80", 0, 0},      // a surrogate
      {"\x80", 0, 0},              // a stray continuation
      {"\xC3", 0, 0},              // cut short
      {"\xE2\x82\x41", 0, 0},      // a continuation missing
      {"\xF8\x88\x80\x80\x80", 0, 0},
      {"", 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.bytes);
    uint32_t code_point = 0;
    EXPECT_EQ(c.length, Utf8Sequence(c.bytes, code_point));
    if (c.length != 0) {
      EXPECT_EQ(c.code_point, code_point);
    }
  }
  EXPECT_TRUE(IsUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
  EXPECT_TRUE(IsUtf8(""));
  EXPECT_FALSE(IsUtf8("Caf\xC3\xA9 \xE9"));
  EXPECT_FALSE(IsUtf8("ok\xC3"));
}

}  // namespace
