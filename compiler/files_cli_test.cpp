// Runs of the built tallix2 that check what a run does to the files it is
// given: a destination changes only when the conversion succeeds, a source
// is never destroyed, and links, pipes and absolute paths work as a Linux
// user expects. Each behaviour is one table with a ROM type column.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "compiler/tallix2_run.h"

namespace {

using namespace std::string_literals;

const std::string kPrompt = "Second Filename Exists Already, Overwrite? (y/n) \n";

// A list of one game for each ROM type, and the bytes it compiles to.
struct Rom {
  const char* type;
  std::string text;
  std::string bin;
};
const Rom kRoms[] = {
    {"2", "\"Quiz Rally\"\r\n\"Max Coins\"\r\n80012345 FFFF\r\n.end\r\n",
     "\0\0\0\1Quiz Rally\0\1Max Coins\0\x81\x80\x01\x23\x45\xFF\xFF"s},
    {"1", "\"Quiz Rally\"\r\n\"Max Coins\"\r\n80012345 FFFF\r\n.end\r\n",
     "--- New Game ---\0" "00" "Quiz Rally\0" "10" "Max Coins\0" "11"
     "\x45\x23\x01\x80\xFF\xFF\0\0"s + std::string(14, '\xFF')},
};

std::string Args(const char* from, const char* to, const Rom& rom) {
  return std::string(from) + " " + to + " " + rom.type;
}

// Names of the files in the folder that the program left beside the ones
// the test made: a temporary file would show here.
std::string Leftovers(const TempDir& dir, std::initializer_list<const char*> known) {
  std::string extra;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    std::string name = entry.path().filename().string();
    bool is_known = false;
    for (const char* k : known) is_known = is_known || name == k;
    if (!is_known) extra += name + " ";
  }
  return extra;
}

TEST(Tallix2Files, AFailedRunKeepsTheOldDestination) {
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    struct Case {
      const char* name;
      const char* from;
      const char* to;
      std::string source;  // written as `from`, unless a folder of that name
    };
    const Case cases[] = {
        {"syntax error", "codes.txt", "codes.bin", "\"Quiz Rally\"\n\"Three \"Quotes\"\n.end\n"},
        {"source that cannot be read", "folder.txt", "codes.bin", ""},
        {"binary that cannot be read", "folder.bin", "codes.txt", ""},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      TempDir dir;
      std::filesystem::create_directory(dir.File("folder.txt"));
      std::filesystem::create_directory(dir.File("folder.bin"));
      dir.Write(c.from, c.source);
      dir.Write(c.to, "old bytes");
      RunResult run = RunTallix2(dir, Args(c.from, c.to, rom), "y");
      EXPECT_EQ(1, run.status);
      EXPECT_EQ("old bytes", dir.Read(c.to));
      EXPECT_EQ("", Leftovers(dir, {"folder.txt", "folder.bin", c.from, c.to}));
    }
  }
}

TEST(Tallix2Files, ADamagedBinaryStillGivesTheTextReadWhole) {
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    TempDir dir;
    dir.Write("cut.bin", rom.bin.substr(0, rom.bin.find("Max") + 2));
    dir.Write("cut.txt", "old text");
    RunResult run = RunTallix2(dir, Args("cut.bin", "cut.txt", rom), "y");
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("\"Quiz Rally\"\r\n", dir.Read("cut.txt"));
    EXPECT_NE(std::string::npos, run.out.find("Error: File Ends ")) << run.out;
  }
}

TEST(Tallix2Files, KeepsTheModeOfAnOldDestinationAndGivesANewOneTheUsualMode) {
  mode_t mask = umask(022);
  umask(mask);  // the test's own umask, which the program inherits
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    TempDir dir;
    dir.Write("codes.txt", rom.text);
    dir.Write("old.bin", "old bytes");
    ASSERT_EQ(0, chmod(dir.File("old.bin").c_str(), 0640));
    EXPECT_EQ(0, RunTallix2(dir, Args("codes.txt", "old.bin", rom), "y").status);
    EXPECT_EQ(0, RunTallix2(dir, Args("codes.txt", "new.bin", rom)).status);
    struct stat old_info, new_info;
    ASSERT_EQ(0, stat(dir.File("old.bin").c_str(), &old_info));
    ASSERT_EQ(0, stat(dir.File("new.bin").c_str(), &new_info));
    EXPECT_EQ(0640u, old_info.st_mode & 07777);
    EXPECT_EQ(0666u & ~mask, new_info.st_mode & 07777);
    EXPECT_EQ(rom.bin, dir.Read("old.bin"));
  }
}

