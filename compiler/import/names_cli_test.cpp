// Runs of the built tallix2 that import a cheat file and check the names it
// writes: the game, the descriptions, the master code; each import then
// compiled for its ROM type and, where names must stay apart, read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tallix2_tests/tallix2_run.h"

namespace {

struct NameCase {
  const char* cht;
  std::string file;
  int RomType;
  std::string text;  // the list written
};

// Imports c.cht in dir and expects c.text, then compiles it for its ROM
// type and returns the compile's output.
std::string ImportAndCompile(const TempDir& dir, const NameCase& c) {
  dir.Write(c.cht, c.file);
  RunResult run = RunTallix2(dir, {c.cht, "out.txt", std::to_string(c.RomType)});
  EXPECT_EQ(0, run.status) << run.out;
  EXPECT_EQ(c.text, dir.Read("out.txt"));
  RunResult compile = RunTallix2(dir, "out.txt out.bin " + std::to_string(c.RomType));
  EXPECT_EQ(0, compile.status) << compile.out;
  EXPECT_NE(std::string::npos, compile.out.find("Done Converting to Bin.")) << compile.out;
  return compile.out;
}

// The description lines of a text list as the conversion to text writes
// them, in small letters: the game line is the first quoted line.
std::vector<std::string> DescriptionsOf(const std::string& text) {
  std::vector<std::string> descriptions;
  for (size_t start = 0; start < text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '"') {
      for (char& ch : line) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      descriptions.push_back(line);
    }
    start = end + 1;
  }
  if (!descriptions.empty()) descriptions.erase(descriptions.begin());
  return descriptions;
}

// Codes whose descriptions are longer than a line and alike up to where a
// plain cut would part them, two of them alike at both ends; the last two
// share theirs in the file.
const std::string kAlikeFile =
    "cheats = 8\n"
    "cheat0_desc = \"Have All Weapons And Items - Sheila\"\n"
    "cheat0_code = \"80010000 0001\"\n"
    "cheat1_desc = \"Have All Weapons And Items - Marcus\"\n"
    "cheat1_code = \"80010002 0001\"\n"
    "cheat2_desc = \"Infinite Health And Ammo For Everyone (P1 - VS Mode)\"\n"
    "cheat2_code = \"80010004 0001\"\n"
    "cheat3_desc = \"Infinite Health And Ammo For Everyone (P2 - VS Mode)\"\n"
    "cheat3_code = \"80010006 0001\"\n"
    "cheat4_desc = \"Infinite Lives And Energy In The First Of All The Worlds Of The Game\"\n"
    "cheat4_code = \"80010008 0001\"\n"
    "cheat5_desc = \"Infinite Lives And Energy In The Second Of All The Worlds Of The Game\"\n"
    "cheat5_code = \"8001000A 0001\"\n"
    "cheat6_desc = \"Moon Jump\"\n"
    "cheat6_code = \"8001000C 0001\"\n"
    "cheat7_desc = \"Moon Jump\"\n"
    "cheat7_code = \"8001000E 0001\"\n";

const std::string kAlikeText =
    "# Imported From alike.cht\r\n"
    "# Nothing Left Out\r\n"
    "# \"Have All Weapons-Sheila\" Was \"Have All Weapons And Items - Sheila\"\r\n"
    "# \"Have All Weapons-Marcus\" Was \"Have All Weapons And Items - Marcus\"\r\n"
    "# \"Inf Health (P1-VS Mode)\" Was \"Infinite Health And Ammo For Everyone (P1 -\r\n"
    "#   VS Mode)\"\r\n"
    "# \"Inf Health (P2-VS Mode)\" Was \"Infinite Health And Ammo For Everyone (P2 -\r\n"
    "#   VS Mode)\"\r\n"
    "# \"Inf Lives And Energy\" Was \"Infinite Lives And Energy In The First Of All\r\n"
    "#   The Worlds Of The Game\"\r\n"
    "# \"Inf Lives And Energy 2\" Was \"Infinite Lives And Energy In The Second Of All\r\n"
    "#   The Worlds Of The Game\"\r\n"
    "\"alike\"\r\n"
    "\"Have All Weapons-Sheila\"\r\n80010000 0001\r\n"
    "\"Have All Weapons-Marcus\"\r\n80010002 0001\r\n"
    "\"Inf Health (P1-VS Mode)\"\r\n80010004 0001\r\n"
    "\"Inf Health (P2-VS Mode)\"\r\n80010006 0001\r\n"
    "\"Inf Lives And Energy\"\r\n80010008 0001\r\n"
    "\"Inf Lives And Energy 2\"\r\n8001000A 0001\r\n"
    "\"Moon Jump\"\r\n8001000C 0001\r\n"
    "\"Moon Jump\"\r\n8001000E 0001\r\n"
    ".end\r\n\r\n";

