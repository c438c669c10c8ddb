// What only the Windows programs do, run under Wine as a user runs them:
// names beyond ASCII on the command line, on the console and in an export,
// "\" as a folder's end, wildcards that the program expands, device names,
// long paths, a destination that another program holds open, Control+C,
// and veltrup without port access. Built on Linux, run with PSX_TEST_WINDOWS
// set; left out otherwise.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tallix2_tests/tallix2_run.h"

namespace {

// clang-format off
const char kList[] =
    "\"Star Courier\"\r\n\"Max Money\"\r\n80010000 0001\r\n.end\r\n";
// clang-format on
const std::string kListBin("\0\0\0\1Star Courier\0\1Max Money\0\x81\x80\x01\x00\x00\x00\x01", 35);

class Windows : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramsUnderWine()) GTEST_SKIP() << "the Windows programs only, under Wine";
  }
};

TEST_F(Windows, NamesBeyondAsciiOnTheCommandLineTheConsoleAndInFiles) {
  TempDir dir;
  // clang-format off
  const std::string text = "Caf\xC3\xA9 R\xC3\xBCya.txt", bin = "\xC3\x87" "e\xC5\x9F" "me.bin";
  // clang-format on
  dir.Write(text, kList);
  RunResult run = RunTallix2(dir, {text, bin, "2"});
  EXPECT_EQ(0, run.status);
  EXPECT_NE(std::string::npos, run.out.find(Opening(text, bin))) << run.out;
  EXPECT_EQ(kListBin, dir.Read(bin));

  // An export to a folder of such a name, of a game of such a name.
  dir.Write("game.txt",
            "\"\xC3\x89t\xC3\xA9 \xE2\x98\x85\"\r\n\"Max Money\"\r\n80010000 0001\r\n.end\r\n");
  // clang-format off
  const std::string folder = "\xC3\x9C" "ber/";
  // clang-format on
  run = RunTallix2(dir, {"game.txt", folder, "2"});
  EXPECT_EQ(0, run.status) << run.out;
  const std::string file = folder + "\xC3\x89t\xC3\xA9 \xE2\x98\x85.cht";
  EXPECT_NE(std::string::npos, run.out.find("Writing " + file + "\n")) << run.out;
  EXPECT_TRUE(dir.Exists(file));

  // And back: the import names its file in the list, folded to ASCII.
  run = RunTallix2(dir, {file, "back.txt", "2"});
  EXPECT_EQ(0, run.status) << run.out;
  EXPECT_EQ(0u, dir.Read("back.txt").find("# Imported From Ete .cht\r\n"));
}

TEST_F(Windows, ABackslashEndsAFolderAsASlashDoes) {
  TempDir dir;
  dir.Write("list.txt", kList);
  RunResult run = RunTallix2(dir, {"list.txt", "out\\", "2"});
  EXPECT_EQ(0, run.status) << run.out;
  EXPECT_NE(std::string::npos, run.out.find("Writing out\\Star Courier.cht\n")) << run.out;
  EXPECT_TRUE(dir.Exists("out/Star Courier.cht"));
  // Folders on the way too, with either end.
  run = RunTallix2(dir, {"list.txt", "a\\b/c\\", "2"});
  EXPECT_EQ(0, run.status) << run.out;
  EXPECT_TRUE(dir.Exists("a/b/c/Star Courier.cht"));
}

TEST_F(Windows, TheProgramExpandsWildcardsAsAShellDoes) {
  TempDir dir;
  dir.Write("list.txt", kList);
  ASSERT_EQ(0, RunTallix2(dir, "list.txt out/ 2").status);
  // One match: the file itself. "?" counts one character.
  RunResult run = RunTallix2(dir, {"out/*.cht", "back.txt", "2"});
  EXPECT_EQ(0, run.status) << run.out;
  EXPECT_NE(std::string::npos, run.out.find(Opening("out/Star Courier.cht", "back.txt")));
  run = RunTallix2(dir, {"list.t?t", "list.bin", "2"});
  EXPECT_EQ(0, run.status) << run.out;
  EXPECT_EQ(kListBin, dir.Read("list.bin"));
  // No match: the argument stays as typed.
  run = RunTallix2(dir, {"*.cht", "none.txt", "2"});
  EXPECT_EQ(std::string(kBanner) + "Source Filename Is Not A Valid File...ABORTING!!\n", run.out);
  EXPECT_EQ(1, run.status);
}

