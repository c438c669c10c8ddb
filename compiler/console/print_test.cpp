/*
 * Checks that one Print call writes mixed kinds of parts in order with nothing added between them.
 */
#include "compiler/console/print.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

TEST(Print, WritesTextsCharactersAndNumbersInARow) {
  std::string out;
  const Console console(out);
  const std::string name = "list.txt";
  const uint8_t type = 0xD0;
  Print(console, "Line ", uint64_t{12}, ' ', name, std::string_view(" of ", 4), size_t{0}, "\n");
  // `type` is widened to print as 208; masked, 0xD0 becomes 0x50, the character P.
  Print(console, std::numeric_limits<uint64_t>::max(), ' ', -7, ' ', unsigned{type}, ' ',
        static_cast<char>(type & 0x7F));
  EXPECT_EQ("Line 12 list.txt of 0\n18446744073709551615 -7 208 P", out);
}

}  // namespace
