// Runs of the built tallix2 that import a cheat file, as a user runs them,
// each import then compiled by the same program for its ROM type.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

#include "codelist/gs199/format.h"
#include "codelist/gs200/format.h"
#include "tallix2_tests/tallix2_run.h"

namespace {

// The names in the folder.
std::set<std::string> Names(const TempDir& dir) {
  std::set<std::string> names;
  DIR* d = opendir(dir.path().c_str());
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    // The tests compare this set with an exact one, so the two entries that each folder has of
    // itself must go. Being a set, it does not depend on the order in which readdir gives the
    // names.
    if (name != "." && name != "..") names.insert(name);
  }
  closedir(d);
  return names;
}

// Compiles `txt` in dir for RomType and expects the compile to succeed.
void ExpectCompiles(const TempDir& dir, const std::string& txt, int RomType) {
  // The quotes keep a name with spaces one argument. The "y" is there for the overwrite question,
  // should compiled.bin stand already. The file stays in dir after the call: the size limit test
  // reads its length from there.
  RunResult run = RunTallix2(dir, "'" + txt + "' compiled.bin " + std::to_string(RomType), "y");
  EXPECT_EQ(0, run.status) << run.out;
  EXPECT_NE(std::string::npos, run.out.find("Done Converting to Bin.")) << run.out;
}

// Ends without a line end, as the program's own output does when nothing is left out; a case with
// codes left out appends "\n" and the count line itself.
std::string Done(int kept, int games) {
  return "Total Codes Kept: " + std::to_string(kept) +
         "\nTotal Games Written: " + std::to_string(games) + "\nDone Importing to Text.";
}

// A key = value file as a front end writes it, LF line ends, UTF-8.
const std::string kKeyValueFile =
    "cheats = 5\n"
    "\n"
    "cheat0_desc = \"Infinite Health\"\n"
    "cheat0_code = \"80012345 FFFF+80012347 0001\"\n"
    "cheat0_enable = false\n"
    "\n"
    "cheat1_desc = \"Max \xC3\xA9nergie & Money In Every Single Stage\"\n"
    "cheat1_code = \"80020000+0063\"\n"
    "cheat1_enable = true\n"
    "\n"
    "cheat2_desc = \"\"\n"
    "cheat2_code = \"d0012345:ffff+80012345ffff\"\n"
    "\n"
    "cheat3_desc = \"Search For Lives\"\n"
    "cheat3_handler = \"1\"\n"
    "cheat3_enable = false\n";

// How kKeyValueFile becomes this: the count says 5 but four entries exist, so four are read.
// cheat3 has no code and is only named. cheat2's empty description becomes "Code 2" after its
// number, and its lines "d0012345:ffff" and "80012345ffff" both come out as 8+4 upper case digits.
// Only an enable of false gives .off; a missing one does not. The long description is cut after a
// whole word, its accent folded, and the full one is kept in a wrapped comment. The game line
// drops the subtitle and the [!] of the file name.
const std::string kKeyValueText =
    "# Imported From Demo Quest - The Long Journey (USA) [!].cht\r\n"
    "# 1 Code Left Out, Named Below\r\n"
    "# Left Out \"Search For Lives\": No Code\r\n"
    "# \"Max energie & Money In Every\" Was \"Max energie & Money In Every Single\r\n"
    "#   Stage\"\r\n"
    "\"Demo Quest (USA)\"\r\n"
    "\"Infinite Health\" .off\r\n"
    "80012345 FFFF\r\n"
    "80012347 0001\r\n"
    "\"Max energie & Money In Every\"\r\n"
    "80020000 0063\r\n"
    "\"Code 2\"\r\n"
    "D0012345 FFFF\r\n"
    "80012345 FFFF\r\n"
    ".end\r\n"
    "\r\n";