TEST(Tallix2Files, ALinkedDestinationStaysALinkAndItsTargetGetsTheList) {
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    TempDir dir;
    dir.Write("codes.txt", rom.text);
    std::filesystem::create_directory(dir.File("lists"));
    dir.Write("lists/real.bin", "old bytes");
    ASSERT_EQ(0, symlink("lists/real.bin", dir.File("link.bin").c_str()));
    RunResult run = RunTallix2(dir, Args("codes.txt", "link.bin", rom), "y");
    EXPECT_EQ(0, run.status) << run.out;
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.bin")));
    EXPECT_EQ(rom.bin, dir.Read("lists/real.bin"));
  }
}

// A destination that is the source under another name would destroy it.
TEST(Tallix2Files, RefusesASourceAndDestinationThatAreOneFile) {
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    struct Case {
      const char* name;
      const char* from;
      const char* to;
      int (*link)(const char*, const char*);
      const char* link_from;  // link(link_from, link_to), in the folder
      const char* link_to;
    };
    const Case cases[] = {
        {"hard link as the destination", "codes.txt", "same.bin", link, "codes.txt", "same.bin"},
        {"symbolic link to the source", "codes.txt", "same.bin", symlink, "codes.txt", "same.bin"},
        {"source a symbolic link to the destination", "link.txt", "codes.bin", symlink,
         "codes.bin", "link.txt"},
        {"binary hard-linked as the text", "codes.bin", "same.txt", link, "codes.bin", "same.txt"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      TempDir dir;
      dir.Write("codes.txt", rom.text);
      dir.Write("codes.bin", rom.bin);
      const std::string target = c.link == symlink ? c.link_from : dir.File(c.link_from);
      ASSERT_EQ(0, c.link(target.c_str(), dir.File(c.link_to).c_str()));
      RunResult run = RunTallix2(dir, Args(c.from, c.to, rom), "y");
      EXPECT_EQ(std::string(kBanner) + "Source And Destination Are The Same File...ABORTING!!\n",
                run.out);
      EXPECT_EQ(1, run.status);
      EXPECT_EQ(rom.text, dir.Read("codes.txt"));
      EXPECT_EQ(rom.bin, dir.Read("codes.bin"));
    }
  }
}

TEST(Tallix2Files, TakesAbsolutePathsAsFileNames) {
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    TempDir dir;
    dir.Write("codes.txt", rom.text);
    const std::string from = dir.File("codes.txt");
    const std::string to = dir.File("codes.bin");
    RunResult run = RunTallix2(dir, from + " " + to + " " + rom.type + " /Y");
    EXPECT_EQ(0, run.status) << run.out;
    EXPECT_EQ(rom.bin, dir.Read("codes.bin"));
    run = RunTallix2(dir, to + " " + dir.File("back.txt") + " " + rom.type);
    EXPECT_EQ(0, run.status) << run.out;
  }
}

// A named pipe `name` in `dir` with a writer from the start, so that
// tallix2 finds one whenever it opens the pipe. A reader of its own, which
// reads only in Unread(), is held as long as the value lives: no write
// meets a pipe without a reader, and what was written stays there for
// tallix2 after the writer has closed. Neither goes to the programs started.
class FedPipe {
 public:
  FedPipe(const TempDir& dir, const char* name) {
    const std::string path = dir.File(name);
    EXPECT_EQ(0, mkfifo(path.c_str(), 0600));
    idle_reader_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer_ = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    EXPECT_GE(idle_reader_, 0);
    EXPECT_GE(writer_, 0);
  }
  ~FedPipe() {
    Close();
    close(idle_reader_);
  }
  FedPipe(const FedPipe&) = delete;
  FedPipe& operator=(const FedPipe&) = delete;

