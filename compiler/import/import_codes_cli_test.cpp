// Runs of the built tallix2 that import the code lines of cheat files in
// every form the collections write them, one table a rule: each import as a
// user runs it, its console and its list byte for byte, and the list then
// compiled for its ROM type.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "tallix2_tests/tallix2_run.h"

namespace {

// The lines, each ended by CR LF, as the import writes them.
std::string Crlf(const std::vector<std::string>& lines) {
  // An empty string gives a blank line, so the lists here end in ".end", "" to get the blank line
  // that closes a game.
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// What a run that writes its list prints after the opening lines;
// `from_options` follows the count of codes kept.
std::string Counts(int read, int kept, int left_out, const std::string& from_options = "") {
  std::string counts = "Total Codes Read: " + std::to_string(read) +
                       "\nTotal Codes Kept: " + std::to_string(kept) + from_options +
                       "\nTotal Games Written: 1\nDone Importing to Text.";
  if (left_out > 0) {
    counts += "\n" + std::to_string(left_out) + (left_out == 1 ? " Code" : " Codes") +
              " Left Out, Named In The Comments";
  }
  return counts;
}

struct ImportCase {
  const char* what;
  std::string file;                // game.cht
  std::string out;                 // printed after the opening lines
  std::string text;                // game.txt
  std::string text_1 = {};         // game.txt for ROM type 1, where it differs
  std::vector<int> roms = {1, 2};  // the ROM types to import for
};

// Imports each case's file as game.cht for each ROM type, expects its
// console and its list, and compiles the list for the ROM type.
void ExpectImports(const std::vector<ImportCase>& cases) {
  for (const ImportCase& c : cases) {
    for (int RomType : c.roms) {
      SCOPED_TRACE(std::string(c.what) + ", ROM type " + std::to_string(RomType));
      TempDir dir;
      dir.Write("game.cht", c.file);
      RunResult run = RunTallix2(dir, "game.cht game.txt " + std::to_string(RomType));
      EXPECT_EQ(kBanner + Opening("game.cht", "game.txt") + c.out, run.out);
      EXPECT_EQ(0, run.status);
      EXPECT_EQ(RomType == 1 && !c.text_1.empty() ? c.text_1 : c.text, dir.Read("game.txt"));
      RunResult compile = RunTallix2(dir, "game.txt game.bin " + std::to_string(RomType));
      EXPECT_EQ(0, compile.status) << compile.out;
      EXPECT_NE(std::string::npos, compile.out.find("Done Converting to Bin.")) << compile.out;
    }
  }
}

TEST(ImportCodes, AddressesInTwoHalves) {
  // clang-format off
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
             "80076E3C 1A5E", "30076E40 0063", ".end", ""}),
       Crlf({"# Imported From game.cht", "# 1 Code Left Out, Named Below",
             "# Left Out \"Short Half\": Not 8+4 Hex Digits (8007+6E3C+1A5)",
             "# 1 Code Line Of Type D0 May Not Run On ROM Type 1 (The Documents Disagree)",
             "\"game\"", "\"Moon Jump\"", "D006BE6C 0000", "80076E3C 1A5E",
             "\"Halves On Lines\"", "80076E3C 1A5E", "30076E40 0063", ".end", ""})},
  });
  // clang-format on
}

