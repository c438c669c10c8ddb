/*
 * Walks through all 256 values of a type byte and holds what FindCodeType returns against a table
 * written out here, so a type missing from the lookup fails just as one too many does. Versions
 * stand in the table as text and are compared through FirmwareName, which puts that function under
 * test as well.
 */
#include "compiler/import/code_types.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The table of the code-type documents, row by row: type, firmware, the
// other reading, width, address.
struct TypeRow {
  int type;
  const char* firmware;
  const char* other;
  unsigned width;
  bool address;
};
const TypeRow kRows[] = {
    {0x80, "all", "all", 16, true},  {0x30, "all", "all", 8, true},
    {0xD0, "2.2", "all", 16, true},  {0xD1, "2.2", "2.2", 16, true},
    {0xD2, "2.2", "2.2", 16, true},  {0xD3, "2.2", "2.2", 16, true},
    {0xE0, "2.2", "2.2", 8, true},   {0xE1, "2.2", "2.2", 8, true},
    {0xE2, "2.2", "2.2", 8, true},   {0xE3, "2.2", "2.2", 8, true},
    {0x10, "2.2", "2.2", 16, true},  {0x11, "2.2", "2.2", 16, true},
    {0x20, "2.2", "2.2", 8, true},   {0x21, "2.2", "2.2", 8, true},
    {0x50, "2.2", "2.41", 0, false}, {0xD4, "2.41", "2.41", 0, false},
    {0xD5, "2.41", "2.41", 0, false}, {0xD6, "2.41", "2.41", 0, false},
    {0xC0, "2.41", "2.41", 16, true}, {0xC1, "2.41", "all", 0, false},
    {0xC2, "2.41", "all", 0, false}, {0x00, "all", "all", 0, false},
};

TEST(FindCodeType, KnowsEveryTypeOfTheTableAndNoOther) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int type = 0; type < 256; ++type) {
    SCOPED_TRACE(type);
    const CodeType* found = FindCodeType(static_cast<uint8_t>(type));
    const TypeRow* row = nullptr;
    for (const TypeRow& r : kRows) {
      if (r.type == type) row = &r;
    }
    if (row == nullptr) {
      EXPECT_EQ(nullptr, found);  // 90, A7, F5, 51, 81, 82, 31, 32, 1F, C3 ... among them
      continue;
    }
    // An ASSERT, not an EXPECT: on null it leaves the test before the lines below read through the
    // pointer.
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(type, found->type);
    EXPECT_EQ(std::string(row->firmware), FirmwareName(found->firmware));
    EXPECT_EQ(std::string(row->other), FirmwareName(found->other_reading));
    EXPECT_EQ(row->width, found->width);
    EXPECT_EQ(row->address, found->has_address);
  }
}

}  // namespace