// A code of 200 lines is split into two parts: " 1/2" must still fit
// after the name that keeps it apart from its neighbour.
std::string SplitFile() {
  std::string file = "[Have Every Weapon In The Game - Sheila]\n";
  for (int i = 0; i < 200; ++i) file += "80010000 0001\n";
  return file + "[Have Every Weapon In The Game - Marcus]\n80010002 0001\n";
}

std::string SplitText() {
  std::string part2 = "\"Have Every Weapon-Sheila 2/2\" .off\r\n";
  for (int i = 0; i < 72; ++i) part2 += "80010000 0001\r\n";
  std::string text =
      "# Imported From split.cht\r\n"
      "# Nothing Left Out\r\n"
      "# \"Have Every Weapon-Sheila\" Was \"Have Every Weapon In The Game - Sheila\"\r\n"
      "# \"Have Every Weapon-Marcus\" Was \"Have Every Weapon In The Game - Marcus\"\r\n"
      "\"split\"\r\n"
      "\"Have Every Weapon-Sheila 1/2\" .off\r\n";
  for (int i = 0; i < 128; ++i) text += "80010000 0001\r\n";
  return text + part2 + "\"Have Every Weapon-Marcus\" .off\r\n80010002 0001\r\n.end\r\n\r\n";
}

TEST(ImportNames, DescriptionsThatACutWouldMakeOneStayApart) {
  const NameCase kCases[] = {
      {"alike.cht", kAlikeFile, 1, kAlikeText},
      {"alike.cht", kAlikeFile, 2, kAlikeText},
      {"split.cht", SplitFile(), 2, SplitText()},
  };
  for (const NameCase& c : kCases) {
    SCOPED_TRACE(std::string(c.cht) + " " + std::to_string(c.RomType));
    TempDir dir;
    ImportAndCompile(dir, c);
    // Read back from the cartridge's list, in the compile's letter case and
    // with its word tokens, no two descriptions are one but the Moon Jumps.
    RunResult back = RunTallix2(dir, "out.bin back.txt " + std::to_string(c.RomType));
    ASSERT_EQ(0, back.status) << back.out;
    std::vector<std::string> descriptions = DescriptionsOf(dir.Read("back.txt"));
    std::set<std::string> distinct(descriptions.begin(), descriptions.end());
    size_t moon_jumps = std::count(descriptions.begin(), descriptions.end(), "\"moon jump\"");
    EXPECT_EQ(descriptions.size() - (moon_jumps > 1 ? moon_jumps - 1 : 0), distinct.size());
  }
}

// `first` as the first code of a bracketed file, before an ordinary code.
std::string MasterFile(const std::string& first) {
  return "[*" + first + "]\nD0012345 0001\n[*Infinite Lives]\n80012345 0009\n";
}

// The comment of a ROM type 1 list on its D0 line.
const char kD0Comment[] =
    "# 1 Code Line Of Type D0 May Not Run On ROM Type 1 (The Documents Disagree)\r\n";

std::string MasterText(const std::string& comment, const std::string& heading, int RomType = 1) {
  return "# Imported From m.cht\r\n# Nothing Left Out\r\n" +
         std::string(RomType == 1 ? kD0Comment : "") + comment + "\"m\"\r\n\"" + heading +
         "\"\r\nD0012345 0001\r\n\"Infinite Lives\"\r\n80012345 0009\r\n.end\r\n\r\n";
}

