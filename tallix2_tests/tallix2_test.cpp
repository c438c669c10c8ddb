// Runs of the built tallix2 that end before or around a conversion: the
// command line, the two files' checks and the prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tallix2_tests/tallix2_run.h"

namespace {

// The forms of a command line, which the usage and the refusal of file
// names show under their first line.
const std::string kForms =
    "    LIST.txt LIST.bin          - Compiles A Text List\n"
    "    LIST.bin LIST.txt          - Converts A Binary List To Text\n"
    "    GAME.cht LIST.txt          - Imports An Emulator's Cheat File\n"
    "    GAME.cht ... LIST.txt      - Imports Cheat Files Into One List\n"
    "    FOLDER/ LIST.txt           - Imports Every Cheat File Of FOLDER Into One List\n"
    "    GAME.cht ... LIST.bin      - Imports And Compiles, FOLDER/ Too\n"
    "    LIST.txt|LIST.bin GAME.cht - Exports A List Of One Game To A Cheat File\n"
    "    LIST.txt|LIST.bin FOLDER/  - Exports A Cheat File For Each Game To FOLDER\n";
// Uses kForms, so it must stay below it: the strings of one file are initialized in the order of
// their definitions. The same holds for kBadNames and for the tables further down.
const std::string kUsage =
    "Format: tallix2 <source file> <destination file> <rom type>\n"
    "  Filenames: Need .txt or .bin to be recognized.\n" +
    kForms +
    "  Rom Types:  1 - GS 1.99 and Lower\n"
    "              2 - GS 2.00 and Higher\n"
    "              3 - Caetla\n"
    "Switches:\n"
    " /CASE - Is Case Sensitive For Txt to Bin Conversion.\n"
    " /CHECK - Reports Every Error Of A List And Its Size, Writes Nothing.\n"
    " /Y - Overwrites An Existing Destination Without Asking.\n";
const std::string kBadNames = "Invalid Filenames: Please Re-Enter With .bin & .txt\n" + kForms;
// A switch that is none of /CASE, /CHECK and /Y.
std::string BadSwitch(const std::string& sw) {
  // The switch is shown as typed, and one switch is named at most: for "/y /Yes /Z" it is /Yes,
  // the first that is unknown.
  return "Invalid Switch " + sw + ": Please Re-Enter With /CASE, /CHECK Or /Y\n";
}
// Ends without a line break, so the expected texts add the "\n" that follows the answer.
const std::string kPrompt = "Second Filename Exists Already, Overwrite? (y/n) ";
const std::string kOldBin = "old bytes";
const std::string kList = "\"Quiz Rally\"\n\"C\"\n80012345 FFFF\n.end\n";

struct RefusalCase {
  // Split by Words, so "" runs the program with no arguments at all.
  const char* args;
  bool bin_exists;  // out.bin is there before the run, holding kOldBin
  // The answer to the prompt, if it comes to one. With "" the program meets the end of input
  // there, which counts as a no.
  const char* input;
  std::string out;  // after the banner
};

// The rows also fix the order of the checks. Two words get the usage, while a third, even a
// switch, leads on to the later checks, so "list.txt out.bin /case" fails for its missing type.
// The prompt comes before the type check: type 7 with an existing out.bin asks first and is
// refused after the "Y".
const RefusalCase kRefusals[] = {
    {"", false, "", kUsage},
    {"list.txt out.bin", false, "", kUsage},
    {"list.txt other.txt 2", false, "", kBadNames},
    {"list.txt 2 10", false, "", kBadNames},
    {"list.txt out.bi 2", false, "", kBadNames},
    {"missing.txt out.bin 2", false, "", "Source Filename Is Not A Valid File...ABORTING!!\n"},
    {"list.txt out.bin 2", true, "n", kPrompt + "\n'y' Key Not Pressed... ABORTING!!\n"},
    {"list.txt out.bin 2", true, "\x1b", kPrompt + "\n'y' Key Not Pressed... ABORTING!!\n"},
    {"list.txt out.bin 2", true, "", kPrompt + "\n'y' Key Not Pressed... ABORTING!!\n"},
    {"list.txt out.bin 3", false, "", "Sorry This Type is Not Implemented yet!!"},
    {"list.txt out.bin 3", true, "y", kPrompt + "\nSorry This Type is Not Implemented yet!!"},
    {"list.txt out.bin 7", true, "Y", kPrompt + "\nInvalid Type: Please Re-Enter with 1,2 or 3"},
    {"list.txt out.bin /", false, "", "Invalid Type: Please Re-Enter with 1,2 or 3"},
    {"list.txt out.bin /case", false, "", "Invalid Type: Please Re-Enter with 1,2 or 3"},
    // An unknown switch is refused before the files are looked at.
    {"list.txt out.bin 2 /CHEK", true, "y", BadSwitch("/CHEK")},
    {"/x missing.txt out.txt", false, "", BadSwitch("/x")},
    {"list.txt out.bin 2 /y /Yes /Z", true, "y", BadSwitch("/Yes")},
};

TEST(Tallix2, RefusesAndLeavesTheDestinationAlone) {
  for (const RefusalCase& c : kRefusals) {
    SCOPED_TRACE(std::string(c.args) + " <" + c.input);
    TempDir dir;
    dir.Write("list.txt", kList);
    if (c.bin_exists) dir.Write("out.bin", kOldBin);
    RunResult run = RunTallix2(dir, c.args, c.input);
    EXPECT_EQ(kBanner + c.out, run.out);
    EXPECT_EQ(1, run.status);
    // A refusal after a "y" must keep the old bytes too, so saying yes alone may not empty or
    // replace the file.
    EXPECT_EQ(c.bin_exists ? kOldBin : "<missing>", dir.Read("out.bin"));
  }
}

// --help, -h and --version count only alone and spelled so; any other
// command line is read as before.
struct QueryCase {
  const char* args;
  // The whole output, banner included, because --version prints none.
  std::string out;
  // Tells --help from --HELP: both print the same text, but the first ends with 0 and the second
  // with 1.
  int status;
};

// clang-format off
const QueryCase kQueries[] = {
    {"--help", kBanner + kUsage, 0},
    {"-h", kBanner + kUsage, 0},
    {"--version", "tallix2 " PSX_TOOLS_VERSION " (Code Compiler 2.10)\n", 0},
    {"--HELP", kBanner + kUsage, 1},
    {"--help --version", kBanner + kUsage, 1},
    {"--version 2", kBanner + kUsage, 1},
    {"-h list.txt out.bin 2",
     kBanner + kBadNames, 1},
};
// clang-format on

TEST(Tallix2, AnswersHelpAndVersionAlone) {
  for (const QueryCase& c : kQueries) {
    SCOPED_TRACE(c.args);
    TempDir dir;
    dir.Write("list.txt", kList);
    RunResult run = RunTallix2(dir, c.args);
    EXPECT_EQ(c.out, run.out);
    EXPECT_EQ(c.status, run.status);
    EXPECT_EQ("<missing>", dir.Read("out.bin"));
  }
}

TEST(Tallix2, OverwritesOnlyAfterYes) {
  for (const char* key : {"y", "Y", "yes"}) {
    SCOPED_TRACE(key);
    TempDir dir;
    dir.Write("list.txt", kList);
    dir.Write("out.bin", kOldBin);
    // The key arrives without a line end, so the prompt must not wait for one.
    RunResult run = RunTallix2(dir, "list.txt out.bin 2", key);
    EXPECT_EQ(0, run.status);
    // Position 0 means that the output starts with this text; what the conversion prints after it
    // is left open.
    EXPECT_EQ(0u, run.out.find(kBanner + kPrompt + "\n100% Working")) << run.out;
    EXPECT_EQ(std::string("\0\0\0\1Quiz Rally\0\1C\0\x81\x80\x01\x23\x45\xFF\xFF", 25),
              dir.Read("out.bin"));
  }
}

TEST(Tallix2, SlashYOverwritesWithoutAsking) {
  for (const char* sw : {"/Y", "/y"}) {
    SCOPED_TRACE(sw);
    TempDir dir;
    dir.Write("list.txt", kList);
    dir.Write("out.bin", kOldBin);
    // The "n" would refuse the overwrite if the program asked after all, so status 0 shows that it
    // went unread.
    RunResult run = RunTallix2(dir, std::string("list.txt out.bin 2 ") + sw, "n");
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(0u, run.out.find(kBanner + std::string("100% Working"))) << run.out;
    EXPECT_EQ(std::string("\0\0\0\1Quiz Rally\0\1C\0\x81\x80\x01\x23\x45\xFF\xFF", 25),
              dir.Read("out.bin"));
  }
}

// A script that converts in a loop over its standard input: with /Y the
// runs leave the loop's input to the loop.
TEST(Tallix2, SlashYLeavesTheInputOfAReadLoopAlone) {
  SKIP_UNDER_WINE("a POSIX shell script that runs the program");
  TempDir dir;
  dir.Write("list.txt", kList);
  // The destinations must exist already, or no run would have a reason to ask.
  for (const char* name : {"a.bin", "b.bin", "c.bin"}) dir.Write(name, kOldBin);
  RunOptions options;
  options.folder = dir.path();
  options.input = "a.bin\nb.bin\nc.bin\n";
  // "$0" is the program, the first argument after the script. Its output is dropped, so that the
  // loop prints just each name with the exit status of its run.
  const std::string script =
      "while read -r name; do \"$0\" list.txt \"$name\" 2 /Y >/dev/null; echo \"$name $?\"; done";
  RunResult run = RunProgram("/bin/bash", {"-c", script, TALLIX2_BIN}, options);
  // A run that read from the shared input would swallow the names still to come, and their lines
  // would be missing here.
  EXPECT_EQ("a.bin 0\nb.bin 0\nc.bin 0\n", run.out);
  EXPECT_EQ("", run.err);
  EXPECT_EQ(0, run.status);
  for (const char* name : {"a.bin", "b.bin", "c.bin"}) {
    EXPECT_EQ(std::string("\0\0\0\1Quiz Rally\0\1C\0\x81\x80\x01\x23\x45\xFF\xFF", 25),
              dir.Read(name))
        << name;
  }
}

TEST(Tallix2, TheRomTypeMayStandAnywhereAndSwitchesTakeAnyCase) {
  TempDir dir;
  dir.Write("list.txt", "\"Quiz Rally\"\n\"infinite x\"\n80012345 FFFF\n.end\n");
  // The last two differ in the switch alone: /NoCase has the same effect as /case, as the
  // comparison of d.bin with c.bin shows.
  for (const char* args : {"2 list.txt a.bin", "list.txt /y b.bin 2", "/case list.txt c.bin 2",
                           "list.txt d.bin 2 /NoCase"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(0, RunTallix2(dir, args).status);
  }
  // Without /CASE the description is put in upper case and "infinite " with its blank becomes the
  // one byte 0xFF, so ten characters shrink to two: 26 bytes here against 34 for c.bin. In the
  // literal the X ends the hex escape, as it is no hex digit.
  EXPECT_EQ(std::string("\0\0\0\1Quiz Rally\0\1\xFFX\0\x81\x80\x01\x23\x45\xFF\xFF", 26),
            dir.Read("a.bin"));
  EXPECT_EQ(dir.Read("a.bin"), dir.Read("b.bin"));
  EXPECT_EQ(std::string("\0\0\0\1Quiz Rally\0\1infinite x\0\x81\x80\x01\x23\x45\xFF\xFF", 34),
            dir.Read("c.bin"));
  EXPECT_EQ(dir.Read("c.bin"), dir.Read("d.bin"));
}

// Each argument reaches the program as one word, as typed: a name with a
// blank is one file name, and an empty argument counts as a name too.
TEST(Tallix2, TakesEachArgumentAsOneWord) {
  TempDir dir;
  dir.Write("my list.txt", kList);
  // The single quotes are for Words and do not reach the program, so its opening line shows the
  // bare names.
  RunResult run = RunTallix2(dir, "'my list.txt' 'my list.bin' 2");
  EXPECT_EQ(0, run.status) << run.out;
  EXPECT_EQ(0u, run.out.find(kBanner + Opening("my list.txt", "my list.bin"))) << run.out;
  EXPECT_EQ(std::string("\0\0\0\1Quiz Rally\0\1C\0\x81\x80\x01\x23\x45\xFF\xFF", 25),
            dir.Read("my list.bin"));

  // The empty argument makes a third name beside a good pair and a good type, so the names are
  // refused and nothing is written.
  run = RunTallix2(dir, std::vector<std::string>{"my list.txt", "out.bin", "2", ""});
  EXPECT_EQ(kBanner + kBadNames, run.out);
  EXPECT_EQ(1, run.status);
  EXPECT_FALSE(dir.Exists("out.bin"));
}

}  // namespace