// The same for ROM type 1: its D0 line named, its "&" spelled as a word.
const std::string kKeyValueText1 =
    "# Imported From Demo Quest - The Long Journey (USA) [!].cht\r\n"
    "# 1 Code Left Out, Named Below\r\n"
    "# Left Out \"Search For Lives\": No Code\r\n"
    "# 1 Code Line Of Type D0 May Not Run On ROM Type 1 (The Documents Disagree)\r\n"
    "# \"Max energie And Money In Every\" Was \"Max energie & Money In Every Single\r\n"
    "#   Stage\"\r\n"
    "\"Demo Quest (USA)\"\r\n"
    "\"Infinite Health\" .off\r\n"
    "80012345 FFFF\r\n"
    "80012347 0001\r\n"
    "\"Max energie And Money In Every\"\r\n"
    "80020000 0063\r\n"
    "\"Code 2\"\r\n"
    "D0012345 FFFF\r\n"
    "80012345 FFFF\r\n"
    ".end\r\n"
    "\r\n";

// A bracketed file, CR LF line ends, Latin-1.
const std::string kBracketedFile =
    "[*Vies Infinies \xE0 Volont\xE9]\r\n"
    "Author = Dana\r\n"
    "Activation = EndFrame\r\n"
    "80012345 0009\r\n"
    "\r\n"
    "[Clef \"Or\"]\r\n"
    "80030000 0001\r\n"
    "80030002 0001\r\n";

// Here a star after the bracket means on, and a section without it gets .off, unlike a key = value
// entry that says nothing. The Latin-1 letters E0 and E9 become a and e, and the quotes inside
// "Clef "Or"" go, since a description line is itself held in quotes. Author and Activation are
// passed over without being counted as left out.
const std::string kBracketedText =
    "# Imported From pinball.CHT\r\n"
    "# Nothing Left Out\r\n"
    "\"pinball\"\r\n"
    "\"Vies Infinies a Volonte\"\r\n"
    "80012345 0009\r\n"
    "\"Clef Or\" .off\r\n"
    "80030000 0001\r\n"
    "80030002 0001\r\n"
    ".end\r\n"
    "\r\n";

// Compares the console and the list whole, byte for byte, and then has the same program compile
// the list, so an expected text that the compiler would refuse fails too.
TEST(Import, EachLayoutBecomesAListThatCompiles) {
  // The file and text members are references to the constants above, which outlive the table;
  // counts is a value because it is put together here. The bracketed case gives one text for both
  // ROM types: it has neither a D0 line nor a "&".
  const struct {
    const char* cht;
    const std::string& file;
    const std::string& text;
    const std::string& text_1;  // for ROM type 1
    std::string counts;
    // clang-format off
  } kCases[] = {
      {"Demo Quest - The Long Journey (USA) [!].cht", kKeyValueFile, kKeyValueText,
       kKeyValueText1,
       "Total Codes Read: 4\n" + Done(3, 1) + "\n1 Code Left Out, Named In The Comments"},
      {"pinball.CHT", kBracketedFile, kBracketedText, kBracketedText,
       "Total Codes Read: 2\n" + Done(2, 1)},
  };
  // clang-format on
  for (const auto& c : kCases) {
    for (int RomType : {1, 2}) {
      SCOPED_TRACE(std::string(c.cht) + " " + std::to_string(RomType));
      // A new folder for each run: with out.txt left from the run before, the overwrite question
      // would appear in the console output compared below.
      TempDir dir;
      dir.Write(c.cht, c.file);
      RunResult run =
          RunTallix2(dir, "'" + std::string(c.cht) + "' out.txt " + std::to_string(RomType));
      EXPECT_EQ(kBanner + Opening(c.cht, "out.txt") + c.counts, run.out);
      EXPECT_EQ(0, run.status);
      EXPECT_EQ(RomType == 1 ? c.text_1 : c.text, dir.Read("out.txt"));
      ExpectCompiles(dir, "out.txt", RomType);
    }
  }
}