TEST(ImportCodes, EncryptedLinesOfEachScheme) {
  // clang-format off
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
             "\"Mixed\"", "80012345 0001", "800C3A12 03E7", ".end", ""}),
       Crlf({"# Imported From game.cht", "# Nothing Left Out",
             "# 4 Code Lines Of Type D0 May Not Run On ROM Type 1 (The Documents Disagree)",
             "\"game\"", "\"Scheme 4\"", "800C3A12 03E7", "30101F45 0063", "D0098E52 0100",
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
  // clang-format on
}

// A per-disc file's lines of the emulator's own 8 + 8 digit types: those
// that the cartridge's lines do rewritten, a lost restore named, the
// others left out; an option's value filled before the rewrite.
TEST(ImportCodes, TheEmulatorsLongLinesRewrittenAsCartridgeLines) {
  // clang-format off
  const std::vector<std::string> kept = {
      "\"Demo Racer\"", "\"Inf Health\" .off", "D0012344 03E7", "80012344 0001",
      "\"Max Money\"", "80012348 869F", "8001234A 0001"};
  // clang-format on
  // clang-format off
  const std::vector<std::string> same_stage = {
      "\"Same Stage\" .off", "D0012346 0002", "80012346 0001", "80012350 0063",
      "\"Speed (Slow)\" .off", "80012340 0001", "80012342 0000", "\"Speed (Fast)\" .off",
      "80012340 0020", "80012342 0000", ".end", ""};
  // clang-format on
  // clang-format off
  std::vector<std::string> text_2 = {
      "# Imported From game.cht", "# Disc SLUS-09991", "# 1 Code Left Out, Named Below",
      "# Left Out \"Inf Time\": Not 8+4 Hex Digits (91012344 00000001)",
      "# \"Inf Health\" Rewritten From Type A7: Its Restore When Turned Off Is Lost",
      "# \"Gold Key\" Rewritten From Type A8: Its Restore When Turned Off Is Lost"};
  // clang-format on
  text_2.insert(text_2.end(), kept.begin(), kept.end());
  for (const char* line : {"\"Gold Key\" .off", "E0012351 0001", "30012351 0005"}) {
    text_2.push_back(line);
  }
  text_2.insert(text_2.end(), same_stage.begin(), same_stage.end());
  // clang-format off
  std::vector<std::string> text_1 = {
      "# Imported From game.cht", "# Disc SLUS-09991", "# 2 Codes Left Out, Named Below",
      "# Left Out \"Gold Key\": Type E0 Not Run By ROM Type 1 (E0012351 0001)",
      "# Left Out \"Inf Time\": Not 8+4 Hex Digits (91012344 00000001)",
      "# \"Inf Health\" Rewritten From Type A7: Its Restore When Turned Off Is Lost",
      "# 2 Code Lines Of Type D0 May Not Run On ROM Type 1 (The Documents Disagree)"};
  // clang-format on
  text_1.insert(text_1.end(), kept.begin(), kept.end());
  text_1.insert(text_1.end(), same_stage.begin(), same_stage.end());
  const std::string file =
      "; CHTDB: ; [ Demo Racer (USA) {SLUS-09991} ]\n"
      "[Inf Health]\nA7012344 03E70001\n"
      "[*Max Money]\n90012348 0001869F\n"
      "[Gold Key]\nA8012351 00000105\n"
      "[Same Stage]\nA6012346 00020001\n80012350 00000063\n"
      "[Inf Time]\n91012344 00000001\n"
      "[Speed]\n90012340 0000????\nOption = Slow:1\nOption = Fast:0x20\n";
  const std::string options = " (2 Made From The Options Of 1 Code)";
  ExpectImports({
      {"ROM type 2", file, Counts(6, 6, 1, options), Crlf(text_2), {}, {2}},
      {"ROM type 1: no E0 line", file, Counts(6, 5, 2, options), Crlf(text_1), {}, {1}},
  });
}

// A long line that becomes two cartridge lines under a line that governs
// the next: the condition (or slide) would take the first of the two alone
// and the second would run whatever it says, so the code stays out, named.
// A long line that becomes one keeps its condition.
TEST(ImportCodes, ALongLineThatBecomesTwoStaysOutUnderACondition) {
  ExpectImports({
      {"D0, E0, D4 and 50 before 90, A7, A6 and A8",
       "[Guarded Money]\nD0012300 0001\n90012304 0001869F\n"
       "[Guarded Health]\nE0012310 0002\nA7012314 03E70001\n"
       "[On Select]\nD4000000 0100\nA6012318 00020001\n"
       "[Slid]\n50000502 0001\nA801231D 00000105\n"
       "[Guarded Short]\nD0012300 0001\n80012320 00000063\n"
       "[Own Lines]\n90012324 00010002\nA7012328 00030004\n",
       Counts(6, 2, 4),
       Crlf({"# Imported From game.cht", "# 4 Codes Left Out, Named Below",
             "# Left Out \"Guarded Money\": Not 8+4 Hex Digits (90012304 0001869F)",
             "# Left Out \"Guarded Health\": Not 8+4 Hex Digits (A7012314 03E70001)",
             "# Left Out \"On Select\": Not 8+4 Hex Digits (A6012318 00020001)",
             "# Left Out \"Slid\": Not 8+4 Hex Digits (A801231D 00000105)",
             "# \"Own Lines\" Rewritten From Type A7: Its Restore When Turned Off Is Lost",
             "\"game\"", "\"Guarded Short\" .off", "D0012300 0001", "80012320 0063",
             "\"Own Lines\" .off", "80012324 0002", "80012326 0001", "D0012328 0003",
             "80012328 0004", ".end", ""}),
       {},
       {2}},
  });
}

// A code longer than the ROM type holds is split into parts, never after
// a line that governs the next: its condition would stay behind at the end
// of one part, and the line it governs run alone at the start of the next.
TEST(ImportCodes, ACodeSplitIntoPartsKeepsAConditionWithItsLine) {
  std::vector<std::string> lines;
  char line[32];
  for (int i = 0; i < 125; ++i) {
    std::snprintf(line, sizeof line, "8001%04X 0001", 2 * i);
    lines.push_back(line);
  }
  // The first part of 127 lines would end in the two conditions.
  for (const char* guarded : {"D0012300 0001", "E0012302 0002", "80012304 0003", "80012306 0004"}) {
    lines.push_back(guarded);
  }
  std::string file = "[*Guarded]\n";
  for (const std::string& l : lines) file += l + "\n";
  std::vector<std::string> text = {"# Imported From game.cht", "# Nothing Left Out", "\"game\"",
                                   "\"Guarded 1/2\""};
  text.insert(text.end(), lines.begin(), lines.begin() + 125);
  text.push_back("\"Guarded 2/2\"");
  text.insert(text.end(), lines.begin() + 125, lines.end());
  text.insert(text.end(), {".end", ""});
  ExpectImports(
      {{"ROM type 2, an on code of 129 lines", file, Counts(1, 1, 0), Crlf(text), {}, {2}}});
}

TEST(ImportCodes, ValuesTheUserPicks) {
  ExpectImports({
      {"one code per option, the others named, other keys and comments passed over",
       "; CHTDB: ; [ Some Game (USA) (1999) (Maker) {SLUS-00000} <short> ]\r\n"
       "[Gold]\r\n"
       "Author = Dana\r\n"
       "Activation = EndFrame\r\n"
       "Description = \"What it\r\n"
       "does\"\r\n"
       "80010000 00??\r\n"
       "Option = Ten:10\r\n"
       "Option = Hex:0x1f\r\n"
       "; a remark\r\n"
       "# another\r\n"
       "Option = Max:0xFF\r\n"
       "Option = Too Big:256\r\n"
       "Option = NoValue\r\n"
       "[Range]\r\n"
       "80010002 ????\r\n"
       "OptionRange = 0:9999\r\n"
       "[*Lives]\r\n"
       "Type = Hex\r\n"
       "80010004 ??0?\r\n"
       "Ignore = 1\r\n"
       "Option=Three:3\r\n"
       "[No Options]\r\n"
       "80010006 00??\r\n"
       "[Plain]\r\n"
       "80010008 0001\r\n"
       "Option = Unused:1\r\n"
       // Named as the file writes it (it was 90078CEA 24030000).
       "[Speed]\r\n"
       "90078CEA 2403????\r\n"
       "Option = Fast:1\r\n",
       // The counts say where the codes beyond those read came from.
       Counts(6, 5, 5, " (4 Made From The Options Of 2 Codes)"),
       Crlf({"# Imported From game.cht",
             "# Disc SLUS-00000",
             "# 5 Codes Left Out, Named Below",
             "# Left Out \"Gold (Too Big)\": Option Value Wider Than 2 Digits (Too Big:256)",
             "# Left Out \"Gold (NoValue)\": Option Without A Value (NoValue)",
             "# Left Out \"Range\": Value Picked From A Range (OptionRange = 0:9999)",
             "# Left Out \"No Options\": Not 8+4 Hex Digits (80010006 00?\?)",
             "# Left Out \"Speed\": Not 8+4 Hex Digits (90078CEA 2403?\?\?\?)",
             "\"Some Game\"",
             "\"Gold (Ten)\" .off",
             "80010000 000A",
             "\"Gold (Hex)\" .off",
             "80010000 001F",
             "\"Gold (Max)\" .off",
             "80010000 00FF",
             "\"Lives (Three)\"",
             "80010004 0303",
             "\"Plain\" .off",
             "80010008 0001",
             ".end",
             ""})},
  });
}

TEST(ImportCodes, ValuesOverLinesAndTheirLineEnds) {
  // clang-format off
  const std::string kText =
      Crlf({"# Imported From game.cht", "# Nothing Left Out", "\"game\"", "\"Lines\"",
            "80000000 0001", "80000002 0002", "\"Plus\" .off", "80000004 0003", "80000006 0004",
            ".end", ""});
  // clang-format on
  // clang-format off
  ExpectImports({
      {"LF", "cheats = 2\ncheat0_desc = \"Lines\"\ncheat0_code = \"80000000 0001\n80000002 0002\"\n"
             "cheat1_desc = \"Plus\"\ncheat1_code = \"80000004 0003+80000006 0004\"\n"
             "cheat1_enable = false\n",
       Counts(2, 2, 0), kText},
      {"CR only, and a byte order mark",
       "\xEF\xBB\xBF" "cheats = 2\rcheat0_desc = \"Lines\"\rcheat0_code = \"80000000 0001\r"
       "80000002 0002\r\"\rcheat1_desc = \"Plus\"\rcheat1_code = \"80000004 0003+80000006 0004\"\r"
       "cheat1_enable = false\r",
       Counts(2, 2, 0), kText},
      {"CR LF, bracketed", "[*Lines]\r\n80000000 0001\r\n80000002 0002\r\n[Plus]\r\n"
                           "80000004 0003+80000006 0004\r\n",
       Counts(2, 2, 0), kText},
      {"a byte order mark before Latin-1 text", "\xEF\xBB\xBF[*Lines \xE9]\n80000000 0001\n",
       Counts(1, 1, 0),
       Crlf({"# Imported From game.cht", "# Nothing Left Out", "\"game\"", "\"Lines e\"",
             "80000000 0001", ".end", ""})},
  });
  // clang-format on
}

TEST(ImportCodes, TypesTheCartridgeDoesNotRun) {
  ExpectImports({
      {"8+4 types of other devices named with their type; the cartridge's kept",
       "cheats = 6\n"
       "cheat0_desc = \"Runs\"\n"
       "cheat0_code = \"D0012345 0001+10012345 0001+50000A02 0001+30012345 0001+00000000 0000\"\n"
       "cheat1_desc = \"Other Write\"\ncheat1_code = \"80012345 0001+81012345 0001\"\n"
       "cheat2_desc = \"Byte\"\ncheat2_code = \"31012345 0001\"\n"
       "cheat3_desc = \"Ones\"\ncheat3_code = \"1F012345 0001\"\n"
       "cheat4_desc = \"Cond\"\ncheat4_code = \"c3012345 0001\"\n"
       "cheat5_desc = \"Emulator\"\ncheat5_code = \"90012345 00000001\"\n",
       Counts(6, 1, 5),
       Crlf({"# Imported From game.cht", "# 5 Codes Left Out, Named Below",
             "# Left Out \"Other Write\": Type 81 Not Run By The Cartridge (81012345 0001)",
             "# Left Out \"Byte\": Type 31 Not Run By The Cartridge (31012345 0001)",
             "# Left Out \"Ones\": Type 1F Not Run By The Cartridge (1F012345 0001)",
             "# Left Out \"Cond\": Type C3 Not Run By The Cartridge (C3012345 0001)",
             "# Left Out \"Emulator\": Not 8+4 Hex Digits (90012345 00000001)", "\"game\"",
             "\"Runs\"", "D0012345 0001", "10012345 0001", "50000A02 0001", "30012345 0001",
             "00000000 0000", ".end", ""}),
       {},
       {2}},  // ROM type 1 runs fewer types: see RomType1LeavesOutTheTypesItsFirmwareDoesNotRun
  });
}

TEST(ImportCodes, JoinedFilesRepeatedKeysAndUnclosedQuotes) {
  const std::string first =
      "cheats = 2\ncheat1_desc = \"B\"\ncheat1_code = \"80000002 0001\"\n"
      "cheat0_desc = \"A\"\ncheat0_code = \"80000000 0001\"\n";
  // clang-format off
  ExpectImports({
      {"two files joined with cat, a key repeated, a K of 25 digits, an unclosed quote",
       first +
           "cheats = 1\n"
           "cheat0_desc = \"C\"\ncheat0_code = \"80000004 0001\"\n"
           "cheat0_desc = \"D\"\ncheat0_code = \"80000006 0001\"\n"
           "cheat0001234567890123456789012345_code = \"80000008 0001\"\n"
           "cheat7_desc = \"Open\n"
           "cheat7_code = \"80000010 0001+\n"
           "8000000C 0001\"\n"
           "cheat8_desc = \"After\"\ncheat8_code = \"8000000A 0001\"\n",
       Counts(7, 7, 0),
       Crlf({"# Imported From game.cht", "# Nothing Left Out",
             "# No Closing Quote After cheat7_desc Of \"Open\": Read To Its Line End",
             "\"game\"", "\"A\"", "80000000 0001", "\"B\"", "80000002 0001", "\"C\"",
             "80000004 0001", "\"D\"", "80000006 0001", "\"Open\"", "80000010 0001",
             "8000000C 0001", "\"After\"", "8000000A 0001",
             "\"Code 1234567890123456789012345\"", "80000008 0001", ".end", ""})},
      // The count once began a block of its own, and took the first code's
      // description from its code.
      {"the count after the first key, and a second count",
       "cheat0_desc = \"Infinite Health\"\ncheats = 2\ncheat0_code = \"80012345 FFFF\"\n"
       "cheat1_desc = \"Max Money\"\ncheat1_code = \"80023456 0063\"\n"
       "cheats = 1\ncheat0_code = \"80034567 0001\"\n",
       Counts(3, 3, 0),
       Crlf({"# Imported From game.cht", "# Nothing Left Out", "\"game\"", "\"Infinite Health\"",
             "80012345 FFFF", "\"Max Money\"", "80023456 0063", "\"Code 0\"", "80034567 0001",
             ".end", ""})},
  });
  // clang-format on
}

// A file of which no code can be kept names why at the console, code by
// code, and writes nothing.
TEST(ImportCodes, ARefusedFileNamesWhyCodeByCode) {
  TempDir dir;
  // Four codes with four reasons. "Joker" and "Range" both have question marks, but only the
  // OptionRange line turns the reason into a picked value.
  dir.Write("game.cht",
            "[Joker]\n8005B934+????\n[Range]\n80010002 ????\nOptionRange = 0:99\n"
            "[Other]\n81012345 0001\n[Empty]\n");
  RunResult run = RunTallix2(dir, "game.cht game.txt 2");
  EXPECT_EQ(kBanner + Opening("game.cht", "game.txt") +
                "Total Codes Read: 4\n"
                "Left Out \"Joker\": Not 8+4 Hex Digits (8005B934+?\?\?\?)\n"
                "Left Out \"Range\": Value Picked From A Range (OptionRange = 0:99)\n"
                "Left Out \"Other\": Type 81 Not Run By The Cartridge (81012345 0001)\n"
                "Left Out \"Empty\": No Code\n"
                "Error: game.cht Holds No Code That Can Be Kept!!\n",
            run.out);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("<missing>", dir.Read("game.txt"));
}

// A bracketed file of `codes` codes "Code Number N", one line each.
std::string SmallCodes(int codes) {
  // Every code is enabled and writes to the same address, so only the number and the value tell
  // them apart. With one line each, the codes bring the list close to the limit in small steps.
  std::string file;
  for (int c = 0; c < codes; ++c) {
    char line[64];
    std::snprintf(line, sizeof line, "[*Code Number %d]\n80010000 %04X\n", c, c);
    file += line;
  }
  return file;
}

// Near the limit the import keeps exactly what fits: the list compiles
// within it with /CASE (descriptions as typed, the most they take), and
// the first code left out, added to it, takes it over.
TEST(ImportCodes, KeepsExactlyWhatFitsTheSizeLimit) {
  // Enough codes to pass the limit of each ROM type, so that there is a first code left out to
  // look for.
  const struct {
    int RomType;
    int codes;
  } kCases[] = {{1, 1400}, {2, 3000}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.RomType);
    const std::string rom = std::to_string(c.RomType);
    TempDir dir;
    dir.Write("big.cht", SmallCodes(c.codes));
    RunResult run = RunTallix2(dir, "big.cht big.txt " + rom);
    ASSERT_EQ(0, run.status) << run.out;
    std::string text = dir.Read("big.txt");
    const std::string left_out = "# Left Out \"Code Number ";
    size_t first = text.find(left_out);
    ASSERT_NE(std::string::npos, first);
    // The first number left out. The code before it must be in the list, which shows that nothing
    // is missing between the two.
    int next = std::stoi(text.substr(first + left_out.size()));
    EXPECT_NE(std::string::npos, text.find("\"Code Number " + std::to_string(next - 1) + "\"\r\n"));
    EXPECT_EQ(0, RunTallix2(dir, "big.txt big.bin " + rom).status);
    // The first compile left big.bin behind, so this one needs the "y" for the overwrite question.
    EXPECT_EQ(0, RunTallix2(dir, "big.txt big.bin " + rom + " /CASE", "y").status);

    char code[64];
    std::snprintf(code, sizeof code, "\"Code Number %d\"\r\n80010000 %04X\r\n", next, next);
    // Each game of a split list has its own .end, so the search runs from the back and the extra
    // code joins the last game. Put after that .end, it would stand outside any game.
    size_t end = text.rfind(".end\r\n");
    dir.Write("more.txt", text.substr(0, end) + code + text.substr(end));
    RunResult more = RunTallix2(dir, "more.txt more.bin " + rom + " /CASE");
    // With one more code the same compile must fail. Together with the success above, this shows
    // that the import stops at the last code that fits and not earlier.
    EXPECT_EQ(1, more.status) << more.out;
    EXPECT_NE(std::string::npos, more.out.find("Exceeded Max Size!!")) << more.out;
  }
}

