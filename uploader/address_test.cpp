#include "uploader/address.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadAddress, ReadsHexadecimalAsStrtoulDoes) {
  struct Case {
    const char* text;
    uint32_t want;
  };
  const Case kCases[] = {
      {"80070000", 0x80070000},  {"0x80070000", 0x80070000}, {"0X80070000", 0x80070000},
      {"  80070000", 0x80070000}, {"\t+80070000", 0x80070000}, {"8007abcd", 0x8007ABCD},
      {"8007ABCD", 0x8007ABCD},  {"80070000zz", 0x80070000}, {"8007 0000", 0x8007},
      {"zz", 0},                 {"", 0},                    {"0x", 0},
      {"0xg", 0},                {"x10", 0},                 {"- 5", 0},
      {"ffffffff", 0xFFFFFFFF},  {"100000000", 0xFFFFFFFF},  {"00000000080070000", 0x80070000},
      {"-1", 0xFFFFFFFF},        {"-2", 0xFFFFFFFE},         {"-100000000", 0xFFFFFFFF},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, ReadAddress(c.text));
  }
}

}  // namespace
