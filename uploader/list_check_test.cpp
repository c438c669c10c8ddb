#include "uploader/list_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "codelist/gs200/format.h"
#include "test_support/list_bytes.h"
#include "uploader/test_lists.h"

namespace {

// The bytes a list check is given of a file: all of it up to the
// cartridge's size, else its start.
ListCheck Check(const std::string& file) {
  const size_t held =
      file.size() <= gs200::kMaxListSize ? file.size() : std::min(file.size(), kListSample);
  return CheckList_200(reinterpret_cast<const uint8_t*>(file.data()), held, file.size());
}

// clang-format off
const std::string kRomType1List = Gs199List(std::string("Fen Rally\x00" "00", 12));
// clang-format on

const char kText[] =
    "\"Fen Rally\"\r\n"
    "\"Max Cash\"\r\n"
    "800A1234 03E7\r\n"
    ".end\r\n";

TEST(CheckList_200, TakesAWholeListWithinTheCartridge) {
  const std::string kCases[] = {
      ListOfSize(4),  // no games: the count 0 and the end of the file
      std::string("\x00\x00\x00\x00G\x00\x00\x00", 8),  // count 0, ended by an empty name
      OneGameList(),
      EveryByteList(),
      ListOfSize(gs200::kMaxListSize),  // just fits
  };
  for (const std::string& file : kCases) {
    SCOPED_TRACE(file.size());
    const ListCheck check = Check(file);
    EXPECT_EQ(ListFound::kWhole, check.found) << (check.what ? check.what : "");
  }
}

TEST(CheckList_200, TellsWhatAFileIsInstead) {
  struct Case {
    const char* name;
    std::string file;
    ListFound found;
    uint64_t offset;  // kDamaged
  };
  std::string big_text;
  while (big_text.size() <= 70000) big_text += kText;
  const std::string cut = EveryByteList().substr(0, EveryByteList().size() - 1);
  // clang-format off
  const Case kCases[] = {
      {"text", kText, ListFound::kText, 0},
      {"text, larger than the cartridge", big_text, ListFound::kText, 0},
      {"text in UTF-8 with a Ctrl-Z", "\"F\xc3\xa9n Rally\"\r\n.end\r\n\x1a", ListFound::kText, 0},
      {"ROM type 1", kRomType1List, ListFound::kRomType1, 0},
      {"ROM type 1, only its first record", kNewGame,
       ListFound::kRomType1, 0},
      {"one byte over", ListOfSize(gs200::kMaxListSize + 1), ListFound::kTooLarge, 0},
      {"65537 bytes of zeros", std::string(65537, '\0'), ListFound::kTooLarge, 0},
      {"header cut", std::string("\x00\x00\x01", 3), ListFound::kDamaged, 0},
      {"cut in a code line", cut, ListFound::kDamaged, cut.size() - 5},
      {"a game fewer than counted", std::string("\x00\x00\x00\x02G\x00\x00", 7),
       ListFound::kDamaged, 7},
      {"a byte after the last game", OneGameList() + "x", ListFound::kDamaged, 7},
      {"a game more than counted", OneGameList() + std::string("H\x00\x00", 3),
       ListFound::kDamaged, 7},
      {"bytes after the empty name", std::string("\x00\x00\x00\x00\x00\x00", 6),
       ListFound::kDamaged, 5},
      // Printable, but without a quote mark: not taken for a text list.
      {"printable bytes", "800A1234 03E7\r\n", ListFound::kDamaged, 4},
      {"text with a NUL", std::string("\"Fen\"\x00\r\n", 8), ListFound::kDamaged, 7},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const ListCheck check = Check(c.file);
    EXPECT_EQ(c.found, check.found);
    if (c.found == ListFound::kDamaged) {
      EXPECT_EQ(c.offset, check.offset);
      ASSERT_NE(nullptr, check.what);
    }
  }
}

// Every cut of a whole list is damage, none is taken for a whole list.
TEST(CheckList_200, FindsEveryCutOfAList) {
  const std::string list = EveryByteList();
  for (size_t size = 1; size < list.size(); ++size) {
    SCOPED_TRACE(size);
    EXPECT_EQ(ListFound::kDamaged, Check(list.substr(0, size)).found);
  }
}

}  // namespace