  bool Write(const std::string& bytes) {
    return write(writer_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }
  // Ends the text: tallix2 reads to the end of what was written.
  void Close() {
    if (writer_ >= 0) close(writer_);
    writer_ = -1;
  }
  // What others have written into the pipe and nobody has read yet.
  std::string Unread() {
    std::string bytes;
    char block[4096];
    ssize_t n;
    while ((n = read(idle_reader_, block, sizeof block)) > 0) {
      bytes.append(block, static_cast<size_t>(n));
    }
    return bytes;
  }

 private:
  int idle_reader_ = -1;
  int writer_ = -1;
};

// Starts tallix2 in `dir`, answering "y" to the prompt; the caller
// finishes it.
StartedProgram Start(const TempDir& dir, const std::string& from, const std::string& to,
                     const char* rom) {
  RunOptions options;
  options.folder = dir.path();
  options.input = "y";
  options.deadline = std::chrono::seconds(10);
  return StartedProgram(TALLIX2_BIN, {from, to, rom}, options);
}

// Waits for the program, at most ten seconds; -1 when it would not end.
int Finish(StartedProgram& tallix2) {
  const RunResult run = tallix2.Finish();
  return run.hung ? -1 : run.status;
}

TEST(Tallix2Files, NamedPipesNeverMakeItWait) {
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    TempDir dir;
    dir.Write("codes.txt", rom.text);
    ASSERT_EQ(0, mkfifo(dir.File("pipe.bin").c_str(), 0600));
    // Nothing reads the pipe: refused, at once.
    RunResult run = RunTallix2(dir, Args("codes.txt", "pipe.bin", rom), "y");
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.out.find("Error: Nothing Reads From pipe.bin!!\n")) << run.out;

    // A source pipe with a writer is read like a file.
    FedPipe source(dir, "pipe.txt");
    StartedProgram tallix2 = Start(dir, "pipe.txt", "out.bin", rom.type);
    EXPECT_TRUE(source.Write(rom.text));
    source.Close();
    EXPECT_EQ(0, Finish(tallix2));
    EXPECT_EQ(rom.bin, dir.Read("out.bin"));

    // A cheat file pipe that nothing writes reads as empty: no cheat file.
    ASSERT_EQ(0, mkfifo(dir.File("game.cht").c_str(), 0600));
    run = RunTallix2(dir, Args("game.cht", "game.txt", rom));
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.out.find("Error: game.cht Is Not A Cheat File!!\n")) << run.out;
  }
}

// A pipe is written in place: a list refused at its last line gives it
// nothing, although more of the list was compiled than one write holds.
TEST(Tallix2Files, AListRefusedIntoAPipeSendsNothingThroughIt) {
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    TempDir dir;
    std::string text;
    for (int i = 0; i < 3000; ++i) text += rom.text;
    dir.Write("codes.txt", text + "Lost Game\r\n");
    FedPipe pipe(dir, "pipe.bin");
    pipe.Close();
    RunResult run = RunTallix2(dir, Args("codes.txt", "pipe.bin", rom), "y");
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.out.find("Syntax Error:  Fatal Error!!\n  Line 12001 ")) << run.out;
    EXPECT_EQ("", pipe.Unread());
  }
}

// Control+C in the middle of a compile: the source is a pipe that has given
// only half of the list, so the program is still reading when it is hit.
TEST(Tallix2Files, ControlCLeavesNoTemporaryFileAndTheOldDestination) {
  for (const Rom& rom : kRoms) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
      SCOPED_TRACE(std::string(rom.type) + " " + std::to_string(sig));
      TempDir dir;
      dir.Write("codes.bin", "old bytes");
      FedPipe source(dir, "pipe.txt");
      StartedProgram tallix2 = Start(dir, "pipe.txt", "codes.bin", rom.type);
      EXPECT_TRUE(source.Write("\"Qu"));
      // The temporary file appears once the program is reading.
      for (int i = 0; i < 500 && Leftovers(dir, {"codes.bin", "pipe.txt"}).empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      EXPECT_NE("", Leftovers(dir, {"codes.bin", "pipe.txt"}));
      tallix2.Signal(sig);
      EXPECT_EQ(128 + sig, Finish(tallix2));
      source.Close();
      EXPECT_EQ("", Leftovers(dir, {"codes.bin", "pipe.txt"}));
      EXPECT_EQ("old bytes", dir.Read("codes.bin"));
    }
  }
}