// Imports joined one after the other, as `cat *.txt` does, compile as one
// list.
TEST(Import, ImportsJoinedOneAfterTheOtherCompileAsOneList) {
  for (int RomType : {1, 2}) {
    SCOPED_TRACE(RomType);
    TempDir dir;
    dir.Write("Demo Quest.cht", kKeyValueFile);
    dir.Write("pinball.cht", kBracketedFile);
    std::string joined;
    // Each import goes to its own text file and is appended in this order. The ASSERT stops the
    // test at a failed import, before a missing list could be joined and blamed on the compile.
    for (const char* game : {"Demo Quest", "pinball"}) {
      std::string txt = std::string(game) + ".txt";
      // The arguments are given as a list here, so the space in "Demo Quest" needs no quotes.
      RunResult run = RunTallix2(dir, {std::string(game) + ".cht", txt, std::to_string(RomType)});
      ASSERT_EQ(0, run.status) << run.out;
      joined += dir.Read(txt);
    }
    dir.Write("all.txt", joined);
    RunResult compile = RunTallix2(dir, "all.txt all.bin " + std::to_string(RomType));
    EXPECT_EQ(0, compile.status) << compile.out;
    // 3 codes kept of the key = value file and 2 of the bracketed one make 5, in 2 games. A list
    // that ended the compile at the first .end would show fewer.
    EXPECT_NE(std::string::npos,
              compile.out.find("Total Games Compiled: 2\nTotal Codes Compiled: 5\n"))
        << compile.out;
  }
}

TEST(Import, NamesEveryCodeLeftOut) {
  // One entry for each reason, with the kept one in the middle, so that leaving out a neighbour
  // must not disturb it. The first entry has a good second line, 800A1236 0001: one bad line takes
  // the whole code out, since half a code would do something else. The count is quoted here and
  // bare in kKeyValueFile; both are read.
  const std::string file =
      "cheats = \"6\"\n"
      "cheat0_desc = \"Joker Moon Jump\"\n"
      "cheat0_code = \"D00A1234 ?FFF+800A1236 0001\"\n"
      "cheat1_desc = \"Other Device\"\n"
      "cheat1_code = \"1A2B3C4D 5E6F7A8B\"\n"
      "cheat2_desc = \"Address Alone\"\n"
      "cheat2_code = \"800A1234\"\n"
      "cheat3_desc = \"Memory Search\"\n"
      "cheat4_desc = \"Kept\"\n"
      "cheat4_code = \"800A1234 0001\"\n"
      "cheat5_desc = \"Empty Code\"\n"
      "cheat5_code = \" + \"\n";
  // The comment gives the first line that could not be read, in the file's digits. A value of
  // separators alone, " + ", is reported like an entry with no code key. The only D0 line belongs
  // to a code left out, so ROM type 1 gets no remark on it and both ROM types share this text.
  const std::string text =
      "# Imported From moon.cht\r\n"
      "# 5 Codes Left Out, Named Below\r\n"
      "# Left Out \"Joker Moon Jump\": Not 8+4 Hex Digits (D00A1234 ?FFF)\r\n"
      "# Left Out \"Other Device\": Not 8+4 Hex Digits (1A2B3C4D 5E6F7A8B)\r\n"
      "# Left Out \"Address Alone\": Not 8+4 Hex Digits (800A1234)\r\n"
      "# Left Out \"Memory Search\": No Code\r\n"
      "# Left Out \"Empty Code\": No Code\r\n"
      "\"moon\"\r\n"
      "\"Kept\"\r\n"
      "800A1234 0001\r\n"
      ".end\r\n"
      "\r\n";
  for (int RomType : {1, 2}) {
    SCOPED_TRACE(RomType);
    TempDir dir;
    dir.Write("moon.cht", file);
    RunResult run = RunTallix2(dir, "moon.cht moon.txt " + std::to_string(RomType));
    EXPECT_EQ(kBanner + Opening("moon.cht", "moon.txt") + "Total Codes Read: 6\n" + Done(1, 1) +
                  "\n5 Codes Left Out, Named In The Comments",
              run.out);
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(text, dir.Read("moon.txt"));
    ExpectCompiles(dir, "moon.txt", RomType);
  }
}

// A bracketed file of `codes` codes of `lines` lines each.
std::string ManyCodes(int codes, int lines, bool enabled) {
  // Line l writes to 80010000 + 2 * l and its value is the code's number, so a test can tell from
  // an address where a part begins and from a value which code it came from.
  std::string file;
  for (int c = 0; c < codes; ++c) {
    file += std::string(enabled ? "[*" : "[") + "Code Number " + std::to_string(c) + "]\n";
    for (int l = 0; l < lines; ++l) {
      // 8 digits, a space, 4 digits, the line end and the terminating zero take 15 of the 16
      // bytes; the mask on the value below keeps it at 4 digits.
      char line[16];
      std::snprintf(line, sizeof line, "%08X %04X\n", 0x80010000 + 2 * l, c & 0xFFFF);
      file += line;
    }
  }
  return file;
}

