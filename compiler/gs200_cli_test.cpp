// GS 2.00 runs of the built tallix2: a list compiled and converted back,
// with everything the user sees, the exit status and the files' bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "compiler/cli_run.h"

namespace {

// Mixes forms that the compiler evens out: a # note, lower-case names and hex digits, and an
// address split by a space. kTextBack shows them after the way through the binary.
const std::string kText =
    "# Two made-up games\r\n"
    "\"Star Courier\"\r\n"
    "\"infinite health\"\r\n"
    "80012345 ffff\r\n"
    "\"max money\" .off\r\n"
    "8002 3456 0063\r\n"
    "80023458 0063\r\n"
    ".end\r\n"
    "\r\n"
    "\"Harbor Quest\"\r\n"
    "\"unlimited lives\"\r\n"
    "D0045678 1234\r\n"
    ".end\r\n";
// Descriptions stand here in their stored form: "infinite health" takes two bytes before its
// string end, while "Max Money" stays plain letters.
const char kBinBytes[] =
    "\0\0\0\2"
    "Star Courier\0\2"
    "\xFF\xFA\0\x81\x80\x01\x23\x45\xFF\xFF"
    "Max Money\0\x02\x80\x02\x34\x56\x00\x63\x80\x02\x34\x58\x00\x63"
    "Harbor Quest\0\1"
    "\xFC\xF8\0\x81\xD0\x04\x56\x78\x12\x34";
// The explicit length keeps the embedded zeros; read as a C string, the data would end at its
// first byte. The 1 taken off is the literal's own closing zero.
const std::string kBin(kBinBytes, sizeof kBinBytes - 1);
const std::string kTextBack =
    "\"Star Courier\"\r\n"
    "\"Infinite Health\"\r\n"
    "80012345 FFFF\r\n"
    "\"Max Money\" .off\r\n"
    "80023456 0063\r\n"
    "80023458 0063\r\n"
    ".end\r\n"
    "\r\n"
    "\"Harbor Quest\"\r\n"
    "\"Unlimited Lives\"\r\n"
    "D0045678 1234\r\n"
    ".end\r\n"
    "\r\n";

TEST(Tallix2Gs200, CompilesAndConvertsBack) {
  TempDir dir;
  dir.Write("codes.txt", kText);
  RunResult run = RunTallix2(dir, "codes.txt codes.bin 2");
  EXPECT_EQ(kBanner + Opening("codes.txt", "codes.bin") +
                "Total Games Compiled: 2\nTotal Codes Compiled: 3\nDone Converting to Bin."
                "\n\nDO NOT UPLOAD THIS FILE DIRECTLY TO THE SHARK!!"
                "\nType In This Line To Upload This File To The Shark:"
                "\n\nveltrup codes.bin 80070000 2 (IO PORT)",
            run.out);
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(kBin, dir.Read("codes.bin"));

  run = RunTallix2(dir, "codes.bin back.txt 2");
  EXPECT_EQ(kBanner + Opening("codes.bin", "back.txt") + "Done Converting to Text.", run.out);
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(kTextBack, dir.Read("back.txt"));

  // The evened-out text must give the same bytes as the first input.
  run = RunTallix2(dir, "back.txt again.bin 2");
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(kBin, dir.Read("again.bin"));
}

TEST(Tallix2Gs200, ReportsTheFirstSyntaxError) {
  TempDir dir;
  // The note and the blank line count too, which makes the line with inner quotes the fourth.
  dir.Write("codes.txt", "\"Star Courier\"\n# note\n\n\"Too \"Many\" Quotes\"\n.end\n");
  RunResult run = RunTallix2(dir, "codes.txt codes.bin 2");
  EXPECT_EQ(kBanner + Opening("codes.txt", "codes.bin") +
                "Syntax Error:  Fatal Error!!\n  Line 4 Has Too Many Quotes\nError Type #3\n",
            run.out);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("<missing>", dir.Read("codes.bin"));
}

// A list of `games` games of one code with `lines` lines; the last game's
// name is `last_name`.
std::string Filler(int games, int lines, const std::string& last_name, int last_lines) {
  std::string text;
  // The bound is inclusive: pass `games` writes the last game after the plain ones, so Filler(83,
  // ...) holds 84 games.
  for (int g = 0; g <= games; ++g) {
    text += g < games ? "\"G\"\n\"C\"\n" : "\"" + last_name + "\"\n\"C\"\n";
    for (int l = 0; l < (g < games ? lines : last_lines); ++l) text += "80012345 FFFF\n";
    text += ".end\n";
  }
  return text;
}

TEST(Tallix2Gs200, HoldsTheBinaryTo64512Bytes) {
  TempDir dir;
  // 4 + 83 * 768 + 764 bytes: exactly the limit.
  dir.Write("fits.txt", Filler(83, 127, "GGG", 126));
  // A plain game takes 3 bytes around its name, 3 around its code and 127 * 6 for the lines, 768
  // in all; the last takes 5 + 3 + 126 * 6 = 764.
  RunResult run = RunTallix2(dir, "fits.txt fits.bin 2");
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(64512u, dir.Read("fits.bin").size());

  // One byte more: no totals and no upload line for a file that is not
  // written, and an old list of that name is kept.
  dir.Write("over.txt", Filler(83, 127, "GGGG", 126));
  dir.Write("over.bin", "old list");
  // The "y" agrees to the overwrite, so it is the size limit that keeps the old list.
  run = RunTallix2(dir, "over.txt over.bin 2", "y");
  EXPECT_EQ(std::string(kBanner) + "Second Filename Exists Already, Overwrite? (y/n) \n" +
                Opening("over.txt", "over.bin") +
                "Error: File Hax Exceeded Max Size!!\n"
                "       Delete Some Codes And Try Again!\n",
            run.out);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("old list", dir.Read("over.bin"));
}

TEST(Tallix2Gs200, ReportsADamagedBinary) {
  TempDir dir;
  // Bytes 0 to 24 remain. The first code line starts at byte 22 and needs six bytes, but three are
  // there. The error names the line's start, and the name and description before it still reach
  // the text file.
  dir.Write("cut.bin", kBin.substr(0, 25));
  RunResult run = RunTallix2(dir, "cut.bin cut.txt 2");
  EXPECT_EQ(kBanner + Opening("cut.bin", "cut.txt") +
                "Error: File Ends Inside A Code Line At Byte 22!!\n",
            run.out);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("\"Star Courier\"\r\n\"Infinite Health\"\r\n", dir.Read("cut.txt"));
}

TEST(Tallix2Gs200, CompilesTheBundledExample) {
  TempDir dir;
  std::ifstream example(EXAMPLES_DIR "/demo.txt", std::ios::binary);
  std::ostringstream text;
  text << example.rdbuf();
  dir.Write("example.txt", text.str());
  RunResult run = RunTallix2(dir, "example.txt demo.bin 2");
  EXPECT_EQ(0, run.status) << run.out;
  run = RunTallix2(dir, "demo.bin demo.txt 2");
  EXPECT_EQ(0, run.status) << run.out;
  run = RunTallix2(dir, "demo.txt again.bin 2");
  EXPECT_EQ(0, run.status) << run.out;
  // Binaries are compared, not texts, since the way back may change how a line is spelled.
  EXPECT_EQ(dir.Read("demo.bin"), dir.Read("again.bin"));
}

}  // namespace