TEST(ImportNames, RomType1TakesAFirstCodeNamedForAMasterCodeAsItsMasterCode) {
  const struct {
    const char* first;
    int RomType;
    std::string text;
    const char* compiled;  // the compile's count: 1 when the master code is no code
    // clang-format off
  } kCases[] = {
      // Only case and blanks apart from the heading: no comment.
      {"MasterCode", 1, MasterText("", "Master Code"), "1"},
      {"ENABLE CODE", 1, MasterText("# \"Master Code\" Was \"ENABLE CODE\"\r\n", "Master Code"),
       "1"},
      {"(M) Moon Jump Enabler", 1,
       MasterText("# \"Master Code\" Was \"(M) Moon Jump Enabler\"\r\n", "Master Code"), "1"},
      {"Needed For All Codes (must be on)", 1,
       MasterText("# \"Master Code\" Was \"Needed For All Codes (must be on)\"\r\n",
                  "Master Code"),
       "1"},
      {"master code", 1, MasterText("", "Master Code"), "1"},  // the heading, in its case
      {"Master Sword", 1, MasterText("", "Master Sword"), "2"},
      {"Must Be On Code (M)", 1,
       MasterText("# \"Master Code\" Was \"Must Be On Code (M)\"\r\n", "Master Code"), "1"},
      {"Enable Item Code (Must Be On!)", 1,
       MasterText("# \"Master Code\" Was \"Enable Item Code (Must Be On!)\"\r\n", "Master Code"),
       "1"},
      {"Infinite Ammo (M)", 1,
       MasterText("# \"Master Code\" Was \"Infinite Ammo (M)\"\r\n", "Master Code"), "1"},
      // ROM type 2 has no master code: the code keeps its name.
      {"ENABLE CODE", 2, MasterText("", "ENABLE CODE", 2), "2"},
      {"Must Be On Code (M)", 2, MasterText("", "Must Be On Code (M)", 2), "2"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.first) + " " + std::to_string(c.RomType));
    TempDir dir;
    std::string compiled = ImportAndCompile(dir, {"m.cht", MasterFile(c.first), c.RomType, c.text});
    EXPECT_NE(std::string::npos,
              compiled.find("Total Codes Compiled: " + std::string(c.compiled) + "\n"))
        << compiled;
  }
}

TEST(ImportNames, RomType1TakesOnlyTheFirstCodeForTheMasterCode) {
  TempDir dir;
  ImportAndCompile(dir,
                   {"m.cht", "[Infinite Lives]\n80012345 0009\n[*Enable Code]\nD0012345 0001\n", 1,
                    "# Imported From m.cht\r\n# Nothing Left Out\r\n" + std::string(kD0Comment) +
                        "\"m\"\r\n"
                        "\"Infinite Lives\" .off\r\n80012345 0009\r\n"
                        "\"Enable Code\"\r\nD0012345 0001\r\n.end\r\n\r\n"});
}

// A per-disc file: its first line names the game.
std::string DiscFile(const std::string& first_line) {
  return first_line + "\r\n\r\n[Infinite Lives]\r\n80012345 0009\r\n";
}

std::string DiscText(const std::string& cht, const std::string& notes, const std::string& game) {
  return "# Imported From " + cht + "\r\n" + notes + "# Nothing Left Out\r\n\"" + game +
         "\"\r\n\"Infinite Lives\" .off\r\n80012345 0009\r\n.end\r\n\r\n";
}

