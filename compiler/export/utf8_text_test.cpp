#include "compiler/export/utf8_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "codelist/characters.h"

namespace {

TEST(ToUtf8, KeepsUtf8AndReadsAnythingElseAsLatin1) {
  const struct {
    const char* bytes;
    const char* want;
  } kCases[] = {
      {"Max Money", "Max Money"},
      {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 \xE2\x82\xAC"},  // UTF-8 as it is
      {"Caf\xE9", "Caf\xC3\xA9"},                                // Latin-1
      {"\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},              // mixed: all Latin-1
      {"\xC0\x80", "\xC3\x80\xC2\x80"},                          // overlong form
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // a surrogate
      {"A\xC3", "A\xC3\x83"},                                    // cut short
      {"\x80", "\xC2\x80"},                                      // stray continuation
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(c.want, ToUtf8(c.bytes, '_'));
  }
}

TEST(ToUtf8, MakesEachControlCharacterTheOneGiven) {
  EXPECT_EQ("a b  c d", ToUtf8(std::string("a\nb\r\tc\x7F"
                                           "d"),
                               ' '));
  EXPECT_EQ("_x_", ToUtf8(std::string("\0x\x1F", 3), '_'));
}

}  // namespace

// The plain form: every byte looked at, with no shortcut for printable
// ASCII text.
std::string PlainUtf8(const std::string& bytes, char control) {
  const bool utf8 = IsUtf8(bytes);
  std::string text;
  for (char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (IsControl(ch)) {
      text += control;
    } else if (c < 0x80 || utf8) {
      text += ch;
    } else {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

TEST(ToUtf8, GivesWhatTheByteByByteFormGives) {
  const char kBytes[] = {'a', ' ', '~', '\x1F', '\x7F', '\x80', '\xC3', '\xA9', '\xE2', '\0'};
  uint32_t seed = 12345;
  for (int n = 0; n < 20000; ++n) {
    std::string bytes;
    for (int length = n % 9; length > 0; --length) {
      seed = seed * 1103515245u + 12345u;
      // printable bytes most of the time, so that many texts take the shortcut
      bytes += kBytes[(seed >> 16) % 16 < 12 ? (seed >> 20) % 3 : (seed >> 20) % sizeof kBytes];
    }
    SCOPED_TRACE(bytes);
    ASSERT_EQ(PlainUtf8(bytes, '_'), ToUtf8(bytes, '_'));
  }
}
