/*
 * A table of byte strings covers the choice between keeping UTF-8 and reading Latin-1, with one
 * case for each way of being malformed. A second test covers the control characters.
 */
#include "compiler/export/utf8_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ToUtf8, KeepsUtf8AndReadsAnythingElseAsLatin1) {
  const struct {
    const char* bytes;
    const char* want;
  } kCases[] = {
      {"Max Money", "Max Money"},
      {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 \xE2\x82\xAC"},  // UTF-8 as it is
      {"Caf\xE9", "Caf\xC3\xA9"},                                // Latin-1
      {"\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},               // mixed: all Latin-1
      {"\xC0\x80", "\xC3\x80\xC2\x80"},                           // overlong form
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},               // a surrogate
      {"A\xC3", "A\xC3\x83"},                                     // cut short
      {"\x80", "\xC2\x80"},                                       // stray continuation
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(c.want, ToUtf8(c.bytes, '_'));
  }
}

TEST(ToUtf8, MakesEachControlCharacterTheOneGiven) {
  // The literal is split after \x7F because the hex escape would otherwise take the "d" as another
  // digit.
  EXPECT_EQ("a b  c d", ToUtf8(std::string("a\nb\r\tc\x7F" "d"), ' '));
  // The length is given because the leading zero byte would end a C string at once.
  EXPECT_EQ("_x_", ToUtf8(std::string("\0x\x1F", 3), '_'));
}

}  // namespace
