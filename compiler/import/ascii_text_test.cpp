#include "compiler/import/ascii_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct TextCase {
  std::string in;
  std::string want;
};

TEST(FoldToAscii, TurnsAccentsIntoPlainLettersAndDropsTheRest) {
  // clang-format off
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
      // Plain spellings: superscript and subscript digits, fractions,
      // ligatures; in UTF-8 and, where Latin-1 has them, in Latin-1.
      {"Damage x\xC2\xB2 H\xE2\x82\x82O \xE2\x81\xB9", "Damage x2 H2O 9"},
      {"Speed \xC2\xBD, 2\xC2\xBE, 1\xE2\x85\x93 Lap", "Speed 1/2, 2 3/4, 1 1/3 Lap"},
      {"Speed \xBD x\xB3", "Speed 1/2 x3"},
      {"\xEF\xAC\x81nal \xE1\xBA\x9E \xC7\xBD", "final SS ae"},
  };
  // clang-format on
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.want, FoldToAscii(c.in));
  }
}

// UTF-8 read one byte a character and saved again as UTF-8.
TEST(FoldToAscii, PutsBackLettersOfUtf8ReadAsSingleBytes) {
  // clang-format off
  const TextCase kCases[] = {
      {"Unzerst\xC3\x83\xC2\xB6rbar", "Unzerstorbar"},              // once
      {"Unzerst\xC3\x83\xC2\x83\xC3\x82\xC2\xB6rbar", "Unzerstorbar"},  // twice
      {"Gro\xC3\x83\xC5\xB8" "e", "Grosse"},  // read as code page 1252: 0x9F
      {"Don\xC3\xA2\xE2\x82\xAC\xE2\x84\xA2t", "Dont"},  // a sign, then dropped
      {"Unzerst\xC3\xB6rbar \xC3\x83\xC2\xB6", "Unzerstorbar o"},  // right and wrong
      {"Caf\xE9 \xC3\xA9", "Cafe e"},  // not UTF-8: every byte Latin-1, then put back
      {"\xC3\x83 \xC2\xB6 \xC3\x83\xC2\x41", "A  AAA"},  // no sequence: as they are
  };
  // clang-format on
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
    // clang-format off
  } kCases[] = {
      {"Infinite Health", 30, "Infinite Health"},
      {"Infinite Health", 15, "Infinite Health"},
      {"Infinite Health", 14, "Infinite"},
      {"Infinite Health", 9, "Infinite"},   // the blank right after the cut
      {"Infinite Health", 7, "Infinit"},    // one long word is cut where it must
      {"Max Money - Stage 2", 14, "Max Money"},  // no dash left at the end
      {"---- ----", 6, "----"},
      // No dangling word at the end, however many.
      {"Have Every Weapon In The Whole Game", 25, "Have Every Weapon"},
      {"Inf Health And Ammo For Everyone", 30, "Inf Health And Ammo"},
      {"Press L1 & L2 & Circle", 15, "Press L1 & L2"},
      {"Have All Weapons With A Bonus", 20, "Have All Weapons"},
      {"The Of And The Game", 10, "The"},  // a word is left
      {"Rock And Roll Racing", 30, "Rock And Roll Racing"},  // not cut: kept
      // No group left open: dropped, or closed when it is all there is.
      {"Inf Health (Hold L1 And Press Select)", 30, "Inf Health"},
      {"Inf Health [Hold L1 (Press) Now]", 30, "Inf Health"},
      {"(Hold L1 And Press Select Now)", 20, "(Hold L1 And Press)"},
      // A menu path's "\\" is a place to cut.
      {"Stage 1\\Boss\\Infinite Health", 13, "Stage 1\\Boss"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.in) + " " + std::to_string(c.width));
    EXPECT_EQ(c.want, CutAtWord(c.in, c.width));
  }
}

// The cut as it reads: each rule a copy of the text, the groups left open
// kept as a stack of where they begin.
size_t ModelOpenGroup(const std::string& text) {
  std::vector<size_t> open;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(' || text[i] == '[') {
      open.push_back(i);
    } else if ((text[i] == ')' || text[i] == ']') && !open.empty()) {
      open.pop_back();
    }
  }
  return open.empty() ? std::string::npos : open.front();
}

bool ModelLoose(char c) {
  return c == ' ' || c == '-' || c == ',' || c == ':' || c == ';' || c == '\\';
}