// A code with thousands of values to pick: over the limit, its options are
// the first to stay out, from the end, and every other code is kept.
TEST(ImportCodes, OptionsAreTheFirstToStayOutOverTheLimit) {
  // The options come first in the file and the 150 plain codes after them. Were codes dropped
  // simply from the end, the plain ones would go first, so this order puts the rule to the test.
  std::string file = "[Pick]\n80020000 ????\n";
  // Values run to 5999, which is 176F in hexadecimal and fits the four places, so none is left out
  // for its width.
  for (int v = 0; v < 6000; ++v) {
    file += "Option = Value " + std::to_string(v) + ":" + std::to_string(v) + "\n";
  }
  file += SmallCodes(150);
  for (int RomType : {1, 2}) {
    SCOPED_TRACE(RomType);
    const std::string rom = std::to_string(RomType);
    TempDir dir;
    dir.Write("pick.cht", file);
    RunResult run = RunTallix2(dir, "pick.cht pick.txt " + rom);
    ASSERT_EQ(0, run.status) << run.out;
    std::string text = dir.Read("pick.txt");
    EXPECT_EQ(std::string::npos, text.find("# Left Out \"Code Number"));
    // The very last code of the file is kept, although thousands of options before it are not.
    EXPECT_NE(std::string::npos, text.find("\"Code Number 149\"\r\n"));
    EXPECT_NE(std::string::npos, text.find("\"Pick (Value 0)\" .off\r\n80020000 0000\r\n"));
    EXPECT_NE(std::string::npos,
              text.find("# Left Out \"Pick (Value 5999)\": Over The " +
                        std::to_string(RomType == 1 ? 16384 : 64512) + " Byte Limit\r\n"));
    // The options kept are the first ones: none after the first left out.
    size_t first = text.find("# Left Out \"Pick (Value ");
    ASSERT_NE(std::string::npos, first);
    // The text searched for is 24 characters long, and stoi stops at the bracket after the number.
    // Options count from 0, so this number is also how many were kept.
    int kept = std::stoi(text.substr(first + 24));
    EXPECT_NE(std::string::npos, text.find("\"Pick (Value " + std::to_string(kept - 1) + ")\""));
    // The .off limits the search to headings, because the comment about the same option repeats
    // its name without it.
    EXPECT_EQ(std::string::npos, text.find("\"Pick (Value " + std::to_string(kept) + ")\" .off"));
    EXPECT_EQ(0, RunTallix2(dir, "pick.txt pick.bin " + rom).status);
  }
}

