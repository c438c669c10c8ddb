// Runs of the built tallix2 that import the code lines of cheat files in
// every form the collections write them, one table a rule: each import as a
// user runs it, its console and its list byte for byte, and the list then
// compiled for its ROM type.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "compiler/tallix2_run.h"

namespace {

// The lines, each ended by CR LF, as the import writes them.
std::string Crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// What a run that writes its list prints after the opening lines.
std::string Counts(int read, int kept, int left_out) {
  std::string counts = "Total Codes Read: " + std::to_string(read) +
                       "\nTotal Codes Kept: " + std::to_string(kept) +
                       "\nTotal Games Written: 1\nDone Importing to Text.";
  if (left_out > 0) {
    counts += "\n" + std::to_string(left_out) + (left_out == 1 ? " Code" : " Codes") +
              " Left Out, Named In The Comments";
  }
  return counts;
}

struct ImportCase {
  const char* what;
  std::string file;  // game.cht
  std::string out;   // printed after the opening lines
  std::string text;  // game.txt
};

// Imports each case's file as game.cht for each ROM type, expects its
// console and its list, and compiles the list for the ROM type.
void ExpectImports(const std::vector<ImportCase>& cases) {
  for (const ImportCase& c : cases) {
    for (int RomType : {1, 2}) {
      SCOPED_TRACE(std::string(c.what) + ", ROM type " + std::to_string(RomType));
      TempDir dir;
      dir.Write("game.cht", c.file);
      RunResult run = RunTallix2(dir, "game.cht game.txt " + std::to_string(RomType));
      EXPECT_EQ(kBanner + Opening("game.cht", "game.txt") + c.out, run.out);
      EXPECT_EQ(0, run.status);
      EXPECT_EQ(c.text, dir.Read("game.txt"));
      RunResult compile = RunTallix2(dir, "game.txt game.bin " + std::to_string(RomType));
      EXPECT_EQ(0, compile.status) << compile.out;
      EXPECT_NE(std::string::npos, compile.out.find("Done Converting to Bin.")) << compile.out;
    }
  }
}

TEST(ImportCodes, AddressesInTwoHalves) {
  ExpectImports({
      {"halves in one value, halves over lines, a half too short",
       "cheats = 3\n"
       "cheat0_desc = \"Moon Jump\"\n"
       "cheat0_code = \"D006+BE6C+0000+8007+6E3C+1A5E\"\n"
       "cheat1_desc = \"Halves On Lines\"\n"
       "cheat1_code = \"8007+6E3C\n1A5E\n3007+6e40\n0063\"\n"
       "cheat2_desc = \"Short Half\"\n"
       "cheat2_code = \"8007+6E3C+1A5\"\n",
       Counts(3, 2, 1),
       Crlf({"# Imported From game.cht", "# 1 Code Left Out, Named Below",
             "# Left Out \"Short Half\": Not 8+4 Hex Digits (8007+6E3C+1A5)", "\"game\"",
             "\"Moon Jump\"", "D006BE6C 0000", "80076E3C 1A5E", "\"Halves On Lines\"",
             "80076E3C 1A5E", "30076E40 0063", ".end", ""})},
  });
}

TEST(ImportCodes, EncryptedLinesOfEachScheme) {
  ExpectImports({
      {"each scheme's write, byte write and condition",
       "cheats = 5\n"
       "cheat0_desc = \"Scheme 4\"\ncheat0_code = \"$8429C0FCC18A+$343515969CCF+$742C758932FE\"\n"
       "cheat1_desc = \"Scheme 5\"\ncheat1_code = \"$85B5F8E1D1B4+$35B9DD14CE30+$75B24C21CFCD\"\n"
       "cheat2_desc = \"Scheme 6\"\ncheat2_code = \"$86628D665C37+$3666729B59BB+$765DE1A65A5A\"\n"
       "cheat3_desc = \"Scheme 7\"\ncheat3_code = \"$877DBE2CD51C+$377AF5DED298+$77d3b7873635\"\n"
       "cheat4_desc = \"Mixed\"\ncheat4_code = \"80012345 0001+$877DBE2CD51C\"\n",
       Counts(5, 5, 0),
       Crlf({"# Imported From game.cht", "# Nothing Left Out", "\"game\"",
             "\"Scheme 4\"", "800C3A12 03E7", "30101F45 0063", "D0098E52 0100",
             "\"Scheme 5\"", "800C3A12 03E7", "30101F45 0063", "D0098E52 0100",
             "\"Scheme 6\"", "800C3A12 03E7", "30101F45 0063", "D0098E52 0100",
             "\"Scheme 7\"", "800C3A12 03E7", "30101F45 0063", "D0098E52 0100",
             "\"Mixed\"", "80012345 0001", "800C3A12 03E7", ".end", ""})},
      // 10 and C0 of the device, made by its scheme 4 from 10012345 0001
      // and C0012345 0001; a scheme digit 3; a piece too short.
      {"types the cartridge does not run and pieces of no scheme",
       "cheats = 5\n"
       "cheat0_desc = \"Kept\"\ncheat0_code = \"$8429C0FCC18A\"\n"
       "cheat1_desc = \"Increment\"\ncheat1_code = \"$1424D891B1A0\"\n"
       "cheat2_desc = \"Other Type\"\ncheat2_code = \"$C424D891B1A0\"\n"
       "cheat3_desc = \"No Scheme\"\ncheat3_code = \"$8329C0FCC18A\"\n"
       "cheat4_desc = \"Too Short\"\ncheat4_code = \"$8429C0FC+C18A\"\n",
       Counts(5, 1, 4),
       Crlf({"# Imported From game.cht", "# 4 Codes Left Out, Named Below",
             "# Left Out \"Increment\": Encrypted Type 10 Not Run By The Cartridge",
             "#   ($1424D891B1A0)",
             "# Left Out \"Other Type\": Encrypted Type C0 Not Run By The Cartridge",
             "#   ($C424D891B1A0)",
             "# Left Out \"No Scheme\": Not An Encrypted Code Line ($8329C0FCC18A)",
             "# Left Out \"Too Short\": Not An Encrypted Code Line ($8429C0FC)",
             "\"game\"", "\"Kept\"", "800C3A12 03E7", ".end", ""})},
  });
}

}  // namespace
