// Runs of the built tallix2 that check what a run does to the files it is
// given: a destination changes only when the conversion succeeds, a source
// is never destroyed, and links, pipes and absolute paths work as a Linux
// user expects. Each behaviour is one table with a ROM type column.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tallix2_tests/tallix2_run.h"
#include "test_support/list_bytes.h"

namespace {

using namespace std::string_literals;

const std::string kPrompt = "Second Filename Exists Already, Overwrite? (y/n) \n";

// A list of one game for each ROM type, and the bytes it compiles to.
struct Rom {
  const char* type;
  std::string text;
  std::string bin;
};
// clang-format off
const Rom kRoms[] = {
    {"2", "\"Quiz Rally\"\r\n\"Max Coins\"\r\n80012345 FFFF\r\n.end\r\n",
     "\0\0\0\1Quiz Rally\0\1Max Coins\0\x81\x80\x01\x23\x45\xFF\xFF"s},
    {"1", "\"Quiz Rally\"\r\n\"Max Coins\"\r\n80012345 FFFF\r\n.end\r\n",
     Gs199List("Quiz Rally\0" "10" "Max Coins\0" "11" "\x45\x23\x01\x80\xFF\xFF\0\0"s)},
};
// clang-format on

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

// A binary that breaks off gives the text read whole in a new file, and
// never over a text that was there: it keeps its bytes.
TEST(Tallix2Files, ADamagedBinaryGivesItsTextToANewFileAndKeepsAnOldOne) {
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    struct Case {
      const char* name;
      std::string bin;
      std::string text;  // what was read whole
      std::string message;
    };
    const size_t cut = rom.bin.find("Max") + 2;
    const Case cases[] = {
        {"empty file", "", "",
         rom.type[0] == '2' ? "Error: File Ends Inside The Header At Byte 0!!\n"
                            : "Error: File Ends Inside The New Game Record At Byte 0!!\n"},
        {"3 bytes", rom.bin.substr(0, 3), "",
         rom.type[0] == '2' ? "Error: File Ends Inside The Header At Byte 0!!\n"
                            : "Error: File Ends Inside The New Game Record At Byte 0!!\n"},
        {"cut inside a description", rom.bin.substr(0, cut), "\"Quiz Rally\"\r\n",
         "Error: File Ends Inside A Description At Byte " + std::to_string(cut - 2) + "!!\n"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      TempDir dir;
      dir.Write("cut.bin", c.bin);
      RunResult run = RunTallix2(dir, Args("cut.bin", "new.txt", rom));
      EXPECT_EQ(kBanner + Opening("cut.bin", "new.txt") + c.message, run.out);
      EXPECT_EQ(1, run.status);
      EXPECT_EQ(c.text, dir.Read("new.txt"));

      dir.Write("old.txt", "old text");
      run = RunTallix2(dir, Args("cut.bin", "old.txt", rom), "y");
      EXPECT_EQ(kBanner + kPrompt + Opening("cut.bin", "old.txt") + c.message +
                    "Kept The Old old.txt: Name A New File To Get The Text Read Whole\n",
                run.out);
      EXPECT_EQ(1, run.status);
      EXPECT_EQ("old text", dir.Read("old.txt"));
      EXPECT_EQ("", Leftovers(dir, {"cut.bin", "new.txt", "old.txt"}));
    }
  }
}

// The question comes for every destination that is there, also one that
// its user may not read. Run as root, the program runs as an unprivileged
// user (nobody, 65534), in a folder under /tmp that such a user can reach,
// from a copy in a folder of its own there: the build's own folder may be
// closed to other users (a checkout in a home folder of mode 0700).
TEST(Tallix2Files, AsksBeforeReplacingADestinationItCannotRead) {
  SKIP_UNDER_WINE("a run as another user");
  TempDir programs("/tmp");
  ASSERT_EQ(0, chmod(programs.path().c_str(), 0755));
  const std::string tallix2 = programs.File("tallix2");
  ASSERT_TRUE(WriteFile(tallix2, ReadFile(TALLIX2_BIN)));
  ASSERT_EQ(0, chmod(tallix2.c_str(), 0755));
  for (const Rom& rom : kRoms) {
    for (mode_t mode : {0200, 0000}) {
      for (const char* answer : {"n", "y"}) {
        SCOPED_TRACE(std::string(rom.type) + " mode " + std::to_string(mode) + " " + answer);
        TempDir dir("/tmp");
        ASSERT_EQ(0, chmod(dir.path().c_str(), 0777));
        dir.Write("codes.txt", rom.text);
        dir.Write("codes.bin", "old bytes");
        ASSERT_EQ(0, chmod(dir.File("codes.bin").c_str(), mode));
        if (geteuid() == 0) {
          ASSERT_EQ(0, chown(dir.File("codes.bin").c_str(), 65534, 65534));
        }
        RunOptions options;
        options.folder = dir.path();
        options.input = answer;
        options.as_user = true;
        RunResult run = RunProgram(tallix2, {"codes.txt", "codes.bin", rom.type}, options);
        EXPECT_EQ("", run.err);
        if (answer[0] == 'n') {
          EXPECT_EQ(kBanner +
                        "Second Filename Exists Already, Overwrite? (y/n) "
                        "\n'y' Key Not Pressed... ABORTING!!\n"s,
                    run.out);
          EXPECT_EQ(1, run.status);
          EXPECT_EQ("old bytes", dir.Read("codes.bin"));
        } else {
          EXPECT_EQ(0u, run.out.find(kBanner + kPrompt + Opening("codes.txt", "codes.bin")))
              << run.out;
          EXPECT_EQ(0, run.status);
          EXPECT_EQ(rom.bin, dir.Read("codes.bin"));
          struct stat info;
          ASSERT_EQ(0, stat(dir.File("codes.bin").c_str(), &info));
          EXPECT_EQ(mode, info.st_mode & 07777);
        }
        EXPECT_EQ("", Leftovers(dir, {"codes.txt", "codes.bin"}));
      }
    }
  }
}

TEST(Tallix2Files, KeepsTheModeOfAnOldDestinationAndGivesANewOneTheUsualMode) {
  SKIP_UNDER_WINE("a file's mode and owner");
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
  SKIP_UNDER_WINE("symbolic links");
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    struct Case {
      const char* name;
      std::vector<std::pair<const char*, const char*>> links;  // (link, its target)
      const char* old_target;  // written before the run, unless null
    };
    // clang-format off
    const Case cases[] = {
        {"link to a file", {{"link.bin", "lists/real.bin"}}, "lists/real.bin"},
        {"chain of links", {{"link.bin", "lists/step.bin"}, {"lists/step.bin", "real.bin"}},
         "lists/real.bin"},
        {"dangling link", {{"link.bin", "lists/real.bin"}}, nullptr},
        {"dangling chain", {{"link.bin", "lists/step.bin"}, {"lists/step.bin", "real.bin"}},
         nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      TempDir dir;
      dir.Write("codes.txt", rom.text);
      std::filesystem::create_directory(dir.File("lists"));
      for (const auto& link : c.links) {
        ASSERT_EQ(0, symlink(link.second, dir.File(link.first).c_str()));
      }
      if (c.old_target != nullptr) dir.Write(c.old_target, "old bytes");
      RunResult run = RunTallix2(dir, Args("codes.txt", "link.bin", rom), "y");
      EXPECT_EQ(0, run.status) << run.out;
      // A target that is not there is a new file: no question.
      EXPECT_EQ(c.old_target != nullptr, run.out.find(kPrompt) != std::string::npos) << run.out;
      for (const auto& link : c.links)
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File(link.first)));
      EXPECT_EQ(rom.bin, dir.Read("lists/real.bin"));
      EXPECT_EQ("", Leftovers(dir, {"codes.txt", "link.bin", "lists"}));
    }
  }
}

