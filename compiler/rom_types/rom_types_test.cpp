/*
 * Checks the ROM type table through its lookup and usage texts, then compiles one small list in
 * memory for each converted row and hands the bytes to that same row's reader.
 */
#include "compiler/rom_types/rom_types.h"

#include <gtest/gtest.h>

#include <string>

#include "codelist/byte_input.h"
#include "compiler/line/line_reader.h"
#include "compiler/rom_types/rom_type_run.h"

namespace {

TEST(RomTypes, EachNumberIsFoundAndNamedInTheUsage) {
  EXPECT_EQ(
      "  Rom Types:  1 - GS 1.99 and Lower\n"
      "              2 - GS 2.00 and Higher\n"
      "              3 - Caetla\n",
      RomTypeUsage());
  EXPECT_EQ("1,2 or 3", RomTypeNumbers());
  for (size_t i = 0; i < kRomTypeCount; ++i) {
    // Comparing addresses also catches two rows that share a number, since one lookup cannot
    // return both.
    EXPECT_EQ(&kRomTypes[i], FindRomType(kRomTypes[i].number));
  }
  // The character '1' is 49 in ASCII, so a digit not yet reduced by "0" must find no row.
  for (int number : {0, 4, -1, int{'1'}}) EXPECT_EQ(nullptr, FindRomType(number)) << number;
}

// A row's writer, reader and limit belong together: what its compile
// writes, its reader reads back whole, and within its limit.
TEST(RomTypes, EachRowReadsBackWhatItsCompileWrites) {
  const std::string text =
      "\"Rally Thunder\"\n\"Infinite Health\"\n80012345 FFFF\n\"Max Money\" .off\n"
      "80023456 0063\n.end\n";
  for (size_t i = 0; i < kRomTypeCount; ++i) {
    const RomTypeInfo& rom = kRomTypes[i];
    // An unconverted row has a null reader, so calling it would crash.
    if (!rom.Converted()) continue;
    SCOPED_TRACE(rom.number);
    LineReader in;
    in.OpenBytes(text.data(), text.size());
    const CompiledList list = CompileText(in, /*case_sensitive=*/false, rom);
    ASSERT_TRUE(list.Whole(rom.limit));
    EXPECT_EQ(list.result.size, list.bytes.size());
    ByteInput bytes;
    bytes.OpenBytes(reinterpret_cast<const uint8_t*>(list.bytes.data()), list.bytes.size());
    SkipVisitor records;
    // A null what means that the reader met no damage.
    EXPECT_EQ(nullptr, rom.read(bytes, records).what);
  }
}

}  // namespace
