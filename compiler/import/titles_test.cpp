/*
 * Reads titles and serials with ReadGameTitle and compares key, region and disc with a table, then
 * passes pairs of such results to SameGame.
 */
#include "compiler/import/titles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ReadGameTitle, ReadsTheKeyTheRegionAndTheDisc) {
  // "(Ultimate)" gives no region: U matches an abbreviation, but none starts at the l after it,
  // which drops the whole group. "(Europe, USA)" gives "UE" because the region table sets the
  // order, not the title.
  const struct {
    const char* title;
    const char* serial;
    const char* key;
    const char* region;
    int disc;
  } kCases[] = {
      {"Demo Quest (USA)", "", "demoquest", "U", 0},
      {"Demo Quest - The Long Road (Europe) [!]", "", "demoquestthelongroad", "E", 0},
      {"DEMO QUEST (Disc 2) (1999) (Made Up)", "SLES-01234", "demoquest", "E", 2},
      {"Demo Quest (Europe, USA)", "", "demoquest", "UE", 0},
      // The abbreviations that the list's names carry read back the same.
      {"Demo Quest (UE)", "", "demoquest", "UE", 0},
      {"Demo Quest (Uk)", "", "demoquest", "Uk", 0},
      {"Demo Quest (UK)", "", "demoquest", "Uk", 0},
      {"Demo Quest (Japan)", "SLUS-00001", "demoquest", "J", 0},  // the group first
      {"Demo Quest", "SCPS-10001", "demoquest", "J", 0},
      {"Demo Quest (Rev 1) (En,Fr)", "", "demoquest", "", 0},
      {"Demo Quest (Ultimate)", "", "demoquest", "", 0},
      {"!!!", "", "!!!", "", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    const GameTitle read = ReadGameTitle(c.title, c.serial);
    EXPECT_EQ(c.key, read.key);
    EXPECT_EQ(c.region, read.region);
    EXPECT_EQ(c.disc, read.disc);
  }
}

TEST(SameGame, MatchesARegionWithTheSameRegionOrNone) {
  const GameTitle usa = ReadGameTitle("Demo Quest (USA)");
  // Case and the exclamation mark do not reach the key, and the second title's empty region
  // matches U.
  EXPECT_TRUE(SameGame(usa, ReadGameTitle("demo quest! (Disc 2)")));
  EXPECT_TRUE(SameGame(usa, ReadGameTitle("Demo Quest", "SLUS-01235")));
  EXPECT_FALSE(SameGame(usa, ReadGameTitle("Demo Quest (Europe)")));
  // The digit 2 outside parentheses joins the key, so "demoquest2" differs from "demoquest"
  // although the regions agree.
  EXPECT_FALSE(SameGame(usa, ReadGameTitle("Demo Quest 2 (USA)")));
}

}  // namespace