TEST(ImportNames, APerDiscFileNamesItsGameByItsTitle) {
  const NameCase kCases[] = {
      {"SLUS-01234.cht",
       DiscFile("; CHTDB: ; [ Demo Quest II (USA) (1999) (Made-Up Soft) {SLUS-01234} <dq2> ]"), 2,
       DiscText("SLUS-01234.cht", "# Disc SLUS-01234\r\n", "Demo Quest II")},
      // Fitted to a line as a file name is.
      {"SLES-12345.cht",
       DiscFile("; CHTDB: ; [ The Legend Of The Demo Quest Chronicles (Europe) (En,Fr) "
                "{SLES-12345} <ldq> ]"),
       1, DiscText("SLES-12345.cht", "# Disc SLES-12345\r\n", "The Legend Of The Demo Quest")},
      // No title in the line: the file's name.
      {"SCUS-94000.cht", DiscFile("; CHTDB: ; [ (Disc 1) {SCUS-94000} ]"), 2,
       DiscText("SCUS-94000.cht", "# Disc SCUS-94000\r\n", "SCUS-94000")},
      // No CHTDB line first.
      {"SLUS-00001.cht", DiscFile("; Demo Quest II (USA)"), 2,
       DiscText("SLUS-00001.cht", "", "SLUS-00001")},
      {"SLUS-00002.cht", DiscFile("") + "; CHTDB: ; [ Demo Quest II ]\r\n", 2,
       DiscText("SLUS-00002.cht", "", "SLUS-00002")},
  };
  for (const NameCase& c : kCases) {
    SCOPED_TRACE(c.cht);
    TempDir dir;
    ImportAndCompile(dir, c);
  }
}

TEST(ImportNames, RepairsUtf8ThatWasReadAsLatin1BeforeItBecomesAscii) {
  // clang-format off
  const NameCase kCases[] = {
      // "o" with two dots, read as Latin-1 and saved again as UTF-8.
      {"u.cht", "cheats = 1\ncheat0_desc = \"Unzerst\xC3\x83\xC2\xB6rbar\"\ncheat0_code = \"80012345 0001\"\n",
       2,
       "# Imported From u.cht\r\n# Nothing Left Out\r\n\"u\"\r\n\"Unzerstorbar\"\r\n"
       "80012345 0001\r\n.end\r\n\r\n"},
      // In the title of a per-disc file and in a file that is not all UTF-8.
      {"SLES-00003.cht",
       "; CHTDB: ; [ Mus\xC3\x83\xC2\xA9" "e Des Ombres (France) {SLES-00003} ]\n"
       "[Vies \xC3\x83\xC2\xA0 Volont\xE9]\n80012345 0001\n",
       1,
       "# Imported From SLES-00003.cht\r\n# Disc SLES-00003\r\n# Nothing Left Out\r\n"
       "\"Musee Des Ombres\"\r\n\"Vies a Volonte\" .off\r\n80012345 0001\r\n.end\r\n\r\n"},
      // In the file's name.
      {"K\xC3\x83\xC2\xB6nig.cht", "[*Moon Jump]\n80012345 0001\n", 2,
       "# Imported From Konig.cht\r\n# Nothing Left Out\r\n\"Konig\"\r\n\"Moon Jump\"\r\n"
       "80012345 0001\r\n.end\r\n\r\n"},
  };
  // clang-format on
  for (const NameCase& c : kCases) {
    SCOPED_TRACE(c.cht);
    TempDir dir;
    ImportAndCompile(dir, c);
  }
}

