// The GS 1.99 layout: the writer's records as the reader reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codelist/gs199/format.h"
#include "codelist/gs199/reader.h"
#include "codelist/gs199/writer.h"
#include "test_support/list_bytes.h"
#include "test_support/record_log.h"

namespace {

using namespace std::string_literals;

std::string Read(const std::string& list, ListDamage& damage) {
  return ReadLogged(list, ReadList_199, damage);
}

TEST(Gs199Records, TheWriterLaysOutEachRecord) {
  Gs199Writer writer;
  const std::vector<LoggedGame> games = {
      {"Test", {{0xD0012345, 0x0001}}, {{"\xFF\xFE", true, {{0x80012345, 0xFFFF}}}}}};
  // clang-format off
  EXPECT_EQ(Gs199List("Test\0" "11"                            // 19: name, one code, one master line
                      "\0\0" "\x45\x23\x01\xD0\x01\x00\x00\x00"    // 26: padding, D0012345 0001
                      "\xFF\xFE\0" "10"                            // 36: description, one line, off
                      "\0\0\0" "\x45\x23\x01\x80\xFF\xFF\x00\x00"s),  // 41: padding, 80012345 FFFF
            WriteList(writer, games));
  // clang-format on
}

TEST(Gs199Records, TheReaderGivesBackWhatTheWriterWrote) {
  // Names and descriptions of 1 to 4 bytes put the code lines after each
  // length of padding; codes without lines are padded too.
  const std::vector<LoggedGame> games = {
      {"A", {}, {{"Ab", false, {{0x11111111, 0x2222}}}, {"", true, {}}}},
      {"Bbb", {{1, 2}, {3, 4}}, {{"Abc", true, {{0x80000000, 0}, {0xFFFFFFFF, 0xFFFF}}}}},
      {"Cccc", {{5, 6}}, {{"Abcd", false, {}}, {"\xF9\xFF", false, {{7, 8}}}}},
      {"D", {}, {}},
  };
  Gs199Writer writer;
  ListDamage damage;
  EXPECT_EQ(RecordLog::Of(games, /*master_codes=*/true), Read(WriteList(writer, games), damage));
  EXPECT_EQ(nullptr, damage.what);

  EXPECT_EQ("", Read(WriteList(writer, {}), damage));
  EXPECT_EQ(nullptr, damage.what);
}

TEST(Gs199Records, EachCodeLineStandsAtAPositionDivisibleByFour) {
  for (uint64_t x = 0; x < 8; ++x) {
    const uint64_t at = x + gs199::Padding(x);
    EXPECT_EQ(0u, at % 4) << x;
    EXPECT_LT(at - x, 4u) << x;
  }
}

}  // namespace