TEST(Import, SplitsCodesAndGamesSoThatTheyCompile) {
  const struct {
    int RomType;
    int codes, lines;
    bool enabled;
    int games;
    const char* part;  // a description or game line that the split gives
  } kCases[] = {
      {2, 1, 128, true, 1, "\"Code Number 0 2/2\"\r\n800100FE 0000\r\n.end"},
      {2, 1, 129, false, 1, "\"Code Number 0 2/2\" .off\r\n80010100 0000\r\n.end"},
      {1, 1, 415, false, 1, "\"Code Number 0 3/3\" .off\r\n8001033C 0000\r\n.end"},
      {2, 256, 1, true, 2, ".end\r\n\r\n\"A Long Game Name 2/2\"\r\n\"Code Number 255\""},
      {1, 208, 1, true, 2, ".end\r\n\r\n\"A Long Game Name 2/2\"\r\n\"Code Number 207\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.RomType) + " " + c.part);
    TempDir dir;
    // A long name with a [b] tag: the tag is dropped and the name shortened, which leaves room for
    // " 2/2" when the game is split.
    dir.Write("A Long Game Name For A Test [b].cht", ManyCodes(c.codes, c.lines, c.enabled));
    RunResult run = RunTallix2(
        dir, "'A Long Game Name For A Test [b].cht' out.txt " + std::to_string(c.RomType));
    EXPECT_EQ(0, run.status);
    // The codes kept are counted as the file has them: a code split into three parts still counts
    // as 1.
    EXPECT_NE(std::string::npos, run.out.find(Done(c.codes, c.games))) << run.out;
    EXPECT_NE(std::string::npos, dir.Read("out.txt").find(c.part));
    ExpectCompiles(dir, "out.txt", c.RomType);
  }
}

TEST(Import, JoinsTheCodesWrittenInPartsAllThroughALongFile) {
  // The entries become codes while the file is read: runs of parts all
  // through the file are joined wherever the reading stands, and so is a
  // run after one that says it has more parts than the file holds; the
  // codes that are no parts keep their places among them.
  std::string file = "[First]\n80030000 0001\n";
  // Writes codes of three parts, one line each, with the part number as the value, so a joined
  // code shows whether its parts came in order. The address tells the codes apart: k = 341 gives 2
  // * 341 = 2AA hex, so 800102AA. The modulo keeps that offset within 4 digits.
  auto runs = [&](const std::string& name, int codes) {
    for (int k = 0; k < codes; ++k) {
      for (int part = 1; part <= 3; ++part) {
        char line[16];
        std::snprintf(line, sizeof line, "8001%04X %04X", 2 * (k % 0x8000), part);
        file += "[" + name + " " + std::to_string(k) + " (" + std::to_string(part) + "/3)]\n" +
                line + "\n";
      }
    }
  };
  runs("Run", 1000);
  // The lone part claims 999999 parts that do not come. It must keep its name as written, and
  // waiting for them must not swallow the run that follows.
  file += "[Between]\n80030002 0001\n[Lone (1/999999)]\n80020000 0001\n";
  runs("Late", 100);
  TempDir dir;
  dir.Write("parts.cht", file);
  RunResult run = RunTallix2(dir, "parts.cht out.txt 2");
  EXPECT_EQ(0, run.status) << run.out;
  // Read: 1 + 1000 * 3 + 1 + 1 + 100 * 3 = 3303 sections. Kept: 1 + 1000 + 1 + 1 + 100 = 1103
  // codes once the parts are joined.
  EXPECT_NE(std::string::npos, run.out.find("Total Codes Read: 3303\nTotal Codes Kept: 1103"))
      << run.out;
  const std::string text = dir.Read("out.txt");
  EXPECT_EQ(std::string::npos, text.find("/3)"));
  // Each code must be found after the one before, which checks the order as well as the content.
  // Zero is a fair start because the list opens with comment lines, so no code stands at 0.
  size_t last = 0;  // where the code before stands
  for (const char* code :
       {"\"First\" .off\r\n80030000 0001\r\n",
        "\"Run 0\" .off\r\n80010000 0001\r\n80010000 0002\r\n80010000 0003\r\n",
        "\"Run 341\" .off\r\n800102AA 0001\r\n800102AA 0002\r\n800102AA 0003\r\n",
        "\"Between\" .off\r\n80030002 0001\r\n", "\"Lone (1/999999)\" .off\r\n80020000 0001\r\n",
        "\"Late 99\" .off\r\n800100C6 0001\r\n800100C6 0002\r\n800100C6 0003\r\n"}) {
    const size_t at = text.find(code);
    EXPECT_NE(std::string::npos, at) << code;
    EXPECT_LT(last, at) << code;
    last = at;
  }
  ExpectCompiles(dir, "out.txt", 2);
}

// Codes of 10 lines: 300 of them are more than either cartridge loads.
TEST(Import, LeavesOutTheLastCodesThatWouldPassTheSizeLimit) {
  const struct {
    int RomType;
    int codes;
    uint64_t limit;
  } kCases[] = {{1, 300, gs199::kMaxListSize}, {2, 1200, gs200::kMaxListSize}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.RomType);
    TempDir dir;
    dir.Write("big.cht", ManyCodes(c.codes, 10, true));
    RunResult run = RunTallix2(dir, "big.cht big.txt " + std::to_string(c.RomType));
    EXPECT_EQ(0, run.status);
    std::string text = dir.Read("big.txt");
    size_t first_left_out = text.find("# Left Out \"Code Number ");
    ASSERT_NE(std::string::npos, first_left_out);
    // 24 is the length of the text searched for above, up to the number; stoi then stops at the
    // closing quote. Codes are numbered from 0 and left out from the end, so the first number left
    // out is also how many were kept.
    int kept = std::stoi(text.substr(first_left_out + 24));
    EXPECT_NE(std::string::npos,
              text.find("\": Over The " + std::to_string(c.limit) + " Byte Limit\r\n"));
    EXPECT_NE(std::string::npos,
              text.find("# Left Out \"Code Number " + std::to_string(c.codes - 1) + "\""));
    // The line end right after the quote matters: the comment that names this code also holds its
    // quoted description, but goes on with a colon.
    EXPECT_EQ(std::string::npos, text.find("\"Code Number " + std::to_string(kept) + "\"\r\n"));
    EXPECT_NE(std::string::npos,
              run.out.find(std::to_string(c.codes - kept) + " Codes Left Out, Named In"));
    ExpectCompiles(dir, "big.txt", c.RomType);
    // Not much more left out than needed: within one code of the limit.
    size_t size = dir.Read("compiled.bin").size();
    EXPECT_LE(size, c.limit);
    // The slack is 200 bytes, twice a code counted as 10 lines of 8 bytes and 20 more. A list
    // further below the limit would mean that codes were left out needlessly.
    EXPECT_GT(size + 2 * (10 * 8 + 20), c.limit);
  }
}