// A list that compiles and converts back keeps doing so; what used to pass
// unseen is refused at its line.
TEST(Tallix2Files, MalformedListsAreRefusedAtTheirLine) {
  struct Case {
    const char* rom;
    const char* name;
    std::string text;
    std::string line;  // the report's second line
  };
  const Case cases[] = {
      {"2", "missing end line between two games",
       "\"Quiz Rally\"\n\"Max Coins\"\n80012345 FFFF\n\"Moon Base\"\n\"Air\"\n80012345 0001\n.end\n",
       "  Line 4 Is An On Code Without Code Lines"},
      {"2", "indented description", "\"Quiz Rally\"\n    \"Max Coins\"\n80012345 FFFF\n.end\n",
       "  Line 2 Is Neither A Description Nor An End Line After A Game Line"},
      {"1", "indented description", "\"Quiz Rally\"\n\t\"Max Coins\"\n80012345 FFFF\n.end\n",
       "  Line 2 Is Neither A Description Nor An End Line After A Game Line"},
      {"2", "Latin-1 description", "\"Quiz Rally\"\n\"M\xFCnzen\"\n80012345 FFFF\n.end\n",
       "  Line 2 Holds A Character That The Shark Shows As A Word"},
      {"1", "Latin-1 description", "\"Quiz Rally\"\n\"M\xFCnzen\"\n80012345 FFFF\n.end\n",
       "  Line 2 Holds A Character That The Shark Shows As A Word"},
      {"2", "UTF-16 text", "\xFF\xFE\"\0Q\0\"\0\r\0\n\0"s,
       "  Line 1 Holds A Zero Byte: Save The List As Plain Text"},
      {"1", "master code heading without lines",
       "\"Quiz Rally\"\n\"Master Code\"\n\"Max Coins\"\n80012345 FFFF\n.end\n",
       "  Line 2 Is A Master Code Heading Without Master Code Lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rom) + " " + c.name);
    TempDir dir;
    dir.Write("codes.txt", c.text);
    RunResult run = RunTallix2(dir, std::string("codes.txt codes.bin ") + c.rom);
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.out.find("Syntax Error:  Fatal Error!!\n" + c.line + "\n"))
        << run.out;
    EXPECT_EQ("<missing>", dir.Read("codes.bin"));
  }
}

// Extra end lines and end lines after Ctrl-Z count no game in the header
// or the totals.
TEST(Tallix2Files, TheHeaderCountsTheGamesWritten) {
  TempDir dir;
  dir.Write("codes.txt",
            ".end\n\"Quiz Rally\"\n\"Max Coins\"\n80012345 FFFF\n.end\n.end\n.\n"
            "\"Moon Base\"\n.end\r\n\x1A.end\n.end\n");
  RunResult run = RunTallix2(dir, "codes.txt codes.bin 2");
  EXPECT_EQ(0, run.status);
  EXPECT_NE(std::string::npos, run.out.find("Total Games Compiled: 2\n")) << run.out;
  EXPECT_EQ("\0\0\0\2"s, dir.Read("codes.bin").substr(0, 4));
  run = RunTallix2(dir, "codes.bin back.txt 2");
  EXPECT_EQ(0, run.status) << run.out;
  EXPECT_EQ("\"Quiz Rally\"\r\n\"Max Coins\"\r\n80012345 FFFF\r\n.end\r\n\r\n"
            "\"Moon Base\"\r\n.end\r\n\r\n",
            dir.Read("back.txt"));
}

}  // namespace