// Thousands of options of several codes over the limit, more than one
// block of their names: each is named with its own code's description and
// its label cleaned, in the file's order, the same in the comment and on
// the console of /CHECK.
TEST(ImportCodes, EachOptionOverTheLimitIsNamedWithItsOwnCode) {
  std::string file;
  for (int pick = 0; pick < 3; ++pick) {
    file += "[Pick " + std::to_string(pick) + "]\n8002000" + std::to_string(2 * pick) + " ????\n";
    for (int v = 0; v < 6000; ++v) {
      file += "Option = Value  " + std::to_string(v) + ":" + std::to_string(v) + "\n";
    }
  }
  TempDir dir;
  dir.Write("pick.cht", file);
  RunResult run = RunTallix2(dir, "pick.cht pick.txt 2");
  ASSERT_EQ(0, run.status) << run.out;
  const std::string text = dir.Read("pick.txt");
  RunResult check = RunTallix2(dir, "pick.cht pick.txt 2 /CHECK");
  ASSERT_EQ(0, check.status);
  // The lines left out, in the comment and on the console.
  std::vector<std::string> commented, printed;
  for (size_t at = text.find("# Left Out \""); at != std::string::npos;
       at = text.find("# Left Out \"", at + 1)) {
    commented.push_back(text.substr(at + 2, text.find("\r\n", at) - at - 2));
  }
  for (size_t at = check.out.find("Left Out \""); at != std::string::npos;
       at = check.out.find("Left Out \"", at + 1)) {
    printed.push_back(check.out.substr(at, check.out.find('\n', at) - at));
  }
  EXPECT_EQ(commented, printed);
  ASSERT_LT(2 * 6000u, commented.size());
  // Each code's options from the first one left out on, in order.
  const std::string over = "\": Over The 64512 Byte Limit";
  size_t k = commented.size();
  for (int pick = 3; pick-- > 0;) {
    for (int v = 6000; v-- > 0 && k > 0;) {
      const std::string want =
          "Left Out \"Pick " + std::to_string(pick) + " (Value " + std::to_string(v) + ")" + over;
      if (commented[k - 1] != want) break;
      --k;
    }
  }
  EXPECT_EQ(0u, k) << commented[k - 1];
}

}  // namespace