TEST(Import, RomType1TakesAFirstMasterCodeAsTheMasterCode) {
  TempDir dir;
  // Two things are tested at once: the heading is recognised in capitals and with a bracketed
  // remark, and it is written as "Master Code", with a comment that keeps the file's wording.
  dir.Write("m.cht",
            "[*MASTER CODE (Must Be On)]\nD0012345 0001\n[Infinite Lives]\n80012345 0009\n");
  RunResult run = RunTallix2(dir, "m.cht m.txt 1");
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(
      "# Imported From m.cht\r\n# Nothing Left Out\r\n"
      "# 1 Code Line Of Type D0 May Not Run On ROM Type 1 (The Documents Disagree)\r\n"
      "# \"Master Code\" Was \"MASTER CODE (Must Be On)\"\r\n\"m\"\r\n\"Master Code\"\r\n"
      "D0012345 0001\r\n\"Infinite Lives\" .off\r\n80012345 0009\r\n.end\r\n\r\n",
      dir.Read("m.txt"));
  ExpectCompiles(dir, "m.txt", 1);
  // The compile took the heading for the master code: 1 code compiled.
  RunResult compile = RunTallix2(dir, "m.txt m.bin 1");
  EXPECT_NE(std::string::npos, compile.out.find("Total Codes Compiled: 1\n")) << compile.out;
}