std::string ModelTidy(std::string text, size_t width) {
  const auto dangling = [](std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* d :
         {"the", "of", "and", "a", "an", "to", "in", "on", "for", "with", "or", "&"})
      if (word == d) return true;
    return false;
  };
  for (bool changed = true; changed;) {
    const size_t size = text.size();
    while (!text.empty() && ModelLoose(text.back())) text.pop_back();
    const size_t open = ModelOpenGroup(text);
    if (open != std::string::npos && open > 0) {
      text.resize(open);
    } else if (open == 0) {
      while (text.size() + 1 > width) {
        const size_t blank = text.find_last_of(" \\");
        if (blank == std::string::npos || blank == 0) break;
        text.resize(blank);
        while (ModelLoose(text.back())) text.pop_back();
      }
      if (text.size() + 1 <= width && text.size() > 1) text += ')';
      if (ModelOpenGroup(text) == 0) text.clear();
      return text;
    }
    while (!text.empty() && ModelLoose(text.back())) text.pop_back();
    const size_t blank = text.find_last_of(" \\");
    if (blank != std::string::npos && blank > 0 && dangling(text.substr(blank + 1))) {
      text.resize(blank);
    }
    changed = text.size() != size;
  }
  return text;
}

std::string ModelCut(const std::string& text, size_t width) {
  if (text.size() <= width) return text;
  const auto place_to_cut = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\\';
  };
  size_t cut = width;
  if (!place_to_cut(text[width])) {
    size_t place = width;
    while (place > 0 && !place_to_cut(text[place - 1])) --place;
    if (place > 1) cut = place - 1;
  }
  const std::string out = text.substr(0, cut);
  const std::string tidy = ModelTidy(out, width);
  if (!tidy.empty()) return tidy;
  const size_t first = out.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return out.substr(first, out.find_last_not_of(" \t\r\n") - first + 1);
}

TEST(CutAtWord, AgreesWithTheRulesCopyByCopy) {
  // Words and the characters that the rules look at, groups nested and
  // left open among them.
  const char* const kPieces[] = {"Inf", "Health", "The", "of", "AND", "a", "&", "x2",
                                 " ",   " ",      "  ",  "\t", "-",   ",", ":", ";",
                                 "\\",  "(",      "(",   ")",  "[",   "]"};
  uint32_t seed = 7;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
  // One cutter for all, as for the options of one code: texts that keep
  // the words of the one before up to some place, at the same width or not.
  WordCutter cutter;
  std::string text;
  size_t width = 1;
  for (int n = 0; n < 100000; ++n) {
    text.resize(next() % 2 ? next() % (text.size() + 1) : 0);
    if (next() % 4 == 0) width = 1 + next() % 32;
    const size_t pieces = next() % 16;
    for (size_t k = 0; k < pieces; ++k)
      text += kPieces[next() % (sizeof kPieces / sizeof *kPieces)];
    SCOPED_TRACE("\"" + text + "\" " + std::to_string(width));
    std::string appended = "Left Out ";
    AppendCutAtWord(appended, text, width);
    const std::string model = ModelCut(text, width);
    ASSERT_EQ(model, CutAtWord(text, width));
    ASSERT_EQ("Left Out " + model, appended);
    ASSERT_EQ(model, cutter.Cut(text, width));
  }
}

TEST(FitGameName, WritesTheNameAsCollectorsDo) {
  const struct {
    const char* in;
    size_t width;
    const char* want;
  } kCases[] = {
      {"Demo Quest (USA)", 30, "Demo Quest (USA)"},  // fits: kept whole
      {"Demo Quest (USA, Europe) (Disc 2)", 30, "Demo Quest (USA, Europe)"},
      // A device's tag, a year, a maker, languages and dump tags go even
      // when the name fits; brackets of the title stay.
      {"Demo Quest (USA) (Some Device) [!]", 30, "Demo Quest (USA)"},
      {"Demo Quest (1999) (Made-Up Soft) (En,Fr,De) [b] [a1]", 30, "Demo Quest"},
      {"Demo Quest [sai] (Some Device)", 30, "Demo Quest [sai]"},
      {"Demo Quest Chronicles (USA) [Director Cut]", 30, "Demo Quest Chronicles (USA)"},
      {"Demo Quest Chronicles (USA) (En,Fr,De) [b]", 26, "Demo Quest Chronicles"},
      // A long name loses its subtitle first, its region staying.
      {"Demo Quest - The Long Journey Home (USA)", 30, "Demo Quest (USA)"},
      {"Demo Quest: The Long Journey Home [sai]", 30, "Demo Quest [sai]"},
      {"Demo Quest - The Long Journey", 30, "Demo Quest - The Long Journey"},
      // Cut at a word, on no dangling word, no group left open.
      {"The Legend Of The Demo Quest Of The Lost Stars", 30, "The Legend Of The Demo Quest"},
      {"Demo Quest Big Adventure (Disc 1)", 30, "Demo Quest Big Adventure"},
      {"(Demo) [Quest] (A Very Long Group Of Words)", 30, "[Quest]"},
      // A name of one group only keeps it, cut at a word and closed.
      {"(A Very Long Group Of Words Indeed)", 30, "(A Very Long Group Of Words)"},
      {"Pinball \"Deluxe\"", 30, "Pinball Deluxe"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.want, FitGameName(c.in, c.width));
  }
}

}  // namespace