namespace {

// ROM type 1 keeps only the codes that its firmware runs: the types of
// every firmware, and those the documents give it too (D0, C1, C2), which a
// comment counts; an option's code is looked at by the value it gets.
TEST(ImportCodes, RomType1LeavesOutTheTypesItsFirmwareDoesNotRun) {
  const std::string file =
      "[*Must Be On Code (M)]\nD0012000 0001\n80012002 0001\n"
      "[Runs Everywhere]\nD0012345 0001\n10012345 0001\n50000A02 0001\n30012345 0001\n"
      "[Walk]\n80012345 0001\n30012347 0002\n00000000 0000\n"
      "[Copy Items]\nC2050000 0010\n80060000 0000\n"
      "[Wait]\nC1000000 4000\n"
      "[If Less]\nD2012345 0001\n80012345 0001\n"
      "[Byte If]\nE0012345 0001\n80012345 0001\n"
      "[Buttons]\nD4000000 0100\n80012345 0001\n"
      "[All On]\nC0012345 0001\n"
      "[Mode]\n??012345 0001\nOption = Write:0x80\nOption = Add:0x10\n";
  // clang-format off
  ExpectImports({
      {"ROM type 1's firmware", file, Counts(10, 5, 6, " (1 Made From The Options Of 1 Code)"),
       Crlf({"# Imported From game.cht", "# 6 Codes Left Out, Named Below",
             "# Left Out \"Runs Everywhere\": Type 10 Not Run By ROM Type 1 (10012345 0001)",
             "# Left Out \"If Less\": Type D2 Not Run By ROM Type 1 (D2012345 0001)",
             "# Left Out \"Byte If\": Type E0 Not Run By ROM Type 1 (E0012345 0001)",
             "# Left Out \"Buttons\": Type D4 Not Run By ROM Type 1 (D4000000 0100)",
             "# Left Out \"All On\": Type C0 Not Run By ROM Type 1 (C0012345 0001)",
             "# Left Out \"Mode (Add)\": Type 10 Not Run By ROM Type 1 (10012345 0001)",
             "# 1 Code Line Of Type C1 May Not Run On ROM Type 1 (The Documents Disagree)",
             "# 1 Code Line Of Type C2 May Not Run On ROM Type 1 (The Documents Disagree)",
             "# 1 Code Line Of Type D0 May Not Run On ROM Type 1 (The Documents Disagree)",
             "# \"Master Code\" Was \"Must Be On Code (M)\"", "\"game\"", "\"Master Code\"",
             "D0012000 0001", "80012002 0001", "\"Walk\" .off", "80012345 0001",
             "30012347 0002", "00000000 0000", "\"Copy Items\" .off", "C2050000 0010",
             "80060000 0000", "\"Wait\" .off", "C1000000 4000", "\"Mode (Write)\" .off",
             "80012345 0001", ".end", ""}),
       {},
       {1}},
  });
  // clang-format on
}

// ROM type 1's conversion to text writes $ % & * > ^ back as words of its
// own: the import spells them first, and the comment gives the file's text.
TEST(ImportCodes, RomType1SpellsTheCharactersItsConversionWritesAsWords) {
  const std::string file =
      "cheats = 3\n"
      "cheat0_desc = \"100% Health\"\ncheat0_code = \"80012345 0064\"\ncheat0_enable = true\n"
      "cheat1_desc = \"L1 & Up\"\ncheat1_code = \"80012346 0001\"\ncheat1_enable = true\n"
      "cheat2_desc = \"$999999 *2\"\ncheat2_code = \"80012348 0002\"\ncheat2_enable = true\n";
  ExpectImports({
      {"ROM type 1's words", file, Counts(3, 3, 0),
       Crlf({"# Imported From game.cht", "# Nothing Left Out", "\"game\"", "\"100% Health\"",
             "80012345 0064", "\"L1 & Up\"", "80012346 0001", "\"$999999 *2\"", "80012348 0002",
             ".end", ""}),
       Crlf({"# Imported From game.cht", "# Nothing Left Out",
             "# \"100 Pct Health\" Was \"100% Health\"", "# \"L1 And Up\" Was \"L1 & Up\"",
             "# \"Cash 999999 x 2\" Was \"$999999 *2\"", "\"game\"", "\"100 Pct Health\"",
             "80012345 0064", "\"L1 And Up\"", "80012346 0001", "\"Cash 999999 x 2\"",
             "80012348 0002", ".end", ""})},
      // An option's code: its code's description and its label, each spelled.
      {"ROM type 1's words in options",
       "[100% Speed]\n800123?? 0001\nOption = Fast & Far:1\nOption = Slow:2\n"
       "[Jump]\n800124?? 0001\nOption = 50%:3\nOption = High:4\n",
       Counts(2, 4, 0, " (4 Made From The Options Of 2 Codes)"),
       Crlf({"# Imported From game.cht", "# Nothing Left Out", "\"game\"",
             "\"100% Speed (Fast & Far)\" .off", "80012301 0001", "\"100% Speed (Slow)\" .off",
             "80012302 0001", "\"Jump (50%)\" .off", "80012403 0001", "\"Jump (High)\" .off",
             "80012404 0001", ".end", ""}),
       Crlf({"# Imported From game.cht", "# Nothing Left Out",
             "# \"100 Pct Speed (Fast And Far)\" Was \"100% Speed (Fast & Far)\"",
             "# \"100 Pct Speed (Slow)\" Was \"100% Speed (Slow)\"",
             "# \"Jump (50 Pct)\" Was \"Jump (50%)\"", "\"game\"",
             "\"100 Pct Speed (Fast And Far)\" .off", "80012301 0001",
             "\"100 Pct Speed (Slow)\" .off", "80012302 0001", "\"Jump (50 Pct)\" .off",
             "80012403 0001", "\"Jump (High)\" .off", "80012404 0001", ".end", ""})},
  });
  // The list compiled and converted back to text gives the words of the
  // import (in the letter case of the conversion's tokens), no others.
  TempDir dir;
  dir.Write("game.cht", file);
  ASSERT_EQ(0, RunTallix2(dir, "game.cht game.txt 1").status);
  ASSERT_EQ(0, RunTallix2(dir, "game.txt game.bin 1").status);
  ASSERT_EQ(0, RunTallix2(dir, "game.bin back.txt 1").status);
  std::string back = dir.Read("back.txt");
  for (char& c : back) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* spelled : {"\"100 pct health\"", "\"l1 and up\"", "\"cash 999999 x 2\""}) {
    EXPECT_NE(std::string::npos, back.find(spelled)) << back;
  }
}

}  // namespace
