/*
 * Runs LooksLikeRomType over short byte strings and expects 1, 2 or 0, where 0 means that neither
 * layout is recognised.
 */
#include "codelist/list_kind.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support/list_bytes.h"

namespace {

using namespace std::string_literals;

TEST(LooksLikeRomType, TellsTheLayoutsByTheirFirstBytes) {
  const std::string& new_game = kNewGame;
  struct Case {
    // Built with the s suffix where zeros occur, since a plain literal would end at its first:
    // "\0"s is one byte, not none.
    std::string first;
    int rom_type;
  };
  // clang-format off
  const Case cases[] = {
      {new_game, 1},
      {new_game + "Game\0" "00"s, 1},
      {new_game.substr(0, 18), 0},  // cut inside the record
      {"--- New Game ---\0" "01"s, 0},
      {"\0\0"s, 2},
      {"\0\0\0\x01" "Game\0\0"s, 2},
      {"\0\x01\0\0"s, 0},  // more games than a list holds
      {"\0"s, 0},
      {"", 0},
      {"\"Game\"\r\n", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(c.rom_type,
              LooksLikeRomType(reinterpret_cast<const uint8_t*>(c.first.data()), c.first.size()))
        << c.first;
  }
}

}  // namespace
