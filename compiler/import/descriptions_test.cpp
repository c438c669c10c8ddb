/*
 * Pins down, mainly with tables of input and expected text, how an import names things: fitting
 * descriptions to a width, reducing menu paths, spotting master codes, spelling characters as
 * words, reading a disc's first line and recording a changed name. The tests share no state, so
 * they can run in any order. What matters is which descriptions are passed together: they count as
 * one game and compete for names, so adding one to a row can change what its neighbours should
 * get.
 */
#include "compiler/import/descriptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codelist/gs199/words.h"
#include "codelist/gs200/words.h"

namespace {

// Gives every description the same width, since FitDescriptions wants one width per description.
// The default of 30 is the limit that the expected names in the tables below are counted against.
std::vector<std::string> Fit(const std::vector<std::string>& descriptions, size_t width = 30) {
  return FitDescriptions(descriptions, std::vector<size_t>(descriptions.size(), width));
}

// The rows fix the order of the steps as well as their results. Closing up " - " comes early: it
// takes "Big Head Mode - Every Stage Now" from 31 characters to 29, and nothing else changes.
// Players go before "Unlimited": "Unlimited Health (Player 4) Player 1" falls from 36 to 24 with
// "(P4) P1", so "Unlimited" stays whole. Reordering the steps would break such rows even though
// the names still fit.
TEST(FitDescriptions, ShortensInTheCollectorsOrderUntilItFits) {
  const struct {
    const char* in;
    const char* want;
  } kCases[] = {
      {"Infinite Health", "Infinite Health"},  // fits: untouched, "Infinite" too
      {"Big Head Mode - Every Stage Now", "Big Head Mode-Every Stage Now"},
      {"Infinite Health For Player 1 In Every Level", "Inf Health For P1 In Every Lvl"},
      // Stops once it fits: "Number" stays.
      {"Unlimited Number Of Continues", "Unlimited Number Of Continues"},
      {"Unlimited Number Of Continues!!", "Unl Number Of Continues!!"},
      {"MAXIMUM MONEY AND MINIMUM TIME FOR ALL", "MAX MONEY AND MIN TIME FOR ALL"},
      // Whole words only: "Levels" and "Infinitely" are not shortened.
      {"Infinitely Many Levels Version 2", "Infinitely Many Levels V 2"},
      // Still too long: cut at a word.
      {"Have Every Single Weapon In The Whole Game", "Have Every Single Weapon"},
      // Players 1 to 4 as whole words, in the case they are written in.
      {"Infinite Health For PLAYER 2 Only", "Infinite Health For P2 Only"},
      {"infinite health for player 3 only", "infinite health for p3 only"},
      {"Unlimited Health For Player 5 Only", "Unl Health For Player 5 Only"},
      {"Unlimited Health For Player 12 Now", "Unl Health For Player 12 Now"},
      {"Unlimited Health Player 1Player 2", "Unl Health Player 1Player 2"},
      {"Unlimited Health (Player 4) Player 1", "Unlimited Health (P4) P1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    // Each description is fitted alone, so no other name can clash with it and only the shortening
    // and the cut at a word show in the result.
    EXPECT_EQ(std::vector<std::string>{c.want}, Fit({c.in}));
  }
}

// Here the descriptions of a row are fitted together, and a plain cut would often make them equal.
// In the dash row, "-Sheila" takes 7 of the 30 characters and leaves 23; "Have All Weapons And"
// would fit those, but a name does not break off at "And", so "Have All Weapons-Sheila" is
// expected. In the row on words of the end, "World" is shared, so the kept end grows to "First
// World" and "Second World".
TEST(FitDescriptions, KeepsApartWhatTheSourceKeptApart) {
  const struct {
    const char* why;
    // Matched by position: want[i] is the name for in[i], so the order of the results is checked
    // too.
    std::vector<std::string> in, want;
    // clang-format off
  } kCases[] = {
      {"a remark goes before the code's own words, but where it tells codes apart",
       {"Infinite Health And Ammo For Everyone (P1 - VS Mode)",
        "Infinite Health And Ammo For Everyone (P2 - VS Mode)",
        "Have Every Key In The Castle (Cheat Device Only)",
        "Time Stopped (Press L1 & L2 & Circle)"},
       {"Inf Health (P1-VS Mode)", "Inf Health (P2-VS Mode)", "Have Every Key In The Castle",
        "Time Stopped"}},
      {"the code's own words whole, the remark that tells them apart cut",
       {"Time Stopped (Press L1 & L2 & Circle)", "Time Stopped (Press R1 & R2 & Square)"},
       {"Time Stopped (Press L1 & L2)", "Time Stopped (Press R1 & R2)"}},
      {"a number of the code's own words is kept",
       {"Have Every Character Reach Level Up To 99", "Have Every Character Reach Level 50 Now"},
       {"Have Every Character Reach 99", "Have Every Character 50 Now"}},
      {"the text after the last dash",
       {"Have All Weapons And Items - Sheila", "Have All Weapons And Items - Marcus"},
       {"Have All Weapons-Sheila", "Have All Weapons-Marcus"}},
      {"the last word",
       {"Infinite Health For The Whole Team Sheila", "Infinite Health For The Whole Team Marcus",
        "Inf Health For The Whole Team"},
       {"Inf Health Sheila", "Inf Health Marcus", "Inf Health For The Whole Team"}},
      {"what nothing tells apart is numbered, the first keeping its name",
       {"Infinite Lives And Energy In The First Of All The Many Worlds Of The Game",
        "Infinite Lives And Energy In The Second Of All The Many Worlds Of The Game",
        "Infinite Lives And Energy In The Third Of All The Many Worlds Of The Game"},
       {"Inf Lives And Energy", "Inf Lives And Energy 2", "Inf Lives And Energy 3"}},
      {"as many words of the end as it takes",
       {"Infinite Lives And Energy In The First World", "Infinite Lives And Energy In The Second World",
        "Select The Level You Want: Value 7 Here", "Select The Level You Want: Value 8 Here"},
       {"Inf Lives First World", "Inf Lives Second World", "Select The Lvl You 7 Here",
        "Select The Lvl You 8 Here"}},
      {"the same description, in any case, keeps one name",
       {"Infinite Health For The Whole Team", "INFINITE HEALTH FOR THE WHOLE TEAM", "Moon Jump",
        "MOON JUMP"},
       {"Inf Health For The Whole Team", "Inf Health For The Whole Team", "Moon Jump", "MOON JUMP"}},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    std::vector<std::string> got = Fit(c.in);
    EXPECT_EQ(c.want, got);
    // Measures the names themselves, apart from the table, so an expected name typed too long
    // fails as well. The limit also covers an added number or a kept ending.
    for (const std::string& name : got) EXPECT_LE(name.size(), 30u) << name;
  }
}

// Groups are tried from the nearest one outwards, and only those that help are kept. "World
// 2\\Stage 2" is told apart by "Stage 2" alone, as the only other code there is the same path in
// capitals. "Stage 1" is shared by two worlds, so the world is added in front. "Codes (Gold)" has
// nothing left without its remark and its "Codes", so the group is written whole.
TEST(NameMenuPaths, KeepsTheCodesOwnWordsAndWhatOfTheGroupsTellsThemApart) {
  const struct {
    const char* why;
    // Each "\\" in these literals is one backslash. The last row thus has a separator at its
    // start, a doubled one and one at its end, and its own words are still "Moon Jump".
    std::vector<std::string> in, want;
    // clang-format off
  } kCases[] = {
      {"own words that no other code has: the groups go",
       {"Misc Codes\\Moon Jump", "Stage 1\\Boss\\Infinite Health", "Infinite Lives"},
       {"Moon Jump", "Infinite Health", "Infinite Lives"}},
      {"the nearest group that differs, without its remark and its \"Codes\"",
       {"Stage 1 Codes (Password - Gold)\\Infinite Health",
        "Stage 2 Codes (Password - Silver)\\Infinite Health", "Infinite Health"},
       {"Infinite Health (Stage 1)", "Infinite Health (Stage 2)", "Infinite Health"}},
      {"a remark where only it tells them apart",
       {"Codes (Gold)\\Max Money", "Codes (Silver)\\Max Money"},
       {"Max Money (Codes (Gold))", "Max Money (Codes (Silver))"}},
      {"the groups that tell apart from the nearest out, written outermost first; the same "
       "code once",
       {"World 1\\Stage 1\\Moon Jump", "World 2\\Stage 1\\Moon Jump",
        "World 2\\Stage 2\\Moon Jump", "WORLD 2\\STAGE 2\\MOON JUMP"},
       {"Moon Jump (World 1, Stage 1)", "Moon Jump (World 2, Stage 1)", "Moon Jump (Stage 2)",
        "MOON JUMP (STAGE 2)"}},
      {"empty parts passed over", {"\\Misc\\\\Moon Jump\\", "Moon Jump"},
       {"Moon Jump (Misc)", "Moon Jump"}},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(c.want, NameMenuPaths(c.in));
  }
}

// Names that already fit have to be set aside before any shortened name is given out, or the first
// description would take "Inf Health" from the second just by coming earlier. Width 12 leaves
// exactly enough room: "Inf Health" has 10 characters and " 2" or " 3" adds two.
TEST(FitDescriptions, ADescriptionThatFitsKeepsItsNameWhereverItIs) {
  // Shortened, the first would be the second.
  EXPECT_EQ((std::vector<std::string>{"Inf Health 2", "Inf Health"}),
            Fit({"Infinite Health", "Inf Health"}, 12));
  // Numbers pass over a name that another description has.
  EXPECT_EQ((std::vector<std::string>{"Inf Health 3", "Inf Health", "Inf Health 2"}),
            Fit({"Infinite Health", "Inf Health", "Inf Health 2"}, 12));
}

// The description has 29 characters, so it fits 30 but not 26. Both copies must still get the
// shorter name, or one code would appear under two names. Four characters for " 1/2" on top of 26
// make 30 again.
TEST(FitDescriptions, FitsADescriptionToItsNarrowestWidth) {
  // A code split into parts leaves room for " 1/2" on every code of its name.
  EXPECT_EQ((std::vector<std::string>{"Have Every Weapon", "Have Every Weapon", "Moon Jump"}),
            FitDescriptions(
                {"Have Every Weapon In The Game", "Have Every Weapon In The Game", "Moon Jump"},
                {30, 26, 26}));
}

// The near misses mark the limits. "(Max) Money" fails because "(M)" needs its closing parenthesis
// right after the letter, and "Mustbe On" because the blanks of "Must Be On" count. "Enable Item
// Code (Must Be On!)" passes by its remark alone, as "Enable" and "Code" are not next to each
// other.
TEST(NamesMasterCode, FindsTheNamesCollectorsGiveAMasterCode) {
  const struct {
    const char* description;
    bool master;
    // clang-format off
  } kCases[] = {
      {"Master Code", true},           {"MASTER CODE (Must Be On)", true},
      {"Mastercode", true},            {"Game Master Codes", true},
      {"enable code", true},           {"(M) Infinite Health", true},
      {"(m)Moon Jump", true},          {"Infinite Health (MUST BE ON)", true},
      {"Master Sword", false},         {"Enable Cheats", false},
      {"(Max) Money", false},          {"(Must Be On) Infinite Health", true},
      {"Infinite Health (M)", true},   {"Must Be On Code (M)", true},
      {"Enable Item Code (Must Be On!)", true}, {"Mustbe On", false},
      {"Ammo (Max)", false},           {"", false},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(c.master, NamesMasterCode(c.description));
  }
}

// What ROM type 1's conversion to text would write back as words.
TEST(SpellWrittenAsWords, SpellsTheCharactersThatComeBackAsWords) {
  // Blanks are added only where one is missing: "100% Health" gains one before "Pct" and keeps the
  // one after it, "&&" shares a single blank between its two words, and "Max %" gets none at its
  // end.
  const struct {
    const char* description;
    const char* spelled;
    // clang-format off
  } kCases[] = {
      {"100% Health", "100 Pct Health"},  {"L1 & Up", "L1 And Up"},
      {"$999999", "Cash 999999"},         {"Damage*2", "Damage x 2"},
      {"Lvl 1>99", "Lvl 1 To 99"},        {"Press ^ Twice", "Press Up Twice"},
      {"Max %", "Max Pct"},               {"&&", "And And"},
      {"No Words Here (P1-P2)", "No Words Here (P1-P2)"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(c.spelled, SpellWrittenAsWords(c.description, Word_199));
  }
  // No character that the conversion spells as a word is left.
  for (int c = 0x20; c < 0x7F; ++c) {
    // clang-format off
    const std::string spelled =
        SpellWrittenAsWords(std::string(1, static_cast<char>(c)), Word_199);
    // clang-format on
    for (char s : spelled) EXPECT_EQ(nullptr, Word_199(static_cast<uint8_t>(s))) << spelled;
    // ROM type 2 writes every character as it is.
    EXPECT_EQ(std::string(1, static_cast<char>(c)),
              SpellWrittenAsWords(std::string(1, static_cast<char>(c)), Word_200));
  }
}

// Only the first line with text counts, so a header below a comment gives nothing, while lines of
// blanks before it are skipped. A group runs to its matching close, so "(Disc 1 (Of 2))" goes as a
// whole, and a line that breaks off inside "<dq" still gives its title and serial.
TEST(ReadDiscName, ReadsTheTitleAndSerialOfTheFirstLine) {
  const struct {
    const char* text;
    const char* title;
    const char* serial;
  } kCases[] = {
      {"; CHTDB: ; [ Demo Quest II (USA) (1999) (Made-Up Soft) {SLUS-01234} <dq2> ]\n[Code]\n",
       "Demo Quest II", "SLUS-01234"},
      {"\r\n  \n; CHTDB: ; [ Pinball \"Deluxe\" [b] (Europe) {SLES-00001}]\r\n", "Pinball Deluxe",
       "SLES-00001"},
      {"; CHTDB: ; [ Demo Quest (Disc 1 (Of 2)) {SLUS-1} <dq", "Demo Quest", "SLUS-1"},
      {"; CHTDB: ; [ (Disc 1) {SCUS-94000} ]\n", "", "SCUS-94000"},
      {"; CHTDB: ; [ Demo Quest ]\n", "Demo Quest", ""},
      {"; A comment\n; CHTDB: ; [ Demo Quest ]\n", "", ""},
      {"[Infinite Health]\n80012345 0001\n", "", ""},
      {"cheats = 1\n", "", ""},
      {"", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    DiscName disc = ReadDiscName(c.text);
    EXPECT_EQ(c.title, disc.title);
    EXPECT_EQ(c.serial, disc.serial);
  }
}

// Without case and blanks, "Lives - 99" and "LIVES-99" are both "lives-99", so they count as
// unchanged. An added number is a real change.
TEST(ChangedBeyondCase, IgnoresOnlyCaseAndBlanks) {
  EXPECT_FALSE(ChangedBeyondCase("Lives - 99", "LIVES-99"));
  EXPECT_TRUE(ChangedBeyondCase("Infinite Health", "Inf Health"));
  EXPECT_TRUE(ChangedBeyondCase("Moon Jump", "Moon Jump 2"));
}

TEST(RenameComment, WrapsTheFullTextOverCommentLines) {
  // The button list has no blank in it, so it can't be broken and must move to a line of its own.
  const std::string full =
      "Infinite Health And Ammo For Every Weapon Of The Whole Game (P2 - VS Mode) Hold "
      "L1+L2+R1+R2+Select+Start+Up+Down+Left+Right+Triangle+Circle+Square+Cross";
  // The first line ends at 78 characters because " Of" would make it 81. The quotes open on the
  // first line and close on the last, and every line ends in "\r\n".
  EXPECT_EQ(
      "# \"Inf Health And (P2-VS Mode)\" Was \"Infinite Health And Ammo For Every Weapon\r\n"
      "#   Of The Whole Game (P2 - VS Mode) Hold\r\n"
      "#   L1+L2+R1+R2+Select+Start+Up+Down+Left+Right+Triangle+Circle+Square+Cross\"\r\n",
      RenameComment("Inf Health And (P2-VS Mode)", full));
  EXPECT_EQ("# \"Moon Jump 2\" Was \"Moon Jump\"\r\n", RenameComment("Moon Jump 2", "Moon Jump"));
}

}  // namespace