TEST(Import, RefusesAFileThatGivesNoListAndWritesNothing) {
  // Two kinds of refusal. Content in neither layout, such as a finished text list, an empty file
  // or UTF-16, is refused before any count. A cheat file with nothing to keep prints its count and
  // the reason for each code first, as there is no list whose comments could carry them. The
  // UTF-16 case gives its length, 12, because the literal holds zero bytes and would otherwise end
  // at the first.
  const struct {
    const char* name;
    std::string file;
    std::string out;  // after the opening lines
  } kCases[] = {
      {"list.cht", "\"Demo Game\"\r\n\"Infinite Health\"\r\n80012345 FFFF\r\n.end\r\n",
       "Error: list.cht Is Not A Cheat File!!\n"},
      {"empty.cht", "", "Error: empty.cht Is Not A Cheat File!!\n"},
      {"utf16.cht", std::string("\xFF\xFE[\0*\0A\0]\0\n\0", 12),
       "Error: utf16.cht Is Not A Cheat File!!\n"},
      {"none.cht", "cheats = 2\ncheat0_desc = \"Search\"\ncheat1_code = \"8001234\"\n",
       "Total Codes Read: 2\nLeft Out \"Search\": No Code\n"
       "Left Out \"Code 1\": Not 8+4 Hex Digits (8001234)\n"
       "Error: none.cht Holds No Code That Can Be Kept!!\n"},
      {"zero.cht", "cheats = 0\n",
       "Total Codes Read: 0\nError: zero.cht Holds No Code That Can Be Kept!!\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Run with and without a destination: even after the user has agreed to overwrite it, a
    // refused source must leave the old list as it was.
    for (bool exists : {false, true}) {
      TempDir dir;
      dir.Write(c.name, c.file);
      if (exists) dir.Write("out.txt", "old list");
      RunResult run = RunTallix2(dir, std::string(c.name) + " out.txt 2", "y");
      // The question is asked before the opening lines, so it stands between the banner and them.
      std::string prompt = exists ? "Second Filename Exists Already, Overwrite? (y/n) \n" : "";
      EXPECT_EQ(kBanner + prompt + Opening(c.name, "out.txt") + c.out, run.out);
      EXPECT_EQ(1, run.status);
      EXPECT_EQ(exists ? "old list" : "<missing>", dir.Read("out.txt"));
      // No temporary file is left behind.
      std::set<std::string> names = {c.name};
      if (exists) names.insert("out.txt");
      // The exact set of names also catches a file left under a name that this test does not know.
      EXPECT_EQ(names, Names(dir));
    }
  }
}

// /CHECK reads the cheat file through and says what the list would hold,
// with no question and nothing written (it once asked, then wrote the
// list); a file that gives no list is refused as without it.
// A source that never ends, or that no cheat file could be as large as,
// is refused before it fills the memory: run here under a memory limit of
// 256 MB, which the reading of any of these would pass.
TEST(Import, RefusesASourceWithoutEndOrTooLargeUnderAMemoryLimit) {
  SKIP_UNDER_WINE("a memory limit, links to devices and named pipes");
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"a link to /dev/zero", "Error: game.cht Is A Device, Not A Cheat File!!\n"},
      {"a 5 GB file", "Error: game.cht Is Over 64 MB: Larger Than Any Cheat File!!\n"},
      {"a pipe fed without end", "Error: game.cht Is Over 64 MB: Larger Than Any Cheat File!!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::thread feeder;
    std::atomic<bool> stop{false};
    const std::string cht = dir.File("game.cht");
    // The third character of the case's name picks the source: 'l' for the link, '5' for the large
    // file, anything else for the pipe. Renaming a case can change what it tests.
    if (c.name[2] == 'l') {
      ASSERT_EQ(0, symlink("/dev/zero", cht.c_str()));
    } else if (c.name[2] == '5') {
      ASSERT_TRUE(dir.Write("game.cht", "[Moon Jump]\n80012345 0001\n"));
      // Extends the file to 5 GB without writing the data, so the test is quick. It begins with a
      // proper code, so its content at the start gives no ground for refusing it.
      ASSERT_EQ(0, truncate(cht.c_str(), off_t{5} << 30));
    } else {
      ASSERT_EQ(0, mkfifo(cht.c_str(), 0600));
      // Opening a pipe for writing waits until a reader opens it, so this needs a thread of its
      // own; in the test's thread it would wait before the program was even started.
      feeder = std::thread([&] {
        const int fd = open(cht.c_str(), O_WRONLY | O_CLOEXEC);
        const std::string block = std::string(65536, ' ') + "\n[Moon Jump]\n80012345 0001\n";
        // The write fails (EPIPE, SIGPIPE ignored) once the program has closed it.
        while (fd >= 0 && !stop && write(fd, block.data(), block.size()) > 0) {
        }
        if (fd >= 0) close(fd);
      });
    }
    RunOptions options;
    options.folder = dir.path();
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer's shadow memory alone takes more address space: there
    // the run shows the refusals without the limit.
    options.limits = {{RLIMIT_AS, rlim_t{256} << 20}};
#endif
    // Should the program read on without end, the run is cut off here instead of hanging the
    // tests.
    options.deadline = std::chrono::seconds(20);
    // Without this, writing to the pipe after the program has closed it would end the whole test
    // process by SIGPIPE. The old handler is put back only after the feeder has been joined.
    void (*before)(int) = signal(SIGPIPE, SIG_IGN);
    RunResult run = RunProgram(TALLIX2_BIN, {"game.cht", "game.txt", "2"}, options);
    // Set before the join, so that a feeder let go only now finishes without writing. Only the
    // pipe case has a thread to join.
    stop = true;
    if (feeder.joinable()) {
      // A writer still waiting for its open is let go by a reader.
      const int reader = open(cht.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      feeder.join();
      if (reader >= 0) close(reader);
    }
    signal(SIGPIPE, before);
    EXPECT_EQ("", run.err);
    EXPECT_EQ(kBanner + Opening("game.cht", "game.txt") + c.message, run.out);
    EXPECT_EQ(1, run.status);
    EXPECT_FALSE(dir.Exists("game.txt"));
  }
}

TEST(Import, AFileOfManyCodesTakesAtMostEightTimesItsSizeInMemory) {
  // 6 MB of small sections, each a code, the most codes for a file's size:
  // under a limit of what the program takes empty (16 MB, to spare) and 8
  // times the file's size, both ROM types import it whole.
  SKIP_UNDER_WINE("a memory limit");
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer's shadow memory alone takes more address space";
#endif
  constexpr size_t kSize = 6 << 20;
  std::string file;
  // The 64 bytes to spare take the last code, which may go past kSize, without the string having
  // to grow.
  file.reserve(kSize + 64);
  int codes = 0;
  for (; file.size() < kSize; ++codes) {
    char line[16];
    // The offset starts again after 32768 codes to stay within 4 digits; repeated addresses do no
    // harm, as the codes differ by name.
    std::snprintf(line, sizeof line, "8001%04X %04X", 2 * (codes % 0x8000), codes & 0xFFFF);
    file += "[Code " + std::to_string(codes) + "]\n" + line + "\n";
  }
  for (int RomType : {2, 1}) {
    SCOPED_TRACE(RomType);
    TempDir dir;
    ASSERT_TRUE(dir.Write("many.cht", file));
    RunOptions options;
    options.folder = dir.path();
    // For the 6 MB file this is 16 + 8 * 6, about 64 MB of address space. Far more codes are read
    // than a list can hold, so the names of those left out count towards it as well.
    options.limits = {{RLIMIT_AS, rlim_t{16 << 20} + 8 * rlim_t{file.size()}}};
    RunResult run =
        RunProgram(TALLIX2_BIN, {"many.cht", "many.txt", std::to_string(RomType)}, options);
    EXPECT_EQ(0, run.status) << run.out << run.err;
    EXPECT_NE(std::string::npos, run.out.find("Total Codes Read: " + std::to_string(codes) + "\n"))
        << run.out;
    EXPECT_TRUE(dir.Exists("many.txt"));
  }
}

// The reasons for codes left out, which an import writes as comments in the list, are expected on
// the console here. The output is the same whether or not out.txt exists, which shows that the
// overwrite question is not asked.
TEST(Import, ChecksTheFileAndWritesNothing) {
  const struct {
    const char* name;
    std::string file;
    std::string out;  // after the opening lines
    int status;
  } kCases[] = {
      {"game.cht", kKeyValueFile,
       "Total Codes Read: 4\nLeft Out \"Search For Lives\": No Code\n"
       "Codes To Keep: 3\nGames To Write: 1\nDone Checking.",
       0},
      {"none.cht", "cheats = 1\ncheat0_desc = \"Search\"\n",
       "Total Codes Read: 1\nLeft Out \"Search\": No Code\n"
       "Error: none.cht Holds No Code That Can Be Kept!!\n",
       1},
      {"list.cht", "\"Demo Game\"\r\n", "Error: list.cht Is Not A Cheat File!!\n", 1},
  };
  for (const auto& c : kCases) {
    for (bool exists : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (exists ? ", over a list" : ""));
      TempDir dir;
      dir.Write(c.name, c.file);
      if (exists) dir.Write("out.txt", "old list");
      RunResult run = RunTallix2(dir, std::string(c.name) + " out.txt 1 /CHECK", "y");
      // Put together by hand because /CHECK opens with "Checking" and the source alone, not with
      // the lines that Opening gives for an import.
      EXPECT_EQ(kBanner + std::string("100% Working - No Known Bugs\n\nChecking ") + c.name +
                    " ... Please Wait...\n" + c.out,
                run.out);
      EXPECT_EQ(c.status, run.status);
      EXPECT_EQ(exists ? "old list" : kMissing, dir.Read("out.txt"));
    }
  }
}

