// Runs of the built tallix2 that compile code lists and convert them back,
// for both ROM types: what the user sees, the exit status and the files'
// bytes. Each behaviour is one table; a case names the ROM types it runs for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tallix2_tests/syntax_error_cases.h"
#include "tallix2_tests/tallix2_run.h"
#include "test_support/list_bytes.h"

namespace {

using namespace std::string_literals;

const std::string kPrompt = "Second Filename Exists Already, Overwrite? (y/n) \n";

std::string Repeat(int times, const std::string& text) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// `text` with every `from` replaced by `to`.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// What a compile for ROM type `rom` prints after its opening lines when it
// has written the list `bin`.
std::string Totals(char rom, int games, int codes, const std::string& bin) {
  std::string out = "Total Games Compiled: " + std::to_string(games) +
                    "\nTotal Codes Compiled: " + std::to_string(codes) +
                    "\nDone Converting to Bin."
                    "\n\nDO NOT UPLOAD THIS FILE DIRECTLY TO THE SHARK!!";
  if (rom == '1') {
    return out +
           "\nPlease Refer To The Tallix.txt File For Info"
           "\nOn How To Upload This File To Your Shark";
  }
  return out +
         "\nType In This Line To Upload This File To The Shark:"
         "\n\nveltrup " +
         bin + " 80070000 2 (IO PORT)";
}

// Compiles `from` into `to` in `dir` for ROM type `rom` and expects the
// whole output of a compile that wrote `games` games and `codes` codes.
void ExpectCompiles(const TempDir& dir, const std::string& from, const std::string& to, char rom,
                    int games, int codes) {
  RunResult run = RunTallix2(dir, from + " " + to + " " + rom);
  EXPECT_EQ(kBanner + Opening(from, to) + Totals(rom, games, codes, to), run.out);
  EXPECT_EQ(0, run.status);
}

// Two made-up games, as a user types them: a comment, CR LF line ends, loose
// letter case and a code line with blanks in it.
const std::string kList =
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
// clang-format off
const std::string kList2 =
    "\0\0\0\2"s                                  // two games
    "Star Courier\0" "\2"                        // name, two codes
    "\xFF\xFA\0" "\x81"                          // "Infinite Health", on, one line
    "\x80\x01\x23\x45\xFF\xFF"                   // 80012345 FFFF
    "Max Money\0" "\x02"                         // off, two lines
    "\x80\x02\x34\x56\x00\x63"                   // 80023456 0063
    "\x80\x02\x34\x58\x00\x63"                   // 80023458 0063
    "Harbor Quest\0" "\1"                        // name, one code
    "\xFC\xF8\0" "\x81"                          // "Unlimited Lives", on, one line
    "\xD0\x04\x56\x78\x12\x34"s;                 // D0045678 1234
// clang-format on
const std::string kListBack2 =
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

// 80012345 FFFF in a ROM type 1 list.
const std::string kLine1 = "\x45\x23\x01\x80\xFF\xFF\0\0"s;
// 80012345 FFFF in a ROM type 2 list.
const std::string kLine2 = "\x80\x01\x23\x45\xFF\xFF"s;

// clang-format off
const std::string kList1 =
    kNewGame +                                    // 0
    "Star Courier\0" "20"                         // 19: name, two codes, no master code
    "\xFF\xFE\0" "11" "\0"s                       // 34: "Infinite Health", one line, on; pad
    + kLine1 +                                    // 40: 80012345 FFFF
    "Max Money\0" "20"                            // 48: two lines, off
    "\x56\x34\x02\x80\x63\x00\0\0"                // 60: 80023456 0063
    "\x58\x34\x02\x80\x63\x00\0\0"                // 68: 80023458 0063
    "Harbor Quest\0" "10"                         // 76: one code
    "\xFBLives\0" "11"                            // 91: "Unlimited Lives", one line, on
    "\x78\x56\x04\xD0\x34\x12\0\0"s               // 100: D0045678 1234
    + kEndMarker;                                 // 108
// clang-format on
const std::string kListBack1 =
    "\"Star Courier\"\r\n"
    "\"INFINITE HEALTH\"\r\n"
    "80012345 FFFF\r\n"
    "\"Max Money\" .off\r\n"
    "80023456 0063\r\n"
    "80023458 0063\r\n"
    ".end\r\n"
    "\r\n"
    "\"Harbor Quest\"\r\n"
    "\"UNLIMITED Lives\"\r\n"
    "D0045678 1234\r\n"
    ".end\r\n"
    "\r\n";

// A game with a master code and one off code.
const std::string kTest =
    "# A made-up game\r\n"
    "\"Test\"\r\n"
    "\"master code\"\r\n"
    "D0012345 0001\r\n"
    "\"infinite health\" .off\r\n"
    "8001 2345 ffff\r\n"
    ".end\r\n";
// clang-format off
const std::string kTest1 =
    kNewGame +                                  // 0
    "Test\0" "11"                               // 19: name, one code, one master line
    "\0\0" "\x45\x23\x01\xD0\x01\x00\x00\x00"   // 26: padding, D0012345 0001
    "\xFF\xFE\0" "10"                           // 36: "Infinite Health", one line, off
    "\0\0\0"s + kLine1 +                        // 41: padding, 80012345 FFFF
    kEndMarker;                                 // 52
// clang-format on
const std::string kTestBack1 =
    "\"Test\"\r\n"
    "\"MASTER CODE\"\r\n"
    "D0012345 0001\r\n"
    "\"INFINITE HEALTH\" .off\r\n"
    "80012345 FFFF\r\n"
    ".end\r\n"
    "\r\n";

// A game `name` with one code, its description line `code` and `lines`
// lines 80012345 FFFF.
std::string Game(int lines, const std::string& code = "\"C\"", const std::string& name = "G") {
  return "\"" + name + "\"\n" + code + "\n" + Repeat(lines, "80012345 FFFF\n") + ".end\n";
}

// Compiled, converted back to text, and that text compiled again: the same
// list. Counts at the edge of what their bytes hold are here too.
struct RoundTrip {
  char rom;
  const char* name;
  std::string text;
  std::string bin;
  std::string back;  // the text converted back
  int games, codes;  // the totals
};

// clang-format off
const RoundTrip kRoundTrips[] = {
    {'1', "the empty list", "", kNewGame + kEndMarker, "", 0, 0},
    {'2', "the empty list", "", "\0\0\0\0"s, "", 0, 0},
    {'1', "master code and an off code", kTest, kTest1, kTestBack1, 1, 1},
    {'1', "two games", kList, kList1, kListBack1, 2, 3},
    {'2', "two games", kList, kList2, kListBack2, 2, 3},
    // The rest of a long line is read as a line of its own.
    {'1', "a long comment whose rest is a description",
     "\"G\"\n#" + std::string(78, '-') + "\"C\"\n80012345 FFFF\n.end\n",
     kNewGame + "G\0" "10" "C\0" "11" "\0"s + kLine1 + kEndMarker,
     "\"G\"\r\n\"C\"\r\n80012345 FFFF\r\n.end\r\n\r\n", 1, 1},
    {'2', "a long comment whose rest is a description",
     "\"G\"\n#" + std::string(78, '-') + "\"C\"\n80012345 FFFF\n.end\n",
     "\0\0\0\1G\0\1C\0\x81"s + kLine2, "\"G\"\r\n\"C\"\r\n80012345 FFFF\r\n.end\r\n\r\n", 1, 1},
    // The header's game count and the totals count past one byte.
    {'1', "256 games", Repeat(256, "\"G\"\n\"C\" .off\n.end\n"),
     kNewGame + "G\0" "10" "C\0" "00" "\0"s + Repeat(255, "G\0" "10" "C\0" "00"s) + kEndMarker,
     Repeat(256, "\"G\"\r\n\"C\" .off\r\n.end\r\n\r\n"), 256, 256},
    {'2', "256 games", Repeat(256, "\"G\"\n\"C\" .off\n.end\n"),
     "\0\0\1\0"s + Repeat(256, "G\0\1C\0\0"s), Repeat(256, "\"G\"\r\n\"C\" .off\r\n.end\r\n\r\n"),
     256, 256},
    // Each count byte at its highest.
    {'1', "207 codes", "\"G\"\n" + Repeat(207, "\"C\" .off\n") + ".end\n",
     kNewGame + "G\0\xFF" "0" "C\0" "00" "\0"s + Repeat(206, "C\0" "00"s) + kEndMarker,
     "\"G\"\r\n" + Repeat(207, "\"C\" .off\r\n") + ".end\r\n\r\n", 1, 207},
    {'1', "207 code lines", Game(207),
     kNewGame + "G\0" "10" "C\0\xFF" "1" "\0"s + Repeat(207, kLine1) + kEndMarker,
     "\"G\"\r\n\"C\"\r\n" + Repeat(207, "80012345 FFFF\r\n") + ".end\r\n\r\n", 1, 1},
    {'1', "an off code of 207 lines", Game(207, "\"C\" .off"),
     kNewGame + "G\0" "10" "C\0\xFF" "0" "\0"s + Repeat(207, kLine1) + kEndMarker,
     "\"G\"\r\n\"C\" .off\r\n" + Repeat(207, "80012345 FFFF\r\n") + ".end\r\n\r\n", 1, 1},
    {'1', "207 master code lines", Game(207, "\"Master Code\""),
     kNewGame + "G\0" "0\xFF" "\0"s + Repeat(207, kLine1) + kEndMarker,
     "\"G\"\r\n\"MASTER CODE\"\r\n" + Repeat(207, "80012345 FFFF\r\n") + ".end\r\n\r\n", 1, 0},
    // The heading is not one of the game's codes.
    {'1', "a master code and 207 codes",
     "\"G\"\n\"Master Code\"\n80012345 FFFF\n" + Repeat(207, "\"C\" .off\n") + ".end\n",
     kNewGame + "G\0\xFF" "1" "\0"s + kLine1 + Repeat(207, "C\0" "00"s) + kEndMarker,
     "\"G\"\r\n\"MASTER CODE\"\r\n80012345 FFFF\r\n" + Repeat(207, "\"C\" .off\r\n") +
         ".end\r\n\r\n",
     1, 207},
    {'2', "255 codes", "\"G\"\n" + Repeat(255, "\"C\" .off\n") + ".end\n",
     "\0\0\0\1G\0\xFF"s + Repeat(255, "C\0\0"s),
     "\"G\"\r\n" + Repeat(255, "\"C\" .off\r\n") + ".end\r\n\r\n", 1, 255},
    {'2', "an on code of 127 lines", Game(127), "\0\0\0\1G\0\1C\0\xFF"s + Repeat(127, kLine2),
     "\"G\"\r\n\"C\"\r\n" + Repeat(127, "80012345 FFFF\r\n") + ".end\r\n\r\n", 1, 1},
    {'2', "an off code of 128 lines", Game(128, "\"C\" .off"),
     "\0\0\0\1G\0\1C\0\x80"s + Repeat(128, kLine2),
     "\"G\"\r\n\"C\" .off\r\n" + Repeat(128, "80012345 FFFF\r\n") + ".end\r\n\r\n", 1, 1},
};
// clang-format on

TEST(Tallix2Compile, CompilesAndConvertsBack) {
  for (const RoundTrip& c : kRoundTrips) {
    SCOPED_TRACE(std::string(1, c.rom) + " " + c.name);
    const std::string rom(1, c.rom);
    TempDir dir;
    dir.Write("codes.txt", c.text);
    ExpectCompiles(dir, "codes.txt", "codes.bin", c.rom, c.games, c.codes);
    EXPECT_EQ(c.bin, dir.Read("codes.bin"));

    RunResult run = RunTallix2(dir, rom + " codes.bin back.txt");
    EXPECT_EQ(kBanner + Opening("codes.bin", "back.txt") + "Done Converting to Text.", run.out);
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(c.back, dir.Read("back.txt"));

    run = RunTallix2(dir, "back.txt again.bin " + rom);
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(c.bin, dir.Read("again.bin"));
  }
}

// Ways of writing a list that must compile exactly like its plain form:
// the same bytes and the same console output.
struct Spelling {
  const char* roms;  // the ROM types the case runs for
  const char* name;
  const std::string* plain;
  std::string text;
};

// clang-format off
const Spelling kSpellings[] = {
    {"12", "LF line ends", &kList, Replace(kList, "\r\n", "\n")},
    {"12", "CR bytes anywhere, a line of CR alone", &kList,
     "# Two made-up games\r\r\n"
     "\"Star Cou\rrier\"\r\n"
     "\"infinite\r health\"\n"
     "80012345\r ffff\r\n"
     "\r\n"
     "\"max money\" .off\r\r\n"
     "8002 3456 0063\r\n"
     "\r80023458 0063\r\n"
     ".end\r\n"
     "\"Harbor Quest\"\r\n"
     "\"unlimited lives\"\r\n"
     "D0045678 1234\r\n"
     ".end"},
    {"12", "Ctrl-Z ends the text", &kList,
     kList + "\x1A\"Moon Base\"\r\n\"c\"\"\r\n8001\r\n.end\r\n"},
    {"12", "last line without its line end", &kList, kList.substr(0, kList.size() - 2)},
    {"12", "comments, empty lines and end lines wherever they may stand", &kList,
     "\r\n"
     "# Two made-up games\r\n"
     ".end\r\n"
     "\r\n"
     "\"Star Courier\"\r\n"
     "# the codes\r\n"
     "\r\n"
     "\"infinite health\"\r\n"
     "# one line\r\n"
     "80012345 ffff\r\n"
     "\r\n"
     "# next\r\n"
     "\"max money\" .off\r\n"
     "\r\n"
     "8002 3456 0063\r\n"
     "# between code lines\r\n"
     "\r\n"
     "80023458 0063\r\n"
     "# after\r\n"
     ".end\r\n"
     ".end\r\n"
     ".\r\n"
     "# next game\r\n"
     "\"Harbor Quest\"\r\n"
     "\"unlimited lives\"\r\n"
     "D0045678 1234\r\n"
     ".end\r\n"
     "\r\n"
     "# the end\r\n"
     "\r\n"},
    // A line of exactly 79 characters leaves its line end as an empty line.
    {"12", "lines of exactly 79 characters", &kList,
     "#" + std::string(78, '=') + "\r\n"
     "\"Star Courier\"\r\n"
     "\"infinite health\"\r\n"
     "80012345 ffff" + std::string(66, ' ') + "\r\n"
     "\"max money\" .off\r\n"
     "8002 3456 0063" + std::string(65, ' ') + "\r\n"
     "80023458 0063\r\n"
     ".end" + std::string(75, ' ') + "\r\n"
     "\"Harbor Quest\"\r\n"
     "\"unlimited lives\"\r\n"
     "D0045678 1234\r\n"
     ".end\r\n"},
    // Longer lines are read in pieces of 79.
    {"12", "lines longer than 79 characters", &kList,
     "#" + std::string(78, '-') + "#" + std::string(78, '-') + "# the rest\r\n"
     "\"Star Courier\"\r\n"
     "\"infinite health\"\r\n"
     "80012345 ffff" + std::string(66, ' ') + "# a remark\r\n"
     "\"max money\" .off\r\n"
     "8002 3456 0063\r\n"
     "80023458 0063\r\n"
     ".end" + std::string(75, ' ') + ".end\r\n"
     "\"Harbor Quest\"\r\n"
     "\"unlimited lives\"\r\n"
     "D0045678 1234\r\n"
     ".end\r\n"},
    {"12", "descriptions, markers and code lines in other spellings", &kList,
     "\"Star Courier\"\r\n"
     "\"INFINITE HEALTH\"\r\n"
     "8001 2345 FFFF\r\n"
     "\"Max Money\".OFF\r\n"
     "\t80023456:0063\r\n"
     "80-02-34-58 00 63\r\n"
     ".end of the game\r\n"
     "\"Harbor Quest\"\r\n"
     "\"Unlimited LIVES\"\r\n"
     "d004 5678 1234\r\n"
     ".end\r\n"},
    // After a closing quote blanks and tabs may stand, and the marker with
    // blanks after it.
    {"12", "blanks and tabs after the closing quotes and the off marker", &kList,
     "# Two made-up games\r\n"
     "\"Star Courier\" \t\r\n"
     "\"infinite health\"\t\r\n"
     "80012345 ffff\r\n"
     "\"max money\"\t.OFF \t \r\n"
     "8002 3456 0063\r\n"
     "80023458 0063\r\n"
     ".end\r\n"
     "\r\n"
     "\"Harbor Quest\"  \r\n"
     "\"unlimited lives\" \r\n"
     "D0045678 1234\r\n"
     ".end\r\n"},
    {"12", "a trailing blank after the off marker", &kList, Replace(kList, "\" .off\r\n", "\" .off \r\n")},
    // The last game then ends with the text.
    {"1", "Ctrl-Z before the last end line", &kList,
     kList.substr(0, kList.size() - 6) + "\x1A.end\r\n"},
    {"1", "master code heading in capitals, comments and empty lines around its line", &kTest,
     "\"Test\"\n"
     "\n"
     "# set up\n"
     "\"MASTER CODE\"\n"
     "\n"
     "# the line\n"
     "d001 2345 0001\n"
     "# the code\n"
     "\"INFINITE HEALTH\".OFF\n"
     "80012345 FFFF\n"
     ".end"},
};
// clang-format on

TEST(Tallix2Compile, EverySpellingOfAListCompilesLikeItsPlainForm) {
  for (const Spelling& c : kSpellings) {
    for (const char* rom = c.roms; *rom != '\0'; ++rom) {
      SCOPED_TRACE(std::string(1, *rom) + " " + c.name);
      TempDir plain;
      plain.Write("codes.txt", *c.plain);
      RunResult want = RunTallix2(plain, "codes.txt codes.bin " + std::string(1, *rom));
      ASSERT_EQ(0, want.status) << want.out;
      TempDir dir;
      dir.Write("codes.txt", c.text);
      RunResult run = RunTallix2(dir, "codes.txt codes.bin " + std::string(1, *rom));
      EXPECT_EQ(want.out, run.out);
      EXPECT_EQ(0, run.status);
      EXPECT_EQ(plain.Read("codes.bin"), dir.Read("codes.bin"));
    }
  }
}

// The list is refused at its first error, and nothing is written.
TEST(Tallix2Compile, ReportsTheFirstSyntaxError) {
  for (const SyntaxErrorCase& c : SyntaxErrorCases()) {
    for (const char* rom = c.roms; *rom != '\0'; ++rom) {
      SCOPED_TRACE(std::string(1, *rom) + " " + c.name);
      TempDir dir;
      dir.Write("codes.txt", c.text);
      RunResult run = RunTallix2(
          dir, "codes.txt codes.bin " + std::string(1, *rom) + (c.case_sensitive ? " /CASE" : ""));
      EXPECT_EQ(kBanner + Opening("codes.txt", "codes.bin") + SyntaxErrorReport(c), run.out);
      EXPECT_EQ(1, run.status);
      EXPECT_EQ("<missing>", dir.Read("codes.bin"));
    }
  }
}

// `count` games named G, each with one code C of `lines` lines.
std::string Games(int count, int lines) { return Repeat(count, Game(lines)); }

// A game G with one on code C of `lines` lines, in a ROM type 1 list, and
// `pad` bytes of padding before its first line.
std::string Game1(int lines, int pad) {
  // clang-format off
  return "G\0" "10" "C\0"s + static_cast<char>(0x30 + lines) + "1" + std::string(pad, '\0') +
         Repeat(lines, kLine1);
  // clang-format on
}

// The same in a ROM type 2 list.
std::string Game2(const std::string& name, int lines) {
  return name + "\0\1C\0"s + static_cast<char>(0x80 + lines) + Repeat(lines, kLine2);
}

// Lists of exactly the size that a cartridge loads, and one byte more.
struct SizeLimit {
  char rom;
  std::string fits;
  std::string bin;  // what `fits` compiles to
  int games, codes;
  std::string over;    // one byte too long
  std::string report;  // for `over`
};

// clang-format off
const SizeLimit kSizeLimits[] = {
    // Nine games of one code with 207 lines (1665 bytes, then 1664 each),
    // one of 170 lines and a last game without codes: 16381 bytes and the
    // last name, end marker included.
    {'1', Games(9, 207) + Games(1, 170) + "\"GGG\"\n.end\n",
     kNewGame + Game1(207, 1) + Repeat(8, Game1(207, 0)) + Game1(170, 0) + "GGG\0" "00"s +
         kEndMarker,
     11, 10, Games(9, 207) + Games(1, 170) + "\"GGGG\"\n.end\n",
     "Error: File Hax Exceeded Max Size!!\n"
     "       Delete Some Codes And Try Again!\n"
     "File Generated is 16385.  Should Be Less Than 16384\n"},
    // The header, 83 games of 768 bytes and one of 764: 64512 bytes.
    {'2', Games(83, 127) + Game(126, "\"C\"", "GGG"),
     "\0\0\0\x54"s + Repeat(83, Game2("G", 127)) + Game2("GGG", 126), 84, 84,
     Games(83, 127) + Game(126, "\"C\"", "GGGG"),
     "Error: File Hax Exceeded Max Size!!\n"
     "       Delete Some Codes And Try Again!\n"},
};
// clang-format on

TEST(Tallix2Compile, HoldsTheBinaryToTheSizeACartridgeLoads) {
  for (const SizeLimit& c : kSizeLimits) {
    SCOPED_TRACE(c.rom);
    const std::string rom(1, c.rom);
    TempDir dir;
    dir.Write("fits.txt", c.fits);
    ExpectCompiles(dir, "fits.txt", "fits.bin", c.rom, c.games, c.codes);
    EXPECT_EQ(c.bin, dir.Read("fits.bin"));

    // No totals and no upload line for a file that is not written, and an
    // old list of that name is kept.
    dir.Write("over.txt", c.over);
    RunResult run = RunTallix2(dir, "over.txt over.bin " + rom);
    EXPECT_EQ(kBanner + Opening("over.txt", "over.bin") + c.report, run.out);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("<missing>", dir.Read("over.bin"));

    dir.Write("old.bin", "old list");
    run = RunTallix2(dir, "over.txt old.bin " + rom, "y");
    EXPECT_EQ(kBanner + kPrompt + Opening("over.txt", "old.bin") + c.report, run.out);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("old list", dir.Read("old.bin"));

    // A device has no length of its own: the list is held to the limit all
    // the same. On Windows the device is NUL, with any extension.
    const std::string device = ProgramsUnderWine() ? "NUL.bin" : "null.bin";
    if (!ProgramsUnderWine()) {
      ASSERT_EQ(0, symlink("/dev/null", dir.File(device).c_str()));
    }
    run = RunTallix2(dir, "over.txt " + device + " " + rom, "y");
    EXPECT_EQ(kBanner + kPrompt + Opening("over.txt", device) + c.report, run.out);
    EXPECT_EQ(1, run.status);
  }
}

std::string SetByte(std::string bytes, size_t at, char value) {
  bytes[at] = value;
  return bytes;
}

TEST(Tallix2Compile, ReportsADamagedBinaryAndKeepsWhatWasReadWhole) {
  struct Case {
    char rom;
    const char* name;
    std::string bin;
    std::string message;
    std::string text;
  };
  const Case cases[] = {
      {'1', "cut inside a code line", kTest1.substr(0, 47),
       "Error: File Ends Inside A Code Line At Byte 44!!\n",
       kTestBack1.substr(0, kTestBack1.find("8001"))},
      {'1', "a code count below 0x30", SetByte(kTest1, 24, '/'),
       "Error: Code Count Below 0x30 In A Game At Byte 24!!\n", "\"Test\"\r\n"},
      {'2', "cut inside a code line", kList2.substr(0, 25),
       "Error: File Ends Inside A Code Line At Byte 22!!\n",
       "\"Star Courier\"\r\n\"Infinite Health\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.rom) + " " + c.name);
    TempDir dir;
    dir.Write("damaged.bin", c.bin);
    RunResult run = RunTallix2(dir, "damaged.bin damaged.txt " + std::string(1, c.rom));
    EXPECT_EQ(kBanner + Opening("damaged.bin", "damaged.txt") + c.message, run.out);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(c.text, dir.Read("damaged.txt"));
  }
}

TEST(Tallix2Compile, ReportsFilesThatCannotBeReadOrWritten) {
  struct Case {
    const char* from;
    const char* to;
    bool exists;  // the destination is there before the run
    const char* error;
  };
  const Case cases[] = {
      {"folder.txt", "out.bin", false, "Error: Cannot Read folder.txt!!\n"},
      {"folder.bin", "out.txt", false, "Error: Cannot Read folder.bin!!\n"},
      {"codes.txt", "full.bin", true, "Error: Cannot Write To full.bin!!\n"},
      {"codes.bin", "full.txt", true, "Error: Cannot Write To full.txt!!\n"},
      {"codes.txt", "nowhere/out.bin", false, "Error: Cannot Create nowhere/out.bin!!\n"},
      {"codes.bin", "nowhere/out.txt", false, "Error: Cannot Create nowhere/out.txt!!\n"},
      {"codes.txt", "folder.bin", true, "Error: Cannot Create folder.bin!!\n"},
  };
  for (char rom : {'1', '2'}) {
    TempDir dir;
    dir.Write("codes.txt", kList);
    dir.Write("codes.bin", rom == '1' ? kList1 : kList2);
    ASSERT_TRUE(std::filesystem::create_directory(dir.File("folder.txt")));
    ASSERT_TRUE(std::filesystem::create_directory(dir.File("folder.bin")));
    ASSERT_EQ(0, symlink("/dev/full", dir.File("full.bin").c_str()));
    ASSERT_EQ(0, symlink("/dev/full", dir.File("full.txt").c_str()));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(1, rom) + " " + c.from + " " + c.to);
      // Windows has no full device, and Wine does not write through links.
      if (ProgramsUnderWine() && std::string(c.to).compare(0, 4, "full") == 0) continue;
      RunResult run = RunTallix2(dir, std::string(c.from) + " " + c.to + " " + rom, "y");
      EXPECT_EQ(kBanner + (c.exists ? kPrompt : "") + Opening(c.from, c.to) + c.error, run.out);
      EXPECT_EQ(1, run.status);
    }
    EXPECT_FALSE(dir.Exists("out.bin"));
    EXPECT_FALSE(dir.Exists("out.txt"));
  }
}

std::string ReadExample(const char* name) {
  std::string text = ReadFile(std::string(EXAMPLES_DIR) + "/" + name);
  EXPECT_NE(kMissing, text) << name;
  return text;
}

TEST(Tallix2Compile, CompilesTheBundledExamples) {
  struct Case {
    char rom;
    const char* name;
    int games, codes;
  };
  const Case cases[] = {{'1', "demo199.txt", 2, 3}, {'2', "demo.txt", 2, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string rom(1, c.rom);
    TempDir dir;
    dir.Write("example.txt", ReadExample(c.name));
    ExpectCompiles(dir, "example.txt", "demo.bin", c.rom, c.games, c.codes);
    RunResult run = RunTallix2(dir, "demo.bin demo.txt " + rom);
    EXPECT_EQ(0, run.status) << run.out;
    run = RunTallix2(dir, "demo.txt again.bin " + rom);
    EXPECT_EQ(0, run.status) << run.out;
    EXPECT_EQ(dir.Read("demo.bin"), dir.Read("again.bin"));
  }
}

}  // namespace
