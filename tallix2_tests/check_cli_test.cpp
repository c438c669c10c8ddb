// Runs of the built tallix2 with /CHECK: every mistake of a list in one
// run, one entry each, the room the list takes, and nothing written.
#include <gtest/gtest.h>

#include <string>

#include "codelist/gs199/format.h"
#include "codelist/gs200/format.h"
#include "tallix2_tests/tallix2_run.h"
#include "test_support/list_bytes.h"

namespace {

// The opening lines of a check of `source`.
std::string CheckOpening(const std::string& source) {
  return "100% Working - No Known Bugs\n\nChecking " + source + " ... Please Wait...\n";
}
const std::string kChecking = CheckOpening("codes.txt");

// Four mistakes, and for ROM type 2 a fifth: the last game has no end line.
// clang-format off
const std::string kMistakes =
    "\"Star Courier\"\n"
    "\"infinite health\"\n"
    "80012344 ffff\n"
    "8001234 FFFF\n"            // 4: a digit short
    "\"max \"money\"\n"         // 5: three quotes
    "80012344 0001\n"
    ".end\n"
    "  \"Harbor Quest\"\n"      // 8: a blank before the quote
    "\"lives\"\n"
    "80012344 0001\n"
    ".end\n"
    "\"Quiz Rally\"\n"
    "80012344 0001\n"           // 13: a code line without its description
    ".end\n"
    "\"No End\"\n"              // 15
    "\"x\"\n"
    "80012344 0001\n";
// clang-format on

// clang-format off
const std::string kCommon =
    ErrorReport(4, "Doesnt Have Enough Characters In Address & Value", 4) +
    ErrorReport(5, "Has Too Many Quotes", 3) +
    ErrorReport(8, "Is A Game Line That Does Not Begin With A Quote", 20) +
    ErrorReport(13, "Doesnt Have Description In Quotes", 2);
// clang-format on

struct MistakesCase {
  const char* rom;
  std::string report;
};
// clang-format off
const MistakesCase kMistakesCases[] = {
    {"2", kCommon + ErrorReport(15, "Starts A Game That Has No End Line", 16) + "87 Of 64512 Bytes Used\n"},
    {"1", kCommon + "142 Of 16384 Bytes Used\n"},
};
// clang-format on

TEST(Tallix2Check, ReportsEveryMistakeOnceAndWritesNothing) {
  for (const MistakesCase& c : kMistakesCases) {
    SCOPED_TRACE(std::string("ROM type ") + c.rom);
    TempDir dir;
    dir.Write("codes.txt", kMistakes);
    // No prompt for the existing destination, and its bytes stay.
    dir.Write("codes.bin", "old bytes");
    RunResult run = RunTallix2(dir, std::string("codes.txt codes.bin ") + c.rom + " /CHECK");
    EXPECT_EQ(kBanner + kChecking + c.report, run.out);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("old bytes", dir.Read("codes.bin"));
  }
}

// A missing end line between two games makes the second game line a code
// without lines: one mistake, one entry, not one for each line after it.
TEST(Tallix2Check, AMissingEndLineIsOneEntry) {
  TempDir dir;
  dir.Write("codes.txt",
            "\"Star Courier\"\n\"Max Money\"\n80012344 0001\n"
            "\"Harbor Quest\"\n\"Lives\"\n80012344 0001\n80012344 0002\n.end\n");
  RunResult run = RunTallix2(dir, "codes.txt codes.bin 2 /check");
  EXPECT_EQ(kBanner + kChecking + ErrorReport(4, "Is An On Code Without Code Lines", 18) +
                "64 Of 64512 Bytes Used\n",
            run.out);
  EXPECT_EQ(1, run.status);
  EXPECT_FALSE(dir.Exists("codes.bin"));
}

// Counts that are known only at the end of what they count are reported at
// the line they belong to, before the mistakes found after it.
TEST(Tallix2Check, CountsAreReportedAtTheirLineInTheOrderOfTheText) {
  std::string many_codes = "\"Star Courier\"\n";
  for (int c = 0; c < 256; ++c)
    many_codes += c == 2 ? "\"C\"\n8001 FFFF\n" : "\"C\"\n80012344 FFFF\n";
  many_codes += ".end\n";
  std::string many_lines = "\"Harbor Quest\"\n\"On\"\n";
  for (int l = 0; l < 128; ++l) many_lines += l == 5 ? "x\n" : "80012344 FFFF\n";
  many_lines += ".end\n";
  struct Case {
    const char* rom;
    std::string text;
    std::string report;
  };
  const Case cases[] = {
      {"2", many_codes,
       ErrorReport(1, "Has More Codes Than One Game Can Hold", 14) +
           ErrorReport(7, "Doesnt Have Enough Characters In Address & Value", 4)},
      {"2", many_lines,
       ErrorReport(2, "Has More Code Lines Than One Code Can Hold", 15) +
           ErrorReport(8, "Doesnt Have Enough Characters In Address & Value", 4)},
      // ROM type 1: an empty master code is reported at its heading.
      {"1", "\"Star Courier\"\n\n\"Master Code\"\n\"C\"\n8001 FFFF\n.end\n",
       ErrorReport(3, "Is A Master Code Heading Without Master Code Lines", 21) +
           ErrorReport(5, "Doesnt Have Enough Characters In Address & Value", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("ROM type ") + c.rom);
    TempDir dir;
    dir.Write("codes.txt", c.text);
    RunResult run = RunTallix2(dir, std::string("codes.txt codes.bin ") + c.rom + " /CHECK", "k");
    // Up to the size line.
    std::string report = run.out.substr(0, run.out.rfind('\n', run.out.find(" Bytes Used")) + 1);
    EXPECT_EQ(kBanner + kChecking + c.report, report);
    EXPECT_EQ(1, run.status);
  }
}

// Games of 16 bytes (a five-letter name, one code "C" of one line) after
// the 4-byte header, then a last game of 11 bytes plus its name.
std::string ListOfSize(int games, const std::string& last_name) {
  std::string text;
  for (int g = 1; g <= games; ++g) {
    std::string number = std::to_string(g);
    text +=
        "\"G" + std::string(4 - number.size(), '0') + number + "\"\n\"C\"\n80012344 0001\n.end\n";
  }
  return text + "\"" + last_name + "\"\n\"C\"\n80012344 0001\n.end\n";
}

TEST(Tallix2Check, GivesTheRoomTakenAndTheLastGameThatFits) {
  TempDir dir;
  dir.Write("codes.txt", ListOfSize(4031, "Z"));  // 4 + 4031 * 16 + 12 bytes
  RunResult run = RunTallix2(dir, "codes.txt codes.bin 2 /CHECK");
  EXPECT_EQ(kBanner + kChecking + "64512 Of 64512 Bytes Used\n", run.out);
  EXPECT_EQ(0, run.status);

  dir.Write("codes.txt", ListOfSize(4031, "ZZ"));
  run = RunTallix2(dir, "codes.txt codes.bin 2 /CHECK");
  EXPECT_EQ(kBanner + kChecking +
                "64513 Of 64512 Bytes Used\n"
                "The Last Game That Fits Is \"G4031\" At Line 16121\n",
            run.out);
  EXPECT_EQ(1, run.status);
  EXPECT_FALSE(dir.Exists("codes.bin"));
}

// Text after a closing quote is an error of its own at its line, in a check
// as in the compile, and a marker with a blank after it marks the code off.
TEST(Tallix2Check, ReportsTextAfterAClosingQuoteAsTheCompileDoes) {
  const std::string list =
      "\"Star Courier\" extra\n"  // 1
      "\"All Cars\" .off \n"      // 2: an off code, so no lines are needed
      "\"Max Money\" off\n"       // 3
      "80012344 0001\n"
      ".end\n";
  const std::string first = ErrorReport(1, "Has Text After Its Closing Quote Other Than .off", 25);
  for (const char* rom : {"1", "2"}) {
    SCOPED_TRACE(std::string("ROM type ") + rom);
    TempDir dir;
    dir.Write("codes.txt", list);
    RunResult check = RunTallix2(dir, std::string("codes.txt codes.bin ") + rom + " /CHECK");
    EXPECT_EQ(kBanner + kChecking + first +
                  ErrorReport(3, "Has Text After Its Closing Quote Other Than .off", 25) +
                  (rom[0] == '2' ? "45 Of 64512 Bytes Used\n" : "82 Of 16384 Bytes Used\n"),
              check.out);
    EXPECT_EQ(1, check.status);
    RunResult compile = RunTallix2(dir, std::string("codes.txt codes.bin ") + rom);
    EXPECT_NE(std::string::npos, compile.out.find(first)) << compile.out;
    EXPECT_EQ(std::string::npos, compile.out.find("Line 3")) << compile.out;
    EXPECT_EQ(1, compile.status);
  }
}

// ROM type 1's master code heading is a description line: text after its
// closing quote is refused as after any other (it was dropped), and text
// after the quotes of a description does not make it the heading (the
// code's name was lost). An off marker after the heading changes nothing.
TEST(Tallix2Check, TextAfterTheQuotesOfAMasterCodeHeadingIsRefused) {
  const std::string list =
      "\"Star Courier\"\n"
      "\"Master Code\" x\n"  // 2
      "30012344 0001\n\"Lives\"\n80012344 0001\n.end\n"
      "\"Harbor Quest\"\n"
      "\"Inf Ammo\" Master Code\n"  // 8
      "80012344 0001\n.end\n"
      "\"Quiz Rally\"\n"
      "\"Master Code\" \"x\"\n"  // 12
      "30012344 0001\n\"Lives\"\n80012346 0001\n.end\n";
  TempDir dir;
  dir.Write("codes.txt", list);
  RunResult check = RunTallix2(dir, "codes.txt codes.bin 1 /CHECK");
  const std::string first = ErrorReport(2, "Has Text After Its Closing Quote Other Than .off", 25);
  EXPECT_EQ(kBanner + kChecking + first +
                ErrorReport(8, "Has Text After Its Closing Quote Other Than .off", 25) +
                ErrorReport(12, "Has Too Many Quotes", 3),
            check.out.substr(0, check.out.rfind('\n', check.out.find(" Bytes Used")) + 1));
  EXPECT_EQ(1, check.status);
  RunResult compile = RunTallix2(dir, "codes.txt codes.bin 1");
  EXPECT_EQ(kBanner + Opening("codes.txt", "codes.bin") + first, compile.out);
  EXPECT_EQ(1, compile.status);
  EXPECT_FALSE(dir.Exists("codes.bin"));

  const std::string plain = "\"Star Courier\"\n\"Master Code\"\n30012344 0001\n.end\n";
  dir.Write("plain.txt", plain);
  dir.Write("off.txt", "\"Star Courier\"\n\"Master Code\" .off\n30012344 0001\n.end\n");
  EXPECT_EQ(0, RunTallix2(dir, "plain.txt plain.bin 1").status);
  EXPECT_EQ(0, RunTallix2(dir, "off.txt off.bin 1").status);
  EXPECT_EQ(dir.Read("plain.bin"), dir.Read("off.bin"));
}

// The room a check gives is the size of the file that the compile writes,
// or reports over the limit, for both ROM types, with and without /CASE.
TEST(Tallix2Check, TheRoomIsWhatTheCompileWrites) {
  const std::string lists[] = {
      "",
      "\"Star Courier\"\n\"Master Code\"\n80012344 0001\n\"infinite lives\" .off\n"
      "80012344 0001\n80012346 0002\n\"Have Key\"\n80012344 0003\n.end\n",
      "\"Harbor Quest\"\r\n\"unlimited energy\"\r\n# note\r\n\r\n80012344 FFFF\r\n.end\r\n\r\n"
      "\"Quiz Rally\"\r\n\"always player 1\"\r\n30045678 1234\r\n.end\r\n",
  };
  for (const char* rom : {"1", "2"}) {
    for (const char* sw : {"", " /CASE"}) {
      for (const std::string& list : lists) {
        SCOPED_TRACE(std::string("ROM type ") + rom + sw + "\n" + list);
        TempDir dir;
        dir.Write("codes.txt", list);
        RunResult check =
            RunTallix2(dir, std::string("codes.txt codes.bin ") + rom + " /CHECK" + sw);
        EXPECT_EQ(0, check.status);
        RunResult compile = RunTallix2(dir, std::string("codes.txt codes.bin ") + rom + sw);
        ASSERT_EQ(0, compile.status) << compile.out;
        std::string limit =
            std::to_string(rom[0] == '2' ? gs200::kMaxListSize : gs199::kMaxListSize);
        EXPECT_EQ(kBanner + kChecking + std::to_string(dir.Read("codes.bin").size()) + " Of " +
                      limit + " Bytes Used\n",
                  check.out);
      }
    }
  }
  // Over the limit of ROM type 1 the compile says how long the file would be.
  TempDir dir;
  dir.Write("codes.txt", ListOfSize(1100, "Z"));
  RunResult compile = RunTallix2(dir, "codes.txt codes.bin 1");
  size_t at = compile.out.find("File Generated is ");
  ASSERT_NE(std::string::npos, at) << compile.out;
  std::string length = compile.out.substr(at + 18, compile.out.find('.', at) - at - 18);
  RunResult check = RunTallix2(dir, "codes.txt codes.bin 1 /CHECK");
  EXPECT_NE(std::string::npos, check.out.find("\n" + length + " Of 16384 Bytes Used\n"))
      << check.out;
  EXPECT_EQ(1, check.status);
}

// The pause after the twelfth entry reads one byte of standard input; with
// /Y, as for the question, there is no pause and nothing is read, so that
// what a script feeds the commands after it stays theirs (it once lost a
// byte).
TEST(Tallix2Check, ALongReportPausesAfterTwelveAndCountsWhatItsTableLeavesOut) {
  SKIP_UNDER_WINE("a POSIX shell script that runs the program");
  TempDir dir;
  std::string text = "\"Star Courier\"\n\"Max Money\"\n";
  for (int i = 0; i < 60; ++i) text += "8001234 FFFF\n";
  dir.Write("codes.txt", text + ".end\n");
  for (const char* yes : {"", " /Y"}) {
    SCOPED_TRACE(yes);
    RunOptions options;
    options.folder = dir.path();
    options.input = "kept";
    const RunResult run = RunProgram(
        "/bin/sh",
        {"-c", std::string("\"$0\" codes.txt codes.bin 2 /CHECK") + yes + "; echo \"[$?]\"; cat",
         TALLIX2_BIN},
        options);
    std::string want = kBanner + kChecking;
    for (int line = 3; line < 3 + 51; ++line) {
      want += ErrorReport(line, "Doesnt Have Enough Characters In Address & Value", 4);
      if (line == 3 + 11 && *yes == '\0') want += "Press Any Key to Continue..\n";
    }
    want += "And 9 More Errors\n389 Of 64512 Bytes Used\n[1]\n";
    EXPECT_EQ(want + (*yes == '\0' ? "ept" : "kept"), run.out);
    EXPECT_EQ("", run.err);
  }
}

// A binary source is read through whole by its ROM type's reader: damage
// is reported as the conversion to text reports it, then the file's length
// against the limit. Nothing is written, and there is no question.
TEST(Tallix2Check, ChecksABinaryAndWritesNothing) {
  const std::string gs200("\0\0\0\1Quiz Rally\0\1C\0\x81\x80\x01\x23\x45\xFF\xFF", 25);
  // clang-format off
  const std::string gs199 = Gs199List(std::string(
      "Quiz Rally\0" "11" "E#\x01\x80" "\x01\0\0\0"
      "C\0" "11" "E#\x01\x80" "\xFF\xFF\0\0", 33));
  // clang-format on
  // 5400 games of 12 bytes: whole, and over the limit.
  std::string large("\0\0\x15\x18", 4);
  for (int g = 0; g < 5400; ++g) large += std::string("G\0\1C\0\x81\x80\x01\x23\x45\0\1", 12);
  struct Case {
    const char* rom;
    std::string bin;
    std::string report;  // after the opening lines
    int status;
  };
  // clang-format off
  const Case cases[] = {
      {"2", gs200, "25 Of 64512 Bytes Used\n", 0},
      {"2", gs200.substr(0, 21),
       "Error: File Ends Inside A Code Line At Byte 19!!\n21 Of 64512 Bytes Used\n", 1},
      {"2", "", "Error: File Ends Inside The Header At Byte 0!!\n0 Of 64512 Bytes Used\n", 1},
      {"2", large, "64804 Of 64512 Bytes Used\n", 1},
      {"1", gs199, "66 Of 16384 Bytes Used\n", 0},
      {"1", gs199.substr(0, 40),
       "Error: File Ends Before The Last Code Of A Game At Byte 40!!\n40 Of 16384 Bytes Used\n", 1},
      // Checked with the wrong ROM type, it says so as the conversion does.
      {"2", gs199,
       "Error: File Ends Inside A Code Line At Byte 61!!\nThis Looks Like A ROM Type 1 List\n"
       "66 Of 64512 Bytes Used\n", 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("ROM type ") + c.rom + ", " + std::to_string(c.bin.size()) + " bytes");
    TempDir dir;
    dir.Write("codes.bin", c.bin);
    dir.Write("codes.txt", "old text");
    RunResult run = RunTallix2(dir, std::string("codes.bin codes.txt /CHECK ") + c.rom, "y");
    EXPECT_EQ(kBanner + CheckOpening("codes.bin") + c.report, run.out);
    EXPECT_EQ(c.status, run.status);
    EXPECT_EQ("old text", dir.Read("codes.txt"));
    // A destination that is not there is not made.
    RunTallix2(dir, std::string("codes.bin new.txt /check ") + c.rom);
    EXPECT_FALSE(dir.Exists("new.txt"));
    // The damage as the conversion to text reports it.
    if (c.report.compare(0, 6, "Error:") == 0) {
      RunResult convert = RunTallix2(dir, std::string("codes.bin new.txt ") + c.rom);
      const std::string damage = c.report.substr(0, c.report.find('\n') + 1);
      EXPECT_NE(std::string::npos, convert.out.find(damage)) << convert.out;
    }
  }
}

// The table lists 51 refused lines; the rest are counted, each line once,
// also one that a count at the end of its code or game refuses again.
TEST(Tallix2Check, CountsTheErrorsItsTableLeavesOut) {
  auto bad_lines = [](int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "8001234 FFFF\n";
    return text;
  };
  std::string many_codes = "\"Star Courier\"\n";
  for (int c = 0; c < 256; ++c) many_codes += "\"C\"\n8001234 FFFF\n";
  struct Case {
    std::string text;
    uint64_t first_line;  // of the table
    std::string more;
  };
  const Case cases[] = {
      {"\"Star Courier\"\n\"C\"\n" + bad_lines(51) + ".end\n", 3, ""},
      {"\"Star Courier\"\n\"C\"\n" + bad_lines(52) + ".end\n", 3, "And 1 More Error\n"},
      // Line 55 has too many quotes, and is an on code without lines.
      {"\"Star Courier\"\n\"C\"\n" + bad_lines(52) + "\"a\"b\"\n.end\n", 3, "And 2 More Errors\n"},
      // 256 lines and the game line's count of codes, found at its end.
      {many_codes + ".end\n", 1, "And 206 More Errors\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.more);
    TempDir dir;
    dir.Write("codes.txt", c.text);
    RunResult run = RunTallix2(dir, "codes.txt codes.bin 2 /CHECK", "k");
    EXPECT_EQ(1, run.status);
    size_t entries = 0;
    for (size_t at = run.out.find("Syntax Error:"); at != std::string::npos;
         at = run.out.find("Syntax Error:", at + 1)) {
      ++entries;
    }
    EXPECT_EQ(51u, entries);
    EXPECT_NE(std::string::npos, run.out.find(kChecking + "Syntax Error:  Fatal Error!!\n  Line " +
                                              std::to_string(c.first_line) + " "));
    // Between the last entry and the size line.
    const size_t last = run.out.find('\n', run.out.rfind("Error Type #")) + 1;
    const size_t size_line = run.out.rfind('\n', run.out.find(" Bytes Used\n")) + 1;
    EXPECT_EQ(c.more, run.out.substr(last, size_line - last)) << run.out;
  }
}

// Code lines that compile but that the cartridge may not run: a line per
// kind and type, after the errors and before the size line. They are no
// errors, and the compile does not print them.
TEST(Tallix2Check, WarnsOfCodeLinesTheCartridgeMayNotRun) {
  struct Case {
    const char* rom;
    std::string text;
    std::string report;  // after the opening lines
    int status;
  };
  // clang-format off
  const Case cases[] = {
      {"2",
       "\"Star Courier\"\n\"Mixed\"\n"
       "D0012344 0001\n"   // 3: 2.2
       "8001234 0001\n"    // 4: an error
       "D0012346 0002\nD0012348 0003\nD001234A 0004\n"
       "C1000000 4000\n"   // 8: 2.41
       "81012344 0001\n"   // 9: no firmware
       "80012345 0001\n"   // 10: odd
       "30012345 0001\n"   // a byte may stand at an odd address
       "80200000 0001\n"   // 12: outside RAM
       "E01FFFFF 00FF\n"   // 13: 2.2, the last byte of RAM
       "8A000001 0000\n"   // 14: no firmware, its address no RAM address
       "00000000 0000\n"
       ".end\n",
       ErrorReport(4, "Doesnt Have Enough Characters In Address & Value", 4) +
           "1 Code Line Of Type C1 Needs Firmware 2.41 Or Later (Line 8)\n"
           "4 Code Lines Of Type D0 Need Firmware 2.2 Or Later (Lines 3, 5, 6, ...)\n"
           "1 Code Line Of Type E0 Needs Firmware 2.2 Or Later (Line 13)\n"
           "1 Code Line Of Type 81 Is Run By No Firmware (Line 9)\n"
           "1 Code Line Of Type 8A Is Run By No Firmware (Line 14)\n"
           "1 Code Line Of Type 80 Has An Odd Address (Line 10)\n"
           "1 Code Line Of Type 80 Has An Address Outside The Console's RAM (Line 12)\n"
           "103 Of 64512 Bytes Used\n",
       1},
      // ROM type 1 runs only the types that every firmware runs; master
      // code lines are code lines too.
      {"1",
       "\"Harbor Quest\"\n\"Master Code\"\nD0012344 0001\n\"Lives\"\n80012345 0001\n"
       "D0012344 0001\n10012344 0001\n.end\n",
       "1 Code Line Of Type 10 Needs Firmware 2.2 Or Later (Line 7)\n"
       "2 Code Lines Of Type D0 Need Firmware 2.2 Or Later (Lines 3, 6)\n"
       "1 Code Line Of Type 80 Has An Odd Address (Line 5)\n"
       "90 Of 16384 Bytes Used\n",
       0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("ROM type ") + c.rom);
    TempDir dir;
    dir.Write("codes.txt", c.text);
    RunResult run = RunTallix2(dir, std::string("codes.txt codes.bin /CHECK ") + c.rom);
    EXPECT_EQ(kBanner + kChecking + c.report, run.out);
    EXPECT_EQ(c.status, run.status);
    RunResult compile = RunTallix2(dir, std::string("codes.txt codes.bin ") + c.rom);
    EXPECT_EQ(std::string::npos, compile.out.find("Code Line")) << compile.out;
  }
}

// ROM type 1's conversion to text writes $ % & * > ^ back as words: a
// line for each character, after the code lines' warnings, with /CASE too.
// ROM type 2 writes them as they are.
TEST(Tallix2Check, WarnsOfCharactersThatRomType1WritesBackAsWords) {
  // clang-format off
  const std::string text =
      "\"Star Courier\"\n"
      "\"100% Health\"\n80012344 0001\n"         // 2
      "\"L1 & Up, 50%\"\n80012344 0002\n"        // 4
      "\"$ > ^ * And Plain\"\n80012344 0003\n"   // 6
      "\"Plain\"\n10012344 0004\n.end\n";        // 8
  // clang-format on
  // By character, as the other warnings are by type.
  const std::string words =
      "1 Description Holds $, Which The Conversion To Text Writes As A Word (Line 6)\n"
      "2 Descriptions Hold %, Which The Conversion To Text Writes As A Word (Lines 2, 4)\n"
      "1 Description Holds &, Which The Conversion To Text Writes As A Word (Line 4)\n"
      "1 Description Holds *, Which The Conversion To Text Writes As A Word (Line 6)\n"
      "1 Description Holds >, Which The Conversion To Text Writes As A Word (Line 6)\n"
      "1 Description Holds ^, Which The Conversion To Text Writes As A Word (Line 6)\n";
  for (const char* flags : {"", " /CASE"}) {
    SCOPED_TRACE(flags);
    TempDir dir;
    dir.Write("codes.txt", text);
    RunResult run = RunTallix2(dir, std::string("codes.txt codes.bin 1 /CHECK") + flags);
    // The report without its size line.
    const std::string head = kBanner + kChecking;
    ASSERT_EQ(0u, run.out.find(head)) << run.out;
    const std::string report = run.out.substr(0, run.out.rfind('\n', run.out.size() - 2) + 1);
    EXPECT_EQ(head + "1 Code Line Of Type 10 Needs Firmware 2.2 Or Later (Line 9)\n" + words,
              report);
    EXPECT_EQ(0, run.status);
    run = RunTallix2(dir, std::string("codes.txt codes.bin 2 /CHECK") + flags);
    EXPECT_EQ(std::string::npos, run.out.find("Word")) << run.out;
  }
}

}  // namespace