TEST_F(Windows, DeviceNamesInAnExportAreFilesThere) {
  TempDir dir;
  dir.Write("list.txt",
            "\"CON\"\r\n\"A\"\r\n80010000 0001\r\n.end\r\n"
            "\"aux.Pak\"\r\n\"B\"\r\n80010000 0002\r\n.end\r\n"
            "\"Nul. \"\r\n\"C\"\r\n80010000 0003\r\n.end\r\n");
  RunResult run = RunTallix2(dir, "list.txt out/ 2");
  EXPECT_EQ(0, run.status) << run.out;
  for (const char* name : {"CON_.cht", "aux_.Pak.cht", "Nul_.cht"}) {
    EXPECT_NE(std::string::npos, run.out.find("Writing out/" + std::string(name) + "\n"))
        << run.out;
    EXPECT_NE(std::string::npos, dir.Read("out/" + std::string(name)).find("cheats = 1"));
  }
}

TEST_F(Windows, APathLongerThan260CharactersWorks) {
  TempDir dir;
  dir.Write("list.txt", kList);
  const std::string deep =
      std::string(120, 'a') + "/" + std::string(120, 'b') + "/" + std::string(120, 'c') + "/";
  RunResult run = RunTallix2(dir, {"list.txt", deep, "2"});
  EXPECT_EQ(0, run.status) << run.out;
  ASSERT_TRUE(dir.Exists(deep + "Star Courier.cht"));
  run = RunTallix2(dir, {deep + "Star Courier.cht", deep + "list.txt", "2"});
  EXPECT_EQ(0, run.status) << run.out;
  run = RunTallix2(dir, {deep + "list.txt", deep + "list.bin", "2"});
  EXPECT_EQ(0, run.status) << run.out;
  EXPECT_EQ(kListBin, dir.Read(deep + "list.bin"));
}

// hold_file.exe (a helper of the Windows build's tests) holds a file open as
// an editor does, shared for reading and writing but not for deletion, and
// then makes a second file to say so: a destination of the first file's name
// is refused, and keeps its bytes.
TEST_F(Windows, ADestinationThatAnotherProgramHoldsOpenIsRefused) {
  TempDir dir;
  dir.Write("list.txt", kList);
  dir.Write("held.bin", "old bytes");
  RunOptions options;
  options.folder = dir.path();
  // Killed when the test ends.
  StartedProgram holder("hold_file", {"held.bin", "holding", "60"}, options);
  for (int i = 0; i < 200 && !dir.Exists("holding"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(dir.Exists("holding"));
  for (const char* sw : {"/Y", ""}) {
    SCOPED_TRACE(sw);
    RunResult run = RunTallix2(dir, "list.txt held.bin 2 " + std::string(sw), "y");
    EXPECT_NE(std::string::npos,
              run.out.find("Error: Cannot Replace held.bin: Another Program Holds It Open!!\n"))
        << run.out;
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("old bytes", dir.Read("held.bin"));
  }
}

// Wine turns SIGINT into Control+C for the program: during a compile, from
// a named pipe that has given the list's first bytes, it removes the
// temporary file, keeps the old destination and ends with status 130, as
// on Linux.
TEST_F(Windows, ControlCLeavesNoTemporaryFileAndTheOldDestination) {
  TempDir dir;
  dir.Write("codes.bin", "old bytes");
  ASSERT_EQ(0, mkfifo(dir.File("pipe.txt").c_str(), 0600));
  RunOptions options;
  options.folder = dir.path();
  StartedProgram tallix2(TALLIX2_BIN, {"pipe.txt", "codes.bin", "2", "/Y"}, options);
  const int pipe = open(dir.File("pipe.txt").c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(pipe, 0);
  ASSERT_EQ(3, write(pipe, "\"Qu", 3));
  auto temporary = [&dir] {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      if (entry.path().filename().string().find(".tallix2-") != std::string::npos) return true;
    }
    return false;
  };
  for (int i = 0; i < 500 && !temporary(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(temporary());
  tallix2.Signal(SIGINT);
  const RunResult run = tallix2.Finish();
  close(pipe);
  EXPECT_EQ(130, run.status);
  EXPECT_FALSE(temporary());
  EXPECT_EQ("old bytes", dir.Read("codes.bin"));
}

TEST_F(Windows, VeltrupSaysItHasNoPortAccess) {
  TempDir dir;
  dir.Write("codes.bin", kListBin);
  RunOptions options;
  options.folder = dir.path();
  RunResult run = RunProgram(VELTRUP_BIN, {"codes.bin", "80070000", "2", "300"}, options);
  EXPECT_EQ(1, run.status);
  const std::string end =
      "\nNo Access To Io Port 300!! This Build Has No Direct Port Access: veltrup Needs Linux On "
      "x86. Exiting";
  ASSERT_GE(run.out.size(), end.size()) << run.out;
  EXPECT_EQ(end, run.out.substr(run.out.size() - end.size()));
}

}  // namespace
