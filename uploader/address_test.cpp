#include "uploader/address.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadAddress, ReadsOneToEightHexDigits) {
  struct Case {
    const char* text;
    uint32_t want;
  };
  // clang-format off
  const Case kCases[] = {
      {"80070000", 0x80070000},   {"0x80070000", 0x80070000}, {"0X80070000", 0x80070000},
      {"  80070000", 0x80070000}, {"\t0x8007abcd", 0x8007ABCD}, {"8007ABCD", 0x8007ABCD},
      {"0", 0},                   {"0x0", 0},                 {"1", 1},
      {"ffffffff", 0xFFFFFFFF},   {"00000001", 1},            {"0x00000001", 1},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    // A start value that no row expects, so a call returning 0 without storing anything would
    // show.
    uint32_t address = 0x12345678;
    EXPECT_EQ(0, ReadAddress(c.text, &address));
    EXPECT_EQ(c.want, address);
  }
}

// Each of these once went out as some other address (strtoul's reading):
// "zz" as 0, "8OO7OOOO" (letters O) as 8, "100000000" as ffffffff.
TEST(ReadAddress, RefusesAnythingElse) {
  // clang-format off
  const char* const kCases[] = {
      "zz",        "8OO7OOOO",  "80070000zz", "8007 0000", "80070000 ", "",   " ",
      "0x",        "0xg",       "x10",        "0x0x10",    "0 x10",     "+1", "-1",
      "+80070000", "100000000", "000000001",  "0x100000000", "80070000\n",
  };
  // clang-format on
  for (const char* text : kCases) {
    SCOPED_TRACE(text);
    uint32_t address = 0x12345678;
    EXPECT_EQ(1, ReadAddress(text, &address));
    EXPECT_EQ(0x12345678u, address);
  }
}

}  // namespace
