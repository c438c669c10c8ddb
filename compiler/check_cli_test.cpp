// Runs of the built tallix2 with /CHECK: every mistake of a list in one
// run, one entry each, the room the list takes, and nothing written.
#include <gtest/gtest.h>

#include <string>

#include "compiler/tallix2_run.h"

namespace {

const std::string kChecking = "100% Working - No Known Bugs\n\nChecking codes.txt ... Please Wait...\n";

// Four mistakes, and for ROM type 2 a fifth: the last game has no end line.
const std::string kMistakes =
    "\"Star Courier\"\n"
    "\"infinite health\"\n"
    "80012345 ffff\n"
    "8001234 FFFF\n"            // 4: a digit short
    "\"max \"money\"\n"         // 5: three quotes
    "80012345 0001\n"
    ".end\n"
    "  \"Harbor Quest\"\n"      // 8: a blank before the quote
    "\"lives\"\n"
    "80012345 0001\n"
    ".end\n"
    "\"Quiz Rally\"\n"
    "80012345 0001\n"           // 13: a code line without its description
    ".end\n"
    "\"No End\"\n"              // 15
    "\"x\"\n"
    "80012345 0001\n";

const std::string kCommon =
    ErrorReport(4, "Doesnt Have Enough Characters In Address & Value", 4) +
    ErrorReport(5, "Has Too Many Quotes", 3) +
    ErrorReport(8, "Is A Game Line That Does Not Begin With A Quote", 20) +
    ErrorReport(13, "Doesnt Have Description In Quotes", 2);

struct MistakesCase {
  const char* rom;
  std::string report;
};
const MistakesCase kMistakesCases[] = {
    {"2", kCommon + ErrorReport(15, "Starts A Game That Has No End Line", 16) + "87 Of 64512 Bytes Used\n"},
    {"1", kCommon + "142 Of 16384 Bytes Used\n"},
};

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
            "\"Star Courier\"\n\"Max Money\"\n80012345 0001\n"
            "\"Harbor Quest\"\n\"Lives\"\n80012345 0001\n80012345 0002\n.end\n");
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
  for (int c = 0; c < 256; ++c) many_codes += c == 2 ? "\"C\"\n8001 FFFF\n" : "\"C\"\n80012345 FFFF\n";
  many_codes += ".end\n";
  std::string many_lines = "\"Harbor Quest\"\n\"On\"\n";
  for (int l = 0; l < 128; ++l) many_lines += l == 5 ? "x\n" : "80012345 FFFF\n";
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
    text += "\"G" + std::string(4 - number.size(), '0') + number + "\"\n\"C\"\n80012345 0001\n.end\n";
  }
  return text + "\"" + last_name + "\"\n\"C\"\n80012345 0001\n.end\n";
}

TEST(Tallix2Check, GivesTheRoomTakenAndTheLastGameThatFits) {
  TempDir dir;
  dir.Write("codes.txt", ListOfSize(4031, "Z"));  // 4 + 4031 * 16 + 12 bytes
  RunResult run = RunTallix2(dir, "codes.txt codes.bin 2 /CHECK");
  EXPECT_EQ(kBanner + kChecking + "64512 Of 64512 Bytes Used\n", run.out);
  EXPECT_EQ(0, run.status);

  dir.Write("codes.txt", ListOfSize(4031, "ZZ"));
  run = RunTallix2(dir, "codes.txt codes.bin 2 /CHECK");
  EXPECT_EQ(kBanner + kChecking + "64513 Of 64512 Bytes Used\n"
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
      "80012345 0001\n"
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

// The room a check gives is the size of the file that the compile writes,
// or reports over the limit, for both ROM types, with and without /CASE.
TEST(Tallix2Check, TheRoomIsWhatTheCompileWrites) {
  const std::string lists[] = {
      "",
      "\"Star Courier\"\n\"Master Code\"\n80012345 0001\n\"infinite lives\" .off\n"
      "80012345 0001\n80012346 0002\n\"Have Key\"\n80012345 0003\n.end\n",
      "\"Harbor Quest\"\r\n\"unlimited energy\"\r\n# note\r\n\r\n80012345 FFFF\r\n.end\r\n\r\n"
      "\"Quiz Rally\"\r\n\"always player 1\"\r\nD0045678 1234\r\n.end\r\n",
  };
  for (const char* rom : {"1", "2"}) {
    for (const char* sw : {"", " /CASE"}) {
      for (const std::string& list : lists) {
        SCOPED_TRACE(std::string("ROM type ") + rom + sw + "\n" + list);
        TempDir dir;
        dir.Write("codes.txt", list);
        RunResult check = RunTallix2(dir, std::string("codes.txt codes.bin ") + rom + " /CHECK" + sw);
        EXPECT_EQ(0, check.status);
        RunResult compile = RunTallix2(dir, std::string("codes.txt codes.bin ") + rom + sw);
        ASSERT_EQ(0, compile.status) << compile.out;
        std::string limit = rom[0] == '2' ? "64512" : "16384";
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
  EXPECT_NE(std::string::npos, check.out.find("\n" + length + " Of 16384 Bytes Used\n")) << check.out;
  EXPECT_EQ(1, check.status);
}

TEST(Tallix2Check, ALongReportPausesAfterTwelveAndHoldsItsTable) {
  TempDir dir;
  std::string text = "\"Star Courier\"\n\"Max Money\"\n";
  for (int i = 0; i < 60; ++i) text += "8001234 FFFF\n";
  dir.Write("codes.txt", text + ".end\n");
  RunResult run = RunTallix2(dir, "codes.txt codes.bin 2 /CHECK", "k");
  std::string want = kBanner + kChecking;
  for (int line = 3; line < 3 + 51; ++line) {
    want += ErrorReport(line, "Doesnt Have Enough Characters In Address & Value", 4);
    if (line == 3 + 11) want += "Press Any Key to Continue..\n";
  }
  EXPECT_EQ(want + "389 Of 64512 Bytes Used\n", run.out);
  EXPECT_EQ(1, run.status);
}

}  // namespace