TEST(Import, ReplacesTheDestinationKeepingItsModeAndLink) {
  SKIP_UNDER_WINE("a file's mode and symbolic links");
  TempDir dir;
  dir.Write("pinball.CHT", kBracketedFile);
  dir.Write("kept.txt", "old list");
  // A mode set on purpose, so that the check below can tell a kept mode from the one a newly made
  // file would get.
  chmod(dir.File("kept.txt").c_str(), 0640);
  ASSERT_EQ(0, symlink("kept.txt", dir.File("link.txt").c_str()));
  RunResult run = RunTallix2(dir, "pinball.CHT link.txt 2", "y");
  EXPECT_EQ(0, run.status) << run.out;
  // The list is expected in the link's target: the import was given link.txt, and kept.txt must
  // have changed.
  EXPECT_EQ(kBracketedText, dir.Read("kept.txt"));
  struct stat st;
  // lstat looks at the link itself; stat would follow it and could not show that the link had been
  // replaced by a plain file.
  ASSERT_EQ(0, lstat(dir.File("link.txt").c_str(), &st));
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(0, stat(dir.File("kept.txt").c_str(), &st));
  // The mask drops the file type bits and keeps the permissions.
  EXPECT_EQ(0640u, st.st_mode & 07777);
  EXPECT_EQ((std::set<std::string>{"pinball.CHT", "kept.txt", "link.txt"}), Names(dir));
}

TEST(Import, RefusesADestinationThatIsTheSourceItself) {
  TempDir dir;
  dir.Write("pinball.cht", kBracketedFile);
  // The two names differ and only the link makes them one file, so comparing the paths as text
  // would not notice it, and the write would destroy the source.
  ASSERT_EQ(0, symlink("pinball.cht", dir.File("pinball.txt").c_str()));
  RunResult run = RunTallix2(dir, "pinball.cht pinball.txt 2", "y");
  // Neither the overwrite question nor the opening lines appear, though pinball.txt exists: this
  // check comes before both.
  EXPECT_EQ(std::string(kBanner) + "Source And Destination Are The Same File...ABORTING!!\n",
            run.out);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ(kBracketedFile, dir.Read("pinball.cht"));
}

}  // namespace