// What collectors write: a per-disc file's menu paths by the codes' own
// words and the groups that tell them apart, options of one code under one
// shortened name, remarks given up first, plain spellings; a file's long
// name without its device tag, its subtitle or a dangling word, and the
// comment that names it never cut.
TEST(ImportNames, NamesAsCollectorsWriteThem) {
  const std::string long_name =
      "Demo Racer Turbo Championship Edition - The Final Lap Of The Year (USA) "
      "(Some Cheat Device Plus).cht";
  const NameCase kCases[] = {
      {"SLUS-09991.cht",
       "; CHTDB: ; [ Demo Racer (USA) (2001) (Made-Up Soft) {SLUS-09991} <dr> ]\n"
       "[Stage 1 Codes (Password - Gold)\\Infinite Health]\nA7012344 03E70001\n"
       "[Stage 2 Codes (Password - Silver)\\Infinite Health]\n90012348 0001869F\n"
       "[Misc Codes\\Moon Jump]\n80012348 0001\n"
       "[Time Trial Special\\Lap Count]\n80012350 00??\nOption = Red Car:1\n"
       "Option = Blue Car:2\nOption = Yellow Racer X Turbo:3\nOption = Red Car:4\n"
       "[Time Stopped (Press L1 & L2 & Circle)]\n80012352 0001\n"
       "[Misc Codes\\Speed x\xC2\xB2 And \xC2\xBD Fuel For Every Single Racer]\n"
       "80012354 0063\n",
       2,
       "# Imported From SLUS-09991.cht\r\n"
       "# Disc SLUS-09991\r\n"
       "# Nothing Left Out\r\n"
       "# \"Infinite Health (Stage 1)\" Rewritten From Type A7: Its Restore When Turned\r\n"
       "#   Off Is Lost\r\n"
       "# \"Infinite Health (Stage 1)\" Was \"Stage 1 Codes (Password - Gold)\\Infinite\r\n"
       "#   Health\"\r\n"
       "# \"Infinite Health (Stage 2)\" Was \"Stage 2 Codes (Password - Silver)\\Infinite\r\n"
       "#   Health\"\r\n"
       "# \"Moon Jump\" Was \"Misc Codes\\Moon Jump\"\r\n"
       "# \"Lap Count (Red Car)\" Was \"Time Trial Special\\Lap Count (Red Car)\"\r\n"
       "# \"Lap Count (Blue Car)\" Was \"Time Trial Special\\Lap Count (Blue Car)\"\r\n"
       "# \"Lap Count (Yellow Racer X)\" Was \"Time Trial Special\\Lap Count (Yellow Racer\r\n"
       "#   X Turbo)\"\r\n"
       "# \"Time Stopped\" Was \"Time Stopped (Press L1 & L2 & Circle)\"\r\n"
       "# \"Speed x2 And 1/2 Fuel\" Was \"Misc Codes\\Speed x2 And 1/2 Fuel For Every\r\n"
       "#   Single Racer\"\r\n"
       "\"Demo Racer\"\r\n"
       "\"Infinite Health (Stage 1)\" .off\r\nD0012344 03E7\r\n80012344 0001\r\n"
       "\"Infinite Health (Stage 2)\" .off\r\n80012348 869F\r\n8001234A 0001\r\n"
       "\"Moon Jump\" .off\r\n80012348 0001\r\n"
       "\"Lap Count (Red Car)\" .off\r\n80012350 0001\r\n"
       "\"Lap Count (Blue Car)\" .off\r\n80012350 0002\r\n"
       "\"Lap Count (Yellow Racer X)\" .off\r\n80012350 0003\r\n"
       "\"Lap Count (Red Car) 2\" .off\r\n80012350 0004\r\n"
       "\"Time Stopped\" .off\r\n80012352 0001\r\n"
       "\"Speed x2 And 1/2 Fuel\" .off\r\n80012354 0063\r\n"
       ".end\r\n\r\n"},
      {long_name.c_str(), "[*Infinite Fuel]\n80012344 0063\n", 1,
       "# Imported From Demo Racer Turbo Championship Edition - The Final Lap Of The\r\n"
       "#   Year (USA) (Some Cheat Device Plus).cht\r\n"
       "# Nothing Left Out\r\n"
       "\"Demo Racer Turbo Championship\"\r\n"
       "\"Infinite Fuel\"\r\n80012344 0063\r\n.end\r\n\r\n"},
      // A device's tag goes even from a name that fits.
      {"Demo Racer (USA) (Some Cheat Device).cht", "[*Infinite Fuel]\n80012344 0063\n", 2,
       "# Imported From Demo Racer (USA) (Some Cheat Device).cht\r\n"
       "# Nothing Left Out\r\n"
       "\"Demo Racer (USA)\"\r\n"
       "\"Infinite Fuel\"\r\n80012344 0063\r\n.end\r\n\r\n"},
  };
  for (const NameCase& c : kCases) {
    SCOPED_TRACE(c.cht);
    TempDir dir;
    ImportAndCompile(dir, c);
  }
}

}  // namespace
