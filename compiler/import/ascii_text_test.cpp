#include "compiler/import/ascii_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
  std::string in;
  std::string want;
};

TEST(FoldToAscii, TurnsAccentsIntoPlainLettersAndDropsTheRest) {
  const TextCase kCases[] = {
      {"Caf\xC3\xA9 Cr\xC3\xA8me", "Cafe Creme"},          // UTF-8
      {"Caf\xE9 Cr\xE8me", "Cafe Creme"},                  // Latin-1
      {"Stra\xC3\x9F" "e \xC3\x86on \xC5\x92uvre", "Strasse AEon OEuvre"},
      {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "Lodz"},             // beyond Latin-1
      {"\xEF\xBB\xBFTrophy\xE2\x84\xA2 \xE2\x98\x85", "Trophy "},  // mark, signs
      {"2\xD7" "3 \xF7 x", "23  x"},                       // Latin-1 signs
      {"\xE9\xC3 \xC3\xA9", "eA e"},  // not UTF-8 as a whole: every byte Latin-1
      {"\xC0\xAF", "A"},            // an overlong form is not UTF-8
      {"\xED\xA0\x80", "i"},        // nor a surrogate
      {"Tab\tCR\r\x1A\x7F", "Tab\tCR\r\x1A\x7F"},  // ASCII passes unchanged
  };
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.want, FoldToAscii(c.in));
  }
}

// UTF-8 read one byte a character and saved again as UTF-8.
TEST(FoldToAscii, PutsBackLettersOfUtf8ReadAsSingleBytes) {
  const TextCase kCases[] = {
      {"Unzerst\xC3\x83\xC2\xB6rbar", "Unzerstorbar"},              // once
      {"Unzerst\xC3\x83\xC2\x83\xC3\x82\xC2\xB6rbar", "Unzerstorbar"},  // twice
      {"Gro\xC3\x83\xC5\xB8" "e", "Grosse"},  // read as code page 1252: 0x9F
      {"Don\xC3\xA2\xE2\x82\xAC\xE2\x84\xA2t", "Dont"},  // a sign, then dropped
      {"Unzerst\xC3\xB6rbar \xC3\x83\xC2\xB6", "Unzerstorbar o"},  // right and wrong
      {"Caf\xE9 \xC3\xA9", "Cafe e"},  // not UTF-8: every byte Latin-1, then put back
      {"\xC3\x83 \xC2\xB6 \xC3\x83\xC2\x41", "A  AAA"},  // no sequence: as they are
  };
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.want, FoldToAscii(c.in));
  }
}

TEST(CleanText, DropsQuotesAndControlsAndRunsBlanksTogether) {
  EXPECT_EQ("Infinite Ammo x2", CleanText("  Infinite\t\"Ammo\"\x01\x1A\x7F   x2 \r\n"));
  EXPECT_EQ("", CleanText(" \"\" \t "));
}

TEST(CutAtWord, CutsAfterTheLastWholeWord) {
  const struct {
    const char* in;
    size_t width;
    const char* want;
  } kCases[] = {
      {"Infinite Health", 30, "Infinite Health"},
      {"Infinite Health", 15, "Infinite Health"},
      {"Infinite Health", 14, "Infinite"},
      {"Infinite Health", 9, "Infinite"},   // the blank right after the cut
      {"Infinite Health", 7, "Infinit"},    // one long word is cut where it must
      {"Max Money - Stage 2", 14, "Max Money"},  // no dash left at the end
      {"---- ----", 6, "----"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.in) + " " + std::to_string(c.width));
    EXPECT_EQ(c.want, CutAtWord(c.in, c.width));
  }
}

TEST(FitGameName, DropsTrailingGroupsThenCutsAtAWord) {
  const struct {
    const char* in;
    size_t width;
    const char* want;
  } kCases[] = {
      {"Demo Quest (USA)", 30, "Demo Quest (USA)"},   // fits: kept whole
      {"Demo Quest Chronicles (USA) [!]", 30, "Demo Quest Chronicles (USA)"},
      {"Demo Quest Chronicles (USA) (En,Fr,De) [b]", 26, "Demo Quest Chronicles"},
      {"Demo Quest - The Long Journey Home (USA)", 30, "Demo Quest - The Long Journey"},
      {"(Demo) [Quest] (A Very Long Group Of Words)", 30, "(Demo) [Quest]"},
      // A name of one group only keeps it, cut at a word.
      {"(A Very Long Group Of Words Indeed)", 30, "(A Very Long Group Of Words"},
      {"Pinball \"Deluxe\"", 30, "Pinball Deluxe"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.want, FitGameName(c.in, c.width));
  }
}

}  // namespace