TEST(Tallix2Files, RefusesALinkThatCannotBeFollowed) {
  SKIP_UNDER_WINE("symbolic links");
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    struct Case {
      const char* name;
      std::vector<std::pair<const char*, const char*>> links;
    };
    const Case cases[] = {
        {"link to itself", {{"loop.bin", "loop.bin"}}},
        {"two links to each other", {{"loop.bin", "other.bin"}, {"other.bin", "loop.bin"}}},
        {"link through a folder that is a loop", {{"loop.bin", "round/a.bin"}, {"round", "round"}}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      TempDir dir;
      dir.Write("codes.txt", rom.text);
      for (const auto& link : c.links) {
        ASSERT_EQ(0, symlink(link.second, dir.File(link.first).c_str()));
      }
      RunResult run = RunTallix2(dir, Args("codes.txt", "loop.bin", rom), "y");
      EXPECT_EQ(
          kBanner + Opening("codes.txt", "loop.bin") + "Error: Cannot Follow The Link loop.bin!!\n",
          run.out);
      EXPECT_EQ(1, run.status);
      for (const auto& link : c.links)
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File(link.first)));
      EXPECT_EQ("", Leftovers(dir, {"codes.txt", "loop.bin", "other.bin", "round"}));
    }
  }
}

// A link deep in folders whose whole path is longer than PATH_MAX, although
// the name typed is shorter: it is followed from its own folder.
TEST(Tallix2Files, ALinkBeyondPathMaxStaysALink) {
  SKIP_UNDER_WINE("symbolic links");
  const std::string folder(250, 'f');
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    TempDir dir;
    // The run starts two folders down; the destination is 16 below that.
    std::string start = folder + "/" + folder;
    ASSERT_TRUE(std::filesystem::create_directories(dir.File(start)));
    dir.Write(start + "/codes.txt", rom.text);
    int deep = open(dir.File(start).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(deep, 0);
    std::string name;
    for (int i = 0; i < 16; ++i) {
      ASSERT_EQ(0, mkdirat(deep, folder.c_str(), 0755));
      int inner = openat(deep, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      close(deep);
      deep = inner;
      ASSERT_GE(deep, 0);
      name += folder + "/";
    }
    ASSERT_EQ(0, symlinkat("real.bin", deep, "link.bin"));
    ASSERT_GT(dir.path().size() + start.size() + name.size(), size_t{PATH_MAX});
    name += "link.bin";
    ASSERT_LT(name.size(), size_t{PATH_MAX});

    RunOptions options;
    options.folder = dir.File(start);
    RunResult run = RunProgram(TALLIX2_BIN, {"codes.txt", name, rom.type}, options);
    EXPECT_EQ("", run.err);
    EXPECT_EQ(0, run.status) << run.out;
    struct stat info;
    EXPECT_EQ(0, fstatat(deep, "link.bin", &info, AT_SYMLINK_NOFOLLOW));
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    std::string bytes(rom.bin.size() + 1, '?');
    int real = openat(deep, "real.bin", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(real, 0);
    bytes.resize(static_cast<size_t>(std::max<ssize_t>(0, read(real, &bytes[0], bytes.size()))));
    close(real);
    close(deep);
    EXPECT_EQ(rom.bin, bytes);
    // The folders are too deep for the test folder's own removal.
    RunOptions here;
    here.folder = dir.path();
    EXPECT_EQ(0, RunProgram("/bin/rm", {"-rf", folder}, here).status);
  }
}

// The temporary file beside a destination of 240 to 255 bytes still has a
// name that the file system takes.
TEST(Tallix2Files, TakesDestinationNamesOfUpTo255Bytes) {
  for (const Rom& rom : kRoms) {
    for (size_t length : {240, 251, 255}) {
      SCOPED_TRACE(std::string(rom.type) + " " + std::to_string(length));
      TempDir dir;
      dir.Write("codes.txt", rom.text);
      const std::string bin = std::string(length - 4, 'b') + ".bin";
      const std::string txt = std::string(length - 4, 't') + ".txt";
      for (int run_number = 0; run_number < 2; ++run_number) {  // new, then replaced
        RunResult run = RunTallix2(dir, {"codes.txt", bin, rom.type}, "y");
        EXPECT_EQ(0, run.status) << run.out;
        EXPECT_EQ(rom.bin, dir.Read(bin));
        run = RunTallix2(dir, {bin, txt, rom.type}, "y");
        EXPECT_EQ(0, run.status) << run.out;
        EXPECT_EQ(0u, dir.Read(txt).find("\"Quiz Rally\"\r\n"));
      }
      EXPECT_EQ("", Leftovers(dir, {"codes.txt", bin.c_str(), txt.c_str()}));
    }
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
    // clang-format off
    const Case cases[] = {
        {"hard link as the destination", "codes.txt", "same.bin", link, "codes.txt", "same.bin"},
        {"symbolic link to the source", "codes.txt", "same.bin", symlink, "codes.txt", "same.bin"},
        {"source a symbolic link to the destination", "link.txt", "codes.bin", symlink,
         "codes.bin", "link.txt"},
        {"binary hard-linked as the text", "codes.bin", "same.txt", link, "codes.bin", "same.txt"},
    };
    // clang-format on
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

TEST(Tallix2Files, ADestinationPipeThatNobodyReadsIsRefusedAtOnce) {
  SKIP_UNDER_WINE("named pipes");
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
  }
}

// Waits until the started program waits in its open of a named pipe for
// the pipe's writer, ten seconds at most; false when it never did. The
// kernel names the wait (wchan); where it hides the name, the system call
// that the program is in says it.
bool WaitsForAWriter(const StartedProgram& program) {
  const std::string proc = "/proc/" + std::to_string(program.pid());
  for (int i = 0; i < 10000; ++i) {
    const std::string wchan = ReadFile(proc + "/wchan");
    if (wchan == "wait_for_partner") return true;
    if (wchan == "0" || wchan == kMissing) {
      const std::string call = ReadFile(proc + "/syscall");
      if (call.rfind(std::to_string(SYS_openat) + " ", 0) == 0) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Opens the writing end of the named pipe `path` late, once `tallix2`
// waits for a writer; -1 when it never did.
int LateWriter(const StartedProgram& tallix2, const std::string& path) {
  if (!WaitsForAWriter(tallix2)) return -1;
  const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Waits until the reader of the pipe that `writer` writes has read all of
// it, ten seconds at most.
void WaitUntilRead(int writer) {
  int unread = 1;
  for (int i = 0; i < 10000 && ioctl(writer, FIONREAD, &unread) == 0 && unread > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(0, unread) << "tallix2 did not read the first piece";
}

// A source pipe is read as cat reads one: the open waits for the program
// that writes it, however late it comes, and the whole stream is read,
// whatever pieces it comes in.
TEST(Tallix2Files, ASourcePipeWaitsForItsWriterAndIsReadWhole) {
  SKIP_UNDER_WINE("named pipes");
  for (const Rom& rom : kRoms) {
    struct Case {
      const char* from;
      const char* to;
      std::string source;
      std::string result;
    };
    const Case cases[] = {
        {"pipe.txt", "codes.bin", rom.text, rom.bin},
        {"pipe.bin", "codes.txt", rom.bin,
         "\"Quiz Rally\"\r\n\"Max Coins\"\r\n80012345 FFFF\r\n.end\r\n\r\n"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(rom.type) + " " + c.from);
      TempDir dir;
      ASSERT_EQ(0, mkfifo(dir.File(c.from).c_str(), 0600));
      dir.Write(c.to, "old bytes");
      StartedProgram tallix2 = Start(dir, c.from, c.to, rom.type);
      const int writer = LateWriter(tallix2, dir.File(c.from));
      EXPECT_GE(writer, 0) << "tallix2 did not wait for the pipe's writer";
      const size_t half = c.source.size() / 2;
      EXPECT_EQ(static_cast<ssize_t>(half), write(writer, c.source.data(), half));
      if (writer >= 0) WaitUntilRead(writer);
      EXPECT_EQ(static_cast<ssize_t>(c.source.size() - half),
                write(writer, c.source.data() + half, c.source.size() - half));
      if (writer >= 0) close(writer);
      EXPECT_EQ(0, Finish(tallix2));
      EXPECT_EQ(c.result, dir.Read(c.to));
    }
  }
}

// Control+C while the open waits for a writer ends the program, and the
// destination keeps its bytes.
TEST(Tallix2Files, ControlCEndsTheWaitForASourcePipesWriter) {
  SKIP_UNDER_WINE("signals and named pipes");
  for (const Rom& rom : kRoms) {
    for (const char* from : {"pipe.txt", "pipe.bin"}) {
      SCOPED_TRACE(std::string(rom.type) + " " + from);
      TempDir dir;
      ASSERT_EQ(0, mkfifo(dir.File(from).c_str(), 0600));
      const char* to = from[5] == 't' ? "codes.bin" : "codes.txt";
      dir.Write(to, "old bytes");
      StartedProgram tallix2 = Start(dir, from, to, rom.type);
      EXPECT_TRUE(WaitsForAWriter(tallix2));
      tallix2.Signal(SIGINT);
      EXPECT_EQ(128 + SIGINT, Finish(tallix2));
      EXPECT_EQ("old bytes", dir.Read(to));
      EXPECT_EQ("", Leftovers(dir, {from, to}));
    }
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
    EXPECT_NE(std::string::npos, run.out.find("Syntax Error:  Fatal Error!!\n  Line 12001 "))
        << run.out;
    EXPECT_EQ("", pipe.Unread());
  }
}

// Control+C in the middle of a compile: the source is a pipe that has given
// only half of the list, so the program is still reading when it is hit.
TEST(Tallix2Files, ControlCLeavesNoTemporaryFileAndTheOldDestination) {
  SKIP_UNDER_WINE("SIGTERM and SIGHUP (windows_cli_test has Control+C)");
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

// Started with a hang-up ignored, as under nohup, the program goes on when
// the terminal goes, also while a temporary file waits to be put in place.
TEST(Tallix2Files, AnIgnoredHangUpStaysIgnored) {
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    TempDir dir;
    dir.Write("codes.bin", "old bytes");
    FedPipe source(dir, "pipe.txt");
    RunOptions options;
    options.folder = dir.path();
    options.input = "y";
    options.ignored = {SIGHUP};
    options.deadline = std::chrono::seconds(10);
    StartedProgram tallix2(TALLIX2_BIN, {"pipe.txt", "codes.bin", rom.type}, options);
    EXPECT_TRUE(source.Write(rom.text.substr(0, 3)));
    for (int i = 0; i < 500 && Leftovers(dir, {"codes.bin", "pipe.txt"}).empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE("", Leftovers(dir, {"codes.bin", "pipe.txt"}));
    // No wait is needed: an ignored signal is dropped when it is sent, a
    // fatal one ends the program then, and a handler runs as soon as the
    // program wakes, before it reads the rest.
    tallix2.Signal(SIGHUP);
    EXPECT_TRUE(source.Write(rom.text.substr(3)));
    source.Close();
    EXPECT_EQ(0, Finish(tallix2));
    EXPECT_EQ(rom.bin, dir.Read("codes.bin"));
    EXPECT_EQ("", Leftovers(dir, {"codes.bin", "pipe.txt"}));
  }
}

// A write past the limit of a file's size (ulimit -f) is a failed write:
// reported, status 1, the old destination kept and no temporary file left.
TEST(Tallix2Files, AWritePastTheFileSizeLimitFails) {
  SKIP_UNDER_WINE("a file size limit and its signal");
  for (const Rom& rom : kRoms) {
    for (bool compile : {true, false}) {
      const char* from = compile ? "codes.txt" : "codes.bin";
      const char* to = compile ? "old.bin" : "old.txt";
      SCOPED_TRACE(std::string(rom.type) + " " + from);
      TempDir dir;
      dir.Write("codes.txt", rom.text);
      dir.Write("codes.bin", rom.bin);
      dir.Write(to, "old bytes");
      RunOptions options;
      options.folder = dir.path();
      options.input = "y";
      options.limits = {{RLIMIT_FSIZE, 10}};
      RunResult run = RunProgram(TALLIX2_BIN, {from, to, rom.type}, options);
      EXPECT_EQ("", run.err);
      EXPECT_EQ(kBanner + kPrompt + Opening(from, to) + "Error: Cannot Write To " + to + "!!\n",
                run.out);
      EXPECT_EQ(1, run.status);
      EXPECT_EQ("old bytes", dir.Read(to));
      EXPECT_EQ("", Leftovers(dir, {"codes.txt", "codes.bin", to}));
    }
  }
}

// A destination pipe whose reader leaves before the list is written is a
// destination that cannot take it: reported, status 1.
TEST(Tallix2Files, ADestinationPipeWhoseReaderLeftCannotBeWritten) {
  SKIP_UNDER_WINE("named pipes");
  for (const Rom& rom : kRoms) {
    SCOPED_TRACE(rom.type);
    TempDir dir;
    ASSERT_EQ(0, mkfifo(dir.File("pipe.txt").c_str(), 0600));
    int reader = open(dir.File("pipe.txt").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    FedPipe source(dir, "codes.bin");
    StartedProgram tallix2 = Start(dir, "codes.bin", "pipe.txt", rom.type);
    // The read meets the end of the pipe until the program has opened it.
    char byte;
    for (int i = 0; i < 500 && read(reader, &byte, 1) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    close(reader);
    EXPECT_TRUE(source.Write(rom.bin));
    source.Close();
    const RunResult run = tallix2.Finish();
    EXPECT_EQ(kBanner + kPrompt + Opening("codes.bin", "pipe.txt") +
                  "Error: Cannot Write To pipe.txt!!\n",
              run.out);
    EXPECT_EQ(1, run.status);
  }
}

// An export goes on to its last file when its console has gone (piped into
// a program that has ended): the status tells that every file was written.
TEST(Tallix2Files, AConsoleThatHasGoneDoesNotStopAnExport) {
  TempDir dir;
  std::string list;
  for (int g = 0; g < 300; ++g) {
    list += "\"Game " + std::to_string(g) + "\"\r\n\"Go\"\r\n80012345 0001\r\n.end\r\n";
  }
  dir.Write("list.txt", list);
  RunOptions options;
  options.folder = dir.path();
  options.output_gone = true;
  RunResult run = RunProgram(TALLIX2_BIN, {"list.txt", "out/", "2"}, options);
  EXPECT_EQ("", run.err);
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(300u, static_cast<size_t>(
                      std::distance(std::filesystem::directory_iterator(dir.File("out")), {})));
  EXPECT_EQ(
      "cheats = 1\n\ncheat0_desc = \"Go\"\ncheat0_code = \"80012345+0001\"\n"
      "cheat0_enable = true\n",
      dir.Read("out/Game 299.cht"));
}

// A binary that holds more than one whole list, or is cut inside the ROM
// type 1 end marker, is damaged like one cut inside a record: the text read
// whole, the byte, status 1. A list of the other ROM type is named so.
TEST(Tallix2Files, ABinaryThatIsNotOneWholeListIsReportedAtItsByte) {
  const std::string text = "\"Quiz Rally\"\r\n\"Max Coins\"\r\n80012345 FFFF\r\n.end\r\n\r\n";
  const std::string& bin2 = kRoms[0].bin;
  const std::string& bin1 = kRoms[1].bin;
  struct Case {
    const char* name;
    const char* type;
    std::string bin;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"more games than the header counts", "2", bin2 + "Moon Base\0\0"s, text,
       "Error: More Games Than The Header Counts At Byte 33!!\n"},
      {"bytes after the last game", "2", bin2 + "\xEE\xEE", text,
       "Error: Bytes After The Last Game At Byte 33!!\n"},
      {"bytes after the end marker", "1", bin1 + "x", text,
       "Error: Bytes After The End Marker At Byte " + std::to_string(bin1.size()) + "!!\n"},
      {"cut inside the end marker", "1", bin1.substr(0, bin1.size() - 5), text,
       "Error: File Ends Inside The End Marker At Byte " + std::to_string(bin1.size() - 14) +
           "!!\n"},
      {"a ROM type 1 list as ROM type 2", "2", bin1,
       "\"New Game ---\"\r\n\"0Quiz Rally\" .off\r\n304D6178 2043\r\n6F696E73 0031\r\n"
       "31452301 80FF\r\nFF0000FF FFFF\r\nFFFFFFFF FFFF\r\n",
       "Error: File Ends Inside A Code Line At Byte 61!!\nThis Looks Like A ROM Type 1 List\n"},
      {"a ROM type 2 list as ROM type 1", "1", bin2, "\" Coins\"\r\n\"MASTER CODE\"\r\n",
       "Error: File Ends Inside A Code Line At Byte 28!!\nThis Looks Like A ROM Type 2 List\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.Write("codes.bin", c.bin);
    RunResult run = RunTallix2(dir, std::string("codes.bin codes.txt ") + c.type);
    EXPECT_EQ(kBanner + Opening("codes.bin", "codes.txt") + c.message, run.out);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(c.text, dir.Read("codes.txt"));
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
  // clang-format off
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
  // clang-format on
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
  EXPECT_EQ(
      "\"Quiz Rally\"\r\n\"Max Coins\"\r\n80012345 FFFF\r\n.end\r\n\r\n"
      "\"Moon Base\"\r\n.end\r\n\r\n",
      dir.Read("back.txt"));
}

}  // namespace
