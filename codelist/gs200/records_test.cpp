// The GS 2.00 layout: the writer's records as the reader reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codelist/gs200/format.h"
#include "codelist/gs200/reader.h"
#include "codelist/gs200/writer.h"
#include "test_support/record_log.h"

namespace {

using namespace std::string_literals;

std::string Read(const std::string& list, ListDamage& damage) {
  return ReadLogged(list, ReadList_200, damage);
}

// The on code with one line stores 0x80 + 1 = 0x81, the off code with two lines plain 0x02. Token
// bytes such as 0xFF pass through the writer as they are.
TEST(Gs200Records, TheWriterLaysOutEachRecord) {
  Gs200Writer writer;
  const std::vector<LoggedGame> games = {
      {"Demo",
       {},
       {{"\xFF\xFA", false, {{0x80012345, 0xFFFF}}},
        {"Max", true, {{0x80023456, 0x0063}, {0x80023458, 0x0063}}}}},
      {"Quiz", {}, {}},
  };
  // clang-format off
  EXPECT_EQ("\0\0\0\x02"                                       // two games
            "Demo\0\x02"                                       // name, two codes
            "\xFF\xFA\0\x81" "\x80\x01\x23\x45\xFF\xFF"        // on, one line
            "Max\0\x02" "\x80\x02\x34\x56\x00\x63"             // off, two lines
            "\x80\x02\x34\x58\x00\x63"
            "Quiz\0\0"s,                                       // no codes
            WriteList(writer, games));
  // clang-format on
}

TEST(Gs200Records, TheReaderGivesBackWhatTheWriterWrote) {
  // The fullest codes of both kinds: 127 on lines store 0xFF, 128 off lines store 0x80, which the
  // reader still takes as off because only bytes above kOnBit mean on.
  std::vector<LoggedLine> most_on(gs200::kMaxOnLines, LoggedLine{0x12345678, 0x9ABC});
  std::vector<LoggedLine> most_off(gs200::kMaxOffLines, LoggedLine{0xFEDCBA98, 0x7654});
  // The code without lines is off: stored as on, its byte 0x80 would read back as 128 off lines.
  std::vector<LoggedGame> games = {
      {"A", {}, {{"On", false, most_on}, {"Off", true, most_off}, {"", true, {}}}},
      {"B", {}, {}},
  };
  // With these the list has 302 games, 0x0000012E in the header, so the count needs more than its
  // lowest byte.
  for (int i = 0; i < 300; ++i) games.push_back({"G" + std::to_string(i), {}, {}});
  Gs200Writer writer;
  ListDamage damage;
  EXPECT_EQ(RecordLog::Of(games, /*master_codes=*/false), Read(WriteList(writer, games), damage));
  EXPECT_EQ(nullptr, damage.what);
}

}  // namespace
