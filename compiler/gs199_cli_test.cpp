// GS 1.99 runs of the built tallix2: lists compiled and converted back, with
// everything the user sees, the exit status and the files' bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "compiler/cli_run.h"

namespace {

using namespace std::string_literals;

// The line under "master code" becomes a master line of the game instead of a code, so this list
// compiles to one code and one master line. The split, lower case 8001 2345 ffff gives the same
// bytes as 80012345 FFFF.
const std::string kText =
    "# A made-up game\r\n"
    "\"Test\"\r\n"
    "\"master code\"\r\n"
    "D0012345 0001\r\n"
    "\"infinite health\" .off\r\n"
    "8001 2345 ffff\r\n"
    ".end\r\n";
// The literals break between \0 and a digit because "\011" would be read as a single octal escape.
// The s suffix turns the joined literal into a std::string that keeps its NUL bytes. Code lines
// start at multiples of four: byte 26 needs two bytes of padding to reach 28, byte 41 needs three
// to reach 44. Address and value are stored low byte first.
const std::string kBin =
    "--- New Game ---\0" "00"                   // New Game record
    "Test\0" "11"                               // 19: name, one code, one master line
    "\0\0" "\x45\x23\x01\xD0\x01\x00\x00\x00"   // 26: padding, D0012345 0001
    "\xFF\xFE\0" "10"                           // 36: "Infinite Health", one line, off
    "\0\0\0" "\x45\x23\x01\x80\xFF\xFF\0\0"     // 41: padding, 80012345 FFFF
    "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"s;  // 52: end marker
// Not equal to kText: the comment line is lost in the binary, descriptions come back in capitals
// and code lines in one spelling. An empty line follows the game's end line.
const std::string kTextBack =
    "\"Test\"\r\n"
    "\"MASTER CODE\"\r\n"
    "D0012345 0001\r\n"
    "\"INFINITE HEALTH\" .off\r\n"
    "80012345 FFFF\r\n"
    ".end\r\n"
    "\r\n";
// 16 bytes of name, the string end and two count bytes make 19, so the first real game starts at
// byte 19. A count of zero is stored as the character '0' (0x30).
const std::string kNewGame = "--- New Game ---\0" "00"s;

// The master code is not part of `codes`, nor the New Game record part of `games`: kBin is
// reported as one game and one code.
std::string Totals(int games, int codes) {
  return "Total Games Compiled: " + std::to_string(games) + "\nTotal Codes Compiled: " +
         std::to_string(codes) +
         "\nDone Converting to Bin."
         "\n\nDO NOT UPLOAD THIS FILE DIRECTLY TO THE SHARK!!"
         "\nPlease Refer To The Tallix.txt File For Info"
         "\nOn How To Upload This File To Your Shark";
}

TEST(Tallix2Gs199, CompilesAndConvertsBack) {
  TempDir dir;
  dir.Write("codes.txt", kText);
  RunResult run = RunTallix2(dir, "codes.txt codes.bin 1");
  EXPECT_EQ(kBanner + Opening("codes.txt", "codes.bin") + Totals(1, 1), run.out);
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(kBin, dir.Read("codes.bin"));

  // The ROM type number may stand before the file names as well as after them.
  run = RunTallix2(dir, "1 codes.bin back.txt");
  EXPECT_EQ(kBanner + Opening("codes.bin", "back.txt") + "Done Converting to Text.", run.out);
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(kTextBack, dir.Read("back.txt"));

  // Compiles the converted text, not kText: the two texts differ, yet must give identical bytes.
  run = RunTallix2(dir, "back.txt again.bin 1");
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(kBin, dir.Read("again.bin"));
}

// 33 is the 19 byte New Game record plus the 14 byte end marker. Converting back yields no text at
// all, so the New Game record must not appear as a game.
TEST(Tallix2Gs199, AnEmptyListIsThe33ByteBinaryAndAnEmptyText) {
  TempDir dir;
  dir.Write("empty.txt", "");
  RunResult run = RunTallix2(dir, "empty.txt empty.bin 1");
  EXPECT_EQ(kBanner + Opening("empty.txt", "empty.bin") + Totals(0, 0), run.out);
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(kNewGame + std::string(14, '\xFF'), dir.Read("empty.bin"));

  run = RunTallix2(dir, "empty.bin back.txt 1");
  EXPECT_EQ(kBanner + Opening("empty.bin", "back.txt") + "Done Converting to Text.", run.out);
  EXPECT_EQ(0, run.status);
  EXPECT_EQ("", dir.Read("back.txt"));
}

// Nine games of one code with 207 lines (1665 bytes, then 1664 each), one
// of 170 lines (1368) and a last game without codes named `last`: 16381
// bytes and the length of `last`, end marker included.
std::string Filler(const std::string& last) {
  std::string text;
  for (int g = 0; g < 10; ++g) {
    text += "\"G\"\n\"C\"\n";
    // A count byte holds 0x30 plus the count, so 207 lines fill it to 0xFF. The first game's code
    // lines would start at 19 + 8 = 27 and need one byte of padding; later games start on a
    // multiple of four and need none, hence 1665 bytes against 1664.
    for (int l = 0; l < (g < 9 ? 207 : 170); ++l) text += "80012345 FFFF\n";
    text += ".end\n";
  }
  // The ten games end at byte 16364. The last one adds its name, a string end and two count bytes,
  // and the end marker adds 14.
  return text + "\"" + last + "\"\n.end\n";
}

// A three letter name gives 16381 + 3 = 16384 bytes, which still passes; one more letter gives
// 16385 and is refused with no destination file left. The totals show 11 games but 10 codes
// because the last game has none.
TEST(Tallix2Gs199, HoldsTheBinaryTo16384Bytes) {
  TempDir dir;
  dir.Write("fits.txt", Filler("GGG"));
  RunResult run = RunTallix2(dir, "fits.txt fits.bin 1");
  EXPECT_EQ(kBanner + Opening("fits.txt", "fits.bin") + Totals(11, 10), run.out);
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(16384u, dir.Read("fits.bin").size());

  dir.Write("over.txt", Filler("GGGG"));
  run = RunTallix2(dir, "over.txt over.bin 1");
  EXPECT_EQ(kBanner + Opening("over.txt", "over.bin") +
                "Error: File Hax Exceeded Max Size!!\n"
                "       Delete Some Codes And Try Again!\n"
                "File Generated is 16385.  Should Be Less Than 16384\n",
            run.out);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("<missing>", dir.Read("over.bin"));
}

TEST(Tallix2Gs199, ReportsTheFirstSyntaxError) {
  TempDir dir;
  dir.Write("codes.txt", kText + "\r\n\"\" .off\r\n\"C\"\r\n.end\r\n");
  RunResult run = RunTallix2(dir, "codes.txt codes.bin 1");
  EXPECT_EQ(kBanner + Opening("codes.txt", "codes.bin") +
                "Syntax Error:  Fatal Error!!\n  Line 9 Has An Empty Game Name\nError Type #17\n",
            run.out);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("<missing>", dir.Read("codes.bin"));
}

TEST(Tallix2Gs199, ReportsADamagedBinary) {
  TempDir dir;
  // Keeps three bytes of the code line that starts at byte 44. The report names the start of the
  // broken line, not the end of the file, and the text keeps everything up to the description
  // before it.
  dir.Write("cut.bin", kBin.substr(0, 47));
  RunResult run = RunTallix2(dir, "cut.bin cut.txt 1");
  EXPECT_EQ(kBanner + Opening("cut.bin", "cut.txt") +
                "Error: File Ends Inside A Code Line At Byte 44!!\n",
            run.out);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ(kTextBack.substr(0, kTextBack.find("8001")), dir.Read("cut.txt"));

  // Byte 24 is the code count of "Test". '/' is 0x2F, one below the '0' that stands for zero, so
  // the count would be -1. The name has been written by then, but no code line.
  dir.Write("negative.bin", kBin.substr(0, 24) + "/" + kBin.substr(25));
  run = RunTallix2(dir, "negative.bin negative.txt 1");
  EXPECT_EQ(kBanner + Opening("negative.bin", "negative.txt") +
                "Error: Code Count Below 0x30 In A Game At Byte 24!!\n",
            run.out);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("\"Test\"\r\n", dir.Read("negative.txt"));
}

TEST(Tallix2Gs199, ReportsFilesThatCannotBeReadOrWritten) {
  TempDir dir;
  dir.Write("codes.txt", kText);
  dir.Write("codes.bin", kBin);
  ASSERT_TRUE(std::filesystem::create_directory(dir.File("folder.txt")));
  ASSERT_TRUE(std::filesystem::create_directory(dir.File("folder.bin")));
  // On Linux /dev/full can be opened but refuses every write with "no space left", so these links
  // test a failing write, not a failing open.
  ASSERT_EQ(0, symlink("/dev/full", dir.File("full.bin").c_str()));
  ASSERT_EQ(0, symlink("/dev/full", dir.File("full.txt").c_str()));
  const std::string prompt = "Second Filename Exists Already, Overwrite? (y/n) \n";
  struct Case {
    const char* from;
    const char* to;
    bool exists;  // the destination is there before the run
    const char* error;
  };
  // A directory stands in for a source that cannot be read, and a path in a directory that does
  // not exist for a destination that cannot be created. The links already exist, so those two runs
  // ask before overwriting.
  const Case cases[] = {
      {"folder.txt", "out.bin", false, "Error: Cannot Read folder.txt!!\n"},
      {"folder.bin", "out.txt", false, "Error: Cannot Read folder.bin!!\n"},
      {"codes.txt", "full.bin", true, "Error: Cannot Write To full.bin!!\n"},
      {"codes.bin", "full.txt", true, "Error: Cannot Write To full.txt!!\n"},
      {"codes.txt", "nowhere/out.bin", false, "Error: Cannot Create nowhere/out.bin!!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    // The "y" answers the overwrite question, which is printed ahead of the opening lines.
    RunResult run = RunTallix2(dir, std::string(c.from) + " " + c.to + " 1", "y");
    EXPECT_EQ(kBanner + (c.exists ? prompt : "") + Opening(c.from, c.to) + c.error, run.out);
    EXPECT_EQ(1, run.status);
  }
}

}  // namespace
