#include "compiler/export/file_names.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

TEST(CheatFileNames, MakesWhatAFileNameCannotHoldAnUnderscore) {
  EXPECT_EQ((Names{"Harbor_ Quest_.cht", "a_b_c_d_e_f_g_h_i_j.cht", "Tab_Name.cht", "_.cht",
                   "Caf\xC3\xA9 (Disc 1) [!].cht"}),
            CheatFileNames({"Harbor: Quest?", "a/b\\c*d\"e<f>g|h:i?j", "Tab\tName", "",
                            "Caf\xC3\xA9 (Disc 1) [!]"}));
}

TEST(CheatFileNames, GivesNamesThatWindowsCanHold) {
  struct Case {
    const char* game;
    const char* file;
  };
  const Case kCases[] = {
      {"CON", "CON_.cht"},
      {"nul", "nul_.cht"},
      {"Prn.Manual", "Prn_.Manual.cht"},
      {"aux.a.b", "aux_.a.b.cht"},
      {"COM1", "COM1_.cht"},
      {"lpt9.x", "lpt9_.x.cht"},
      {"Quest...", "Quest.cht"},
      {"Quest . .", "Quest.cht"},
      {". .", "_.cht"},
      {"CON .", "CON_.cht"},
      // Not a device's name: left as it is.
      {"COM0", "COM0.cht"},
      {"LPT10", "LPT10.cht"},
      {"Console", "Console.cht"},
      {"NULL.x", "NULL.x.cht"},
      {".Hidden", ".Hidden.cht"},
      {"A. B", "A. B.cht"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Names{c.file}, CheatFileNames({c.game})) << c.game;
  }
  // Names that the rules make one are told apart as any others.
  EXPECT_EQ((Names{"Quest.cht", "Quest 2.cht", "CON_.cht", "con_ 2.cht"}),
            CheatFileNames({"Quest", "Quest.", "CON", "con "}));
  // A device's name whose extension fills the name: the "_" takes the
  // place of the extension's last byte, and a dot that is then last goes.
  const std::string x(245, 'x');
  EXPECT_EQ((Names{"CON_." + x + "x.cht", "CON_." + x + ".cht"}),
            CheatFileNames({"CON." + x + "xxyy", "CON." + x + ".yyy"}));
}

TEST(CheatFileNames, TellsApartTheGamesOfOneName) {
  // The game "Quest 2" finds its name taken by the second "Quest", so it gets a number of its own.
  EXPECT_EQ((Names{"Quest.cht", "Quest 2.cht", "QUEST 3.cht", "Other.cht", "Quest 2 2.cht",
                   "A_B.cht", "A_B 2.cht"}),
            CheatFileNames({"Quest", "Quest", "QUEST", "Other", "Quest 2", "A/B", "A:B"}));
}

TEST(CheatFileNames, CutsANameTooLongForAFileBetweenCharacters) {
  const std::string longest(kMaxFileNameLength - 4, 'x');
  // The first name loses its "y" to fit 251 bytes and then equals the second, which is cut to 249
  // to make room for " 2".
  EXPECT_EQ((Names{longest + ".cht", std::string(kMaxFileNameLength - 6, 'x') + " 2.cht"}),
            CheatFileNames({longest + "y", longest}));
  // The cut would fall inside the two bytes of the first accented letter.
  const std::string e = "\xC3\xA9";
  EXPECT_EQ(Names{std::string(250, 'x') + ".cht"}, CheatFileNames({std::string(250, 'x') + e + e}));
}

}  // namespace
