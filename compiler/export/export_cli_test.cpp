// Runs of the built tallix2 that export code lists to cheat files, as a
// user runs them: what the console shows, the exit status and every file
// in the folder, and the way back in through the import.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tallix2_tests/tallix2_run.h"

namespace {

using namespace std::string_literals;

// Every file under `dir` with its bytes, by its path in `dir`; folders
// are named with a final "/".
std::map<std::string, std::string> Files(const TempDir& dir, const std::string& sub = "") {
  // A folder that cannot be opened gives an empty map, so a missing folder and an empty one look
  // alike when listed directly. Listed from the parent they differ, since a folder has an entry of
  // its own there.
  std::map<std::string, std::string> files;
  DIR* d = opendir((dir.path() + "/" + sub).c_str());
  if (d == nullptr) return files;
  // readdir follows no set order. The map sorts the paths, so a test can compare the result with a
  // literal.
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    // These two must go before the folder test below, or the recursion would enter the same folder
    // again without end.
    if (name == "." || name == "..") continue;
    const std::string path = sub + name;
    if (e->d_type == DT_DIR) {
      // Even an empty folder leaves this entry, so a folder that a refused run had made would fail
      // the comparison.
      files[path + "/"] = "";
      for (const auto& inner : Files(dir, path + "/")) files.insert(inner);
    } else {
      files[path] = dir.Read(path);
    }
  }
  closedir(d);
  return files;
}

// The counts cover only what was written: kList holds three games, but the one without codes is
// not counted, which gives Done(2, 4). No newline ends the text, because the program prints none
// there.
std::string Done(int games, int codes) {
  return "Total Games Exported: " + std::to_string(games) +
         "\nTotal Codes Exported: " + std::to_string(codes) + "\nDone Exporting to Cheat Files.";
}

// The output of a run after the banner and the opening lines.
std::string AfterOpening(const RunResult& run) {
  // The opening ends in this mark whether the run converts or checks. Output without it comes back
  // whole behind a prefix that no expected text has, so the comparison fails and shows what was
  // printed.
  const std::string mark = "... Please Wait...\n";
  const size_t at = run.out.find(mark);
  return at == std::string::npos ? "<no opening> " + run.out : run.out.substr(at + mark.size());
}

// Three made-up games: the first with a code that has no lines, the second
// with a name that a file name cannot hold, the third without codes. No
// word of either ROM type's table, so that both export the same files.
const char kList[] =
    "\"Star Courier\"\r\n"
    "\"Master Code\"\r\n"
    "D0012346 0001\r\n"
    "\"Big Ship\"\r\n"
    "80012345 03e7\r\n"
    "D0012346 0001\r\n"
    "80012348 0063\r\n"
    "\"Max Money\" .off\r\n"
    "30045678 00FF\r\n"
    "\"Not Done Yet\" .off\r\n"
    ".end\r\n"
    "\r\n"
    "\"Harbor: Quest?\"\r\n"
    "\"Fast Boat\"\r\n"
    "80045678 0009\r\n"
    ".end\r\n"
    "\r\n"
    "\"Bare Game\"\r\n"
    ".end\r\n";

// What the first game of kList gives for either ROM type. The value typed as 03e7 comes out as
// 03E7, the three lines of "Big Ship" are joined by "+" into one code text, and .off turns into
// enable = false. The code without lines is not counted in cheats.
const char kStarCourier[] =
    "cheats = 3\n"
    "\n"
    "cheat0_desc = \"Master Code\"\n"
    "cheat0_code = \"D0012346+0001\"\n"
    "cheat0_enable = true\n"
    "\n"
    "cheat1_desc = \"Big Ship\"\n"
    "cheat1_code = \"80012345+03E7+D0012346+0001+80012348+0063\"\n"
    "cheat1_enable = true\n"
    "\n"
    "cheat2_desc = \"Max Money\"\n"
    "cheat2_code = \"30045678+00FF\"\n"
    "cheat2_enable = false\n";

// The game's name is nowhere in the contents; it survives only in the file name, where ":" and "?"
// each become "_".
const char kHarborQuest[] =
    "cheats = 1\n"
    "\n"
    "cheat0_desc = \"Fast Boat\"\n"
    "cheat0_code = \"80045678+0009\"\n"
    "cheat0_enable = true\n";

// Printed once the whole list has been read and before any question or "Writing" line. The codes
// left out of a game are named before the game itself is judged, in list order.
const char kNotes[] =
    "Code \"Not Done Yet\" In \"Star Courier\" Has No Code Lines: Not Exported\n"
    "Game \"Bare Game\" Has No Codes: No File Written\n";

// Compiles dir's list.txt into list.bin for RomType, and expects it to.
void CompileList(const TempDir& dir, const std::string& RomType, const std::string& flags = "") {
  // The flags are appended as they are, so they must start with a blank, as in " /CASE". A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  RunResult run = RunTallix2(dir, "list.txt list.bin " + RomType + flags);
  ASSERT_EQ(0, run.status) << run.out;
}

// Neither target folder exists beforehand, so the test also covers their creation. Both sources
// must give identical files for both ROM types.
TEST(Export, FolderGetsOneFileAGameFromTextAndFromBinary) {
  for (const char* RomType : {"1", "2"}) {
    SCOPED_TRACE(RomType);
    TempDir dir;
    dir.Write("list.txt", kList);
    CompileList(dir, RomType);
    for (const char* from : {"list.txt", "list.bin"}) {
      SCOPED_TRACE(from);
      // Index 5 is the first letter of the extension: "list.txt" has "t" there and goes to text/,
      // "list.bin" has "b" and goes to bin/.
      const std::string to = from[5] == 't' ? "text/" : "bin/";
      RunResult run = RunTallix2(dir, {from, to, RomType});
      EXPECT_EQ(kBanner + Opening(from, to) + kNotes + "Writing " + to + "Star Courier.cht\n" +
                    "Writing " + to + "Harbor_ Quest_.cht\n" + Done(2, 4),
                run.out);
      EXPECT_EQ(0, run.status);
    }
    // The compiled bytes differ between ROM types, so they are taken from the folder itself; for
    // list.bin the comparison then shows only that it is there.
    const std::string list = dir.Read("list.bin");
    EXPECT_EQ((std::map<std::string, std::string>{
                  {"bin/", ""},
                  {"bin/Harbor_ Quest_.cht", kHarborQuest},
                  {"bin/Star Courier.cht", kStarCourier},
                  {"list.bin", list},
                  {"list.txt", kList},
                  {"text/", ""},
                  {"text/Harbor_ Quest_.cht", kHarborQuest},
                  {"text/Star Courier.cht", kStarCourier},
              }),
              Files(dir));
  }
}

// A folder that is there, named without its "/" (as the shell's completion
// types it), or named as a cheat file, is the folder form: it was "Invalid
// Filenames", or a cheat file written over a folder. A name that is no
// folder is what it was.
TEST(Export, AFolderThatIsThereNeedsNoSlash) {
  for (const char* to : {"emu", "emu.cht"}) {
    SCOPED_TRACE(to);
    TempDir dir;
    dir.Write("list.txt", kList);
    ASSERT_EQ(0, mkdir(dir.File(to).c_str(), 0755));
    RunResult run = RunTallix2(dir, {"list.txt", to, "2"});
    const std::string folder = to + "/"s;
    EXPECT_EQ(kBanner + Opening("list.txt", folder) + kNotes + "Writing " + folder +
                  "Star Courier.cht\n" + "Writing " + folder + "Harbor_ Quest_.cht\n" + Done(2, 4),
              run.out);
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(kStarCourier, dir.Read(folder + "Star Courier.cht"));
    EXPECT_EQ(kHarborQuest, dir.Read(folder + "Harbor_ Quest_.cht"));
  }
  TempDir dir;
  dir.Write("list.txt", kList);
  dir.Write("plain", "a file");
  for (const char* to : {"plain", "missing"}) {
    SCOPED_TRACE(to);
    RunResult run = RunTallix2(dir, {"list.txt", to, "2"});
    EXPECT_EQ(0u, run.out.find(kBanner + "Invalid Filenames: Please Re-Enter With .bin & .txt\n"s))
        << run.out;
    EXPECT_EQ(1, run.status);
  }
  EXPECT_EQ("a file", dir.Read("plain"));
  EXPECT_FALSE(dir.Exists("missing"));
}

TEST(Export, OneGameToOneFileAsksBeforeReplacingIt) {
  const std::string one_game(kList, std::string(kList).find("\r\n\r\n") + 4);
  for (const char* RomType : {"1", "2"}) {
    SCOPED_TRACE(RomType);
    TempDir dir;
    dir.Write("list.txt", one_game);
    RunResult run = RunTallix2(dir, {"list.txt", "Star.CHT", RomType});
    EXPECT_EQ(kBanner + Opening("list.txt", "Star.CHT") +
                  "Code \"Not Done Yet\" In \"Star Courier\" Has No Code Lines: Not Exported\n"
                  "Writing Star.CHT\n" +
                  Done(1, 3),
              run.out);
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(kStarCourier, dir.Read("Star.CHT"));

    dir.Write("Star.CHT", "old");
    run = RunTallix2(dir, {"list.txt", "Star.CHT", RomType}, "n");
    EXPECT_EQ(std::string(kBanner) +
                  "Second Filename Exists Already, Overwrite? (y/n) \n"
                  "'y' Key Not Pressed... ABORTING!!\n",
              run.out);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("old", dir.Read("Star.CHT"));
    run = RunTallix2(dir, {"list.txt", "Star.CHT", RomType}, "y");
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(kStarCourier, dir.Read("Star.CHT"));
  }
}

// A list for ROM type 1 two bytes over its limit (its code lines start
// at positions divisible by 4, so a list's length is even).
std::string OverTheLimit() {
  // The names run from "Code 1000" to "Code 1094", all of one length, so each of the 95 codes adds
  // the same text. With 20 lines each the list has 1900 code lines, and the size reported for it
  // is 16386 against a limit of 16384.
  std::string text = "\"Big List\"\r\n";
  for (int c = 0; c < 95; ++c) {
    text += "\"Code " + std::to_string(1000 + c) + "\"\r\n";
    for (int l = 0; l < 20; ++l) text += "80010000 0001\r\n";
  }
  return text + ".end\r\n";
}

TEST(Export, RefusedListsWriteNothing) {
  const std::string one_code = "\"A\"\r\n\"B\"\r\n80010000 0001\r\n.end\r\n";
  const std::string bin = "\0\0\0\1A\0\1B\0\x81\x80\x01\x00\x00\x00"s;  // a line cut short
  const struct {
    const char* name;
    const char* source;
    std::string bytes;
    const char* args;
    const char* RomType;
    std::string out;      // after the opening lines
    const char* same_as;  // a compile or conversion to text that prints the same
  } kCases[] = {
      {"several games", "list.txt", kList, "list.txt out.cht", "2",
       "Error: list.txt Holds 3 Games: Export Them To A Folder, One File Each, As In FOLDER/!!\n",
       nullptr},
      {"syntax error", "list.txt", one_code + "\"C\"\r\n\"D\"\r\n8001000 0001\r\n.end\r\n",
       "list.txt out/", "1", ErrorReport(7, "Doesnt Have Enough Characters In Address & Value", 4),
       "list.txt x.bin"},
      {"over the limit", "list.txt", OverTheLimit(), "list.txt out/ /CASE", "1",
       "Error: File Hax Exceeded Max Size!!\n       Delete Some Codes And Try Again!\n"
       "File Generated is 16386.  Should Be Less Than 16384\n",
       "list.txt x.bin /CASE"},
      {"damaged binary", "list.bin", bin, "list.bin out/", "2",
       "Error: File Ends Inside A Code Line At Byte 10!!\n", "list.bin x.txt"},
      {"no games in a text", "list.txt", "# nothing yet\r\n", "list.txt out/", "2",
       "Error: list.txt Holds No Games!!\n", nullptr},
      {"no games in a binary", "list.bin", "\0\0\0\0"s, "list.bin one.cht", "2",
       "Error: list.bin Holds No Games!!\n", nullptr},
      {"no code with lines", "list.txt", "\"A\"\r\n\"B\" .off\r\n.end\r\n", "list.txt out/", "1",
       "Code \"B\" In \"A\" Has No Code Lines: Not Exported\n"
       "Game \"A\" Has No Codes: No File Written\n"
       "Error: list.txt Holds No Code That Can Be Exported!!\n",
       nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.Write(c.source, c.bytes);
    RunResult run = RunTallix2(dir, std::string(c.args) + " " + c.RomType);
    EXPECT_EQ(c.out, AfterOpening(run));
    EXPECT_EQ(1, run.status);
    EXPECT_EQ((std::map<std::string, std::string>{{c.source, c.bytes}}), Files(dir));
    if (c.same_as != nullptr) {
      RunResult other = RunTallix2(dir, std::string(c.same_as) + " " + c.RomType);
      EXPECT_EQ(AfterOpening(other), AfterOpening(run));
    }
  }
}

TEST(Export, OneQuestionNamesHowManyFilesWouldBeReplaced) {
  const struct {
    std::string existing;  // in out/, besides other.cht
    std::string key;
    bool replaced;
  } kCases[] = {
      {"Star Courier.cht", "y", true},
      {"Star Courier.cht", "Y", true},
      {"Star Courier.cht", "n", false},
      {"Star Courier.cht", "", false},  // the end of the input
      {"Harbor_ Quest_.cht", "\x1B", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.existing + " " + c.key);
    for (bool both : {false, true}) {
      TempDir dir;
      dir.Write("list.txt", kList);
      mkdir(dir.File("out").c_str(), 0755);
      dir.Write("out/other.cht", "other");
      dir.Write("out/" + c.existing, "old");
      if (both) {
        dir.Write("out/Star Courier.cht", "old");
        dir.Write("out/Harbor_ Quest_.cht", "old");
      }
      RunResult run = RunTallix2(dir, "list.txt out/ 2", c.key);
      const std::string question =
          std::string(both ? "2 Files Exist" : "1 File Exists") + " Already, Overwrite? (y/n) \n";
      EXPECT_EQ(kNotes + question +
                    (c.replaced ? "Writing out/Star Courier.cht\n"
                                  "Writing out/Harbor_ Quest_.cht\n" +
                                      Done(2, 4)
                                : "'y' Key Not Pressed... ABORTING!!\n"),
                AfterOpening(run));
      EXPECT_EQ(c.replaced ? 0 : 1, run.status);
      std::map<std::string, std::string> want = {{"out/", ""}, {"out/other.cht", "other"}};
      if (c.replaced) {
        want["out/Star Courier.cht"] = kStarCourier;
        want["out/Harbor_ Quest_.cht"] = kHarborQuest;
      } else {
        want["out/" + c.existing] = "old";
        if (both) want["out/Star Courier.cht"] = want["out/Harbor_ Quest_.cht"] = "old";
      }
      want["list.txt"] = kList;
      EXPECT_EQ(want, Files(dir));
    }
  }
}

// /Y answers the question for the user, and the input is left unread.
TEST(Export, YesReplacesTheFilesWithoutAsking) {
  TempDir dir;
  dir.Write("list.txt", kList);
  mkdir(dir.File("out").c_str(), 0755);
  dir.Write("out/Star Courier.cht", "old");
  RunResult run = RunTallix2(dir, "list.txt out/ 2 /Y", "n");
  EXPECT_EQ(kNotes +
                std::string("Writing out/Star Courier.cht\n"
                            "Writing out/Harbor_ Quest_.cht\n") +
                Done(2, 4),
            AfterOpening(run));
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(kStarCourier, dir.Read("out/Star Courier.cht"));
}

TEST(Export, GameNamesBecomeFileNamesToldApart) {
  const std::string text =
      "\"Quest\"\r\n\"A\"\r\n80010000 0001\r\n.end\r\n"
      "\"QUEST\"\r\n\"B\"\r\n80010000 0002\r\n.end\r\n"
      "\"Quest 2\"\r\n\"C\"\r\n80010000 0003\r\n.end\r\n"
      "\"Disc 1/2 <Left|Right>\"\r\n\"D\"\r\n80010000 0004\r\n.end\r\n"
      "\"*\"\r\n\"E\"\r\n80010000 0005\r\n.end\r\n"
      // Names Windows keeps for devices, and trailing dots and blanks, are
      // made names it can hold here too.
      "\"Aux.Pak\"\r\n\"F\"\r\n80010000 0006\r\n.end\r\n"
      "\"Quest. \"\r\n\"G\"\r\n80010000 0007\r\n.end\r\n";
  TempDir dir;
  dir.Write("list.txt", text);
  RunResult run = RunTallix2(dir, "list.txt 'my cheats/' 2");
  EXPECT_EQ(
      "Writing my cheats/Quest.cht\n"
      "Writing my cheats/QUEST 2.cht\n"
      "Writing my cheats/Quest 2 2.cht\n"
      "Writing my cheats/Disc 1_2 _Left_Right_.cht\n"
      "Writing my cheats/_.cht\n"
      "Writing my cheats/Aux_.Pak.cht\n"
      "Writing my cheats/Quest 3.cht\n" +
          Done(7, 7),
      AfterOpening(run));
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(7u, Files(dir, "my cheats/").size());
  EXPECT_NE(std::string::npos, dir.Read("my cheats/QUEST 2.cht").find("\"80010000+0002\""));
}

TEST(Export, AFileThatCannotBeWrittenStopsTheExportThere) {
  {
    SCOPED_TRACE("a folder that cannot be made");
    TempDir dir;
    dir.Write("list.txt", kList);
    // A plain file named out stands where a parent folder is needed, so out/games/ cannot be made.
    dir.Write("out", "a file");
    RunResult run = RunTallix2(dir, "list.txt out/games/ 2");
    EXPECT_EQ(kNotes + std::string("Error: Cannot Create Folder out/games/!!\n"),
              AfterOpening(run));
    EXPECT_EQ(1, run.status);
    EXPECT_EQ((std::map<std::string, std::string>{{"list.txt", kList}, {"out", "a file"}}),
              Files(dir));
  }
  {
    SCOPED_TRACE("the second file");
    TempDir dir;
    dir.Write("list.txt", kList);
    mkdir(dir.File("out").c_str(), 0755);
    // A folder that bears the second file's name counts as existing, so it is part of the
    // question, but it cannot be replaced by a file. The failure therefore comes only after the
    // first file is written.
    mkdir(dir.File("out/Harbor_ Quest_.cht").c_str(), 0755);
    RunResult run = RunTallix2(dir, "list.txt out/ 1", "y");
    EXPECT_EQ(kNotes + std::string("1 File Exists Already, Overwrite? (y/n) \n"
                                   "Writing out/Star Courier.cht\n"
                                   "Writing out/Harbor_ Quest_.cht\n"
                                   "Error: Cannot Create out/Harbor_ Quest_.cht!!\n"),
              AfterOpening(run));
    EXPECT_EQ(1, run.status);
    // The export does not undo earlier files: the first stays complete although the run returns 1.
    EXPECT_EQ(kStarCourier, dir.Read("out/Star Courier.cht"));
  }
}

// Every file of an export has the checks of a single destination: one that
// is the source, or two that are one file, are refused before anything is
// written, and no question comes.
TEST(Export, FilesThatAreTheSourceOrEachOtherAreRefused) {
  SKIP_UNDER_WINE("symbolic links");
  struct Case {
    const char* name;
    const char* from;
    std::vector<std::pair<const char*, const char*>> links;  // (link in out/, its target)
    const char* old_file;  // written in out/ before the run, unless null
    const char* message;
  };
  const Case cases[] = {
      {"a file linked to the text",
       "list.txt",
       {{"Star Courier.cht", "../list.txt"}},
       nullptr,
       "Source And out/Star Courier.cht Are The Same File...ABORTING!!\n"},
      {"a file linked to the binary",
       "list.bin",
       {{"Harbor_ Quest_.cht", "../list.bin"}},
       nullptr,
       "Source And out/Harbor_ Quest_.cht Are The Same File...ABORTING!!\n"},
      {"a dangling link to another file",
       "list.txt",
       {{"Harbor_ Quest_.cht", "Star Courier.cht"}},
       nullptr,
       "out/Star Courier.cht And out/Harbor_ Quest_.cht Are The Same File...ABORTING!!\n"},
      {"a link to another file that is there",
       "list.bin",
       {{"Star Courier.cht", "sub/../Harbor_ Quest_.cht"}},
       "Harbor_ Quest_.cht",
       "out/Star Courier.cht And out/Harbor_ Quest_.cht Are The Same File...ABORTING!!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.Write("list.txt", kList);
    CompileList(dir, "2");
    mkdir(dir.File("out").c_str(), 0755);
    mkdir(dir.File("out/sub").c_str(), 0755);
    for (const auto& link : c.links) {
      ASSERT_EQ(0, symlink(link.second, dir.File("out/"s + link.first).c_str()));
    }
    if (c.old_file != nullptr) dir.Write("out/"s + c.old_file, "old bytes");
    const auto before = Files(dir);
    RunResult run = RunTallix2(dir, {c.from, "out/", "2"}, "y");
    EXPECT_EQ(kNotes + std::string(c.message), AfterOpening(run));
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(before, Files(dir));
  }
}

// An existing folder whose path is longer than PATH_MAX takes an export, as
// it takes a compile: it is reached one folder at a time.
TEST(Export, AFolderBeyondPathMaxTakesTheExport) {
  SKIP_UNDER_WINE("a path beyond PATH_MAX, which Wine's own calls on Linux are held to");
  TempDir dir;
  dir.Write("list.txt", kList);
  const std::string step(250, 'f');
  std::string folder;
  int deep = open(dir.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  while (folder.size() <= PATH_MAX) {
    ASSERT_EQ(0, mkdirat(deep, step.c_str(), 0755));
    const int inner = openat(deep, step.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    close(deep);
    deep = inner;
    ASSERT_GE(deep, 0);
    folder += step + "/";
  }
  RunResult run = RunTallix2(dir, {"list.txt", folder, "2"});
  EXPECT_EQ(std::string(kNotes) + "Writing " + folder + "Star Courier.cht\nWriting " + folder +
                "Harbor_ Quest_.cht\n" + Done(2, 4),
            AfterOpening(run));
  EXPECT_EQ(0, run.status);
  std::string bytes(sizeof kHarborQuest, '?');
  const int file = openat(deep, "Harbor_ Quest_.cht", O_RDONLY | O_CLOEXEC);
  EXPECT_GE(file, 0);
  bytes.resize(static_cast<size_t>(std::max<ssize_t>(0, read(file, &bytes[0], bytes.size()))));
  close(file);
  close(deep);
  EXPECT_EQ(kHarborQuest, bytes);
  // The folders are too deep for the test folder's own removal.
  RunOptions here;
  here.folder = dir.path();
  EXPECT_EQ(0, RunProgram("/bin/rm", {"-rf", step}, here).status);
}

TEST(Export, CheckWritesNothing) {
  TempDir dir;
  dir.Write("list.txt", kList);
  CompileList(dir, "2");
  // Taken after the compile, so that list.bin belongs to the state that every check must preserve.
  const auto before = Files(dir);
  // A text list is checked as its compile checks it.
  RunResult text = RunTallix2(dir, "list.txt out/ 2 /CHECK");
  // The whole outputs can be compared, opening included, because a check names no destination. For
  // a text list the export hands over to the compile's check before it looks at the number of
  // games or the codes left out.
  RunResult compile = RunTallix2(dir, "list.txt x.bin 2 /CHECK");
  EXPECT_EQ(compile.out, text.out);
  EXPECT_EQ(0, text.status);
  // The flag works in lower case and ahead of the file names as well. A binary list is really
  // read, so its three games are refused for a single file even though nothing would be written.
  RunResult bin = RunTallix2(dir, "/check list.bin one.cht 2");
  EXPECT_EQ(std::string(kBanner) +
                "100% Working - No Known Bugs\n\nChecking list.bin ... Please Wait...\n"
                "Error: list.bin Holds 3 Games: Export Them To A Folder, One File Each, As In "
                "FOLDER/!!\n",
            bin.out);
  EXPECT_EQ(1, bin.status);
  // The same list passes when a folder is named, and the totals are those that an export would
  // reach.
  bin = RunTallix2(dir, "list.bin out/ 2 /CHECK");
  EXPECT_EQ(kNotes + std::string("Games To Export: 2\nCodes To Export: 4\nDone Checking."),
            AfterOpening(bin));
  EXPECT_EQ(0, bin.status);
  EXPECT_EQ(before, Files(dir));
}

}  // namespace

namespace {

// The lines of a code: `count` code lines from `first` on.
std::string CodeLines(int count, unsigned first = 0x80010000) {
  // Addresses go up by 2 and values by 37, so a lost or swapped line would change the result.
  // Three lines give 80010000 0000, 80010002 0025 and 80010004 004A. The mask keeps the value
  // within four digits.
  std::string lines;
  char line[32];
  for (int i = 0; i < count; ++i) {
    std::snprintf(line, sizeof line, "%08x %04X\r\n", first + 2 * i, (i * 37) & 0xFFFF);
    lines += line;
  }
  return lines;
}

// The blank line after .end lets games be joined by simply appending them.
std::string Game(const std::string& name, const std::string& codes) {
  return "\"" + name + "\"\r\n" + codes + ".end\r\n\r\n";
}

// The addresses start afresh in each code, so codes with the same number of lines have the same
// lines and differ in description or state.
std::string Code(const std::string& description, int lines, bool off = false) {
  return "\"" + description + "\"" + (off ? " .off" : "") + "\r\n" + CodeLines(lines);
}

// Codes 0, 3, 6 and so on are off, so a state that slips to a neighbouring code shows up in the
// final binary.
std::string ManyCodes(int count, int lines) {
  std::string codes;
  for (int c = 0; c < count; ++c) codes += Code("Code No " + std::to_string(c), lines, c % 3 == 0);
  return codes;
}

// The games have 1, 2, 3, 4 and then again 1 code lines, while the description is the same in
// each; the line count and the name tell neighbours apart.
std::string ManyGames(int count) {
  std::string text;
  for (int g = 0; g < count; ++g) {
    text += Game("Game No " + std::to_string(g), Code("Go", 1 + g % 4));
  }
  return text;
}

// The files an export wrote, in the order of its "Writing" lines.
std::vector<std::string> Written(const std::string& out, const std::string& folder) {
  // The order matters: the imports are joined in it, and a folder listing would not give the games
  // in list order. The folder is part of the mark, so the names come back without it.
  std::vector<std::string> files;
  const std::string mark = "Writing " + folder;
  for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + 1)) {
    size_t end = out.find('\n', at);
    files.push_back(out.substr(at + mark.size(), end - at - mark.size()));
  }
  return files;
}

// The way to an emulator and back: the list compiled, exported from its
// text and from its binary (the same files), each file imported in turn
// and the imports compiled one after the other give the list's own binary.
TEST(Export, ImportingTheFilesGivesTheListBack) {
  const std::string thirty = "A Game Name Thirty Chars Long!";
  const struct {
    const char* shape;
    std::string text;
    std::vector<const char*> roms;
  } kShapes[] = {
      {"one code of one line", Game("Solo Run", Code("Fly", 1)), {"1", "2"}},
      {"codes on and off, names of 30 characters",
       "# a comment\r\n" +
           Game(thirty, Code("go fast", 3) + Code("Slow Down", 1, true) +
                            Code("A Description Of 30 Chars Ok!!", 2)) +
           Game("Second Game", Code("Jump", 2, true) + Code("Stay On Top, Forever", 4)),
       {"1", "2"}},
      {"the word tokens",
       Game("Star Courier", Code("infinite lives", 1) + Code("Unlimited Energy", 1, true) +
                                Code("Player Has Key", 2) + Code("Always Activate Health", 1)),
       {"2"}},
      {"a master code",
       Game("Harbor Quest", Code("Master Code", 2) + Code("Open Doors", 1)) +
           Game("No Master", Code("Walk", 1)),
       {"1"}},
      {"the most lines a code holds",
       Game("Long Codes", Code("On", 127) + Code("Off", 128, true)),
       {"2"}},
      {"the most lines a code holds",
       Game("Long Codes", Code("On", 207) + Code("Off", 207, true)),
       {"1"}},
      {"the most codes a game holds", Game("Full Game", ManyCodes(255, 1)), {"2"}},
      {"the most codes a game holds", Game("Full Game", ManyCodes(207, 1)), {"1"}},
      {"many games", ManyGames(40), {"1", "2"}},
  };
  for (const auto& s : kShapes) {
    for (const char* RomType : s.roms) {
      for (std::string flags : {"", " /CASE"}) {
        SCOPED_TRACE(std::string(s.shape) + ", ROM type " + RomType + flags);
        TempDir dir;
        dir.Write("list.txt", s.text);
        CompileList(dir, RomType, flags);
        RunResult text = RunTallix2(dir, std::string("list.txt text/ ") + RomType + flags);
        ASSERT_EQ(0, text.status) << text.out;
        RunResult bin = RunTallix2(dir, std::string("list.bin bin/ ") + RomType);
        ASSERT_EQ(0, bin.status) << bin.out;
        const std::vector<std::string> files = Written(text.out, "text/");
        EXPECT_EQ(files, Written(bin.out, "bin/"));
        std::string joined;
        for (size_t k = 0; k < files.size(); ++k) {
          EXPECT_EQ(dir.Read("text/" + files[k]), dir.Read("bin/" + files[k]));
          const std::string imported = "import" + std::to_string(k) + ".txt";
          RunResult run = RunTallix2(dir, {"text/" + files[k], imported, RomType});
          ASSERT_EQ(0, run.status) << run.out;
          joined += dir.Read(imported);
        }
        dir.Write("joined.txt", joined);
        RunResult back = RunTallix2(dir, std::string("joined.txt back.bin ") + RomType + flags);
        ASSERT_EQ(0, back.status) << back.out;
        EXPECT_EQ(dir.Read("list.bin"), dir.Read("back.bin"));
      }
    }
  }
}

// What the way back changes beyond that, as README names it: a game name's
// blanks around it, a description's trailing blank and a tab in it, which
// comes back as a blank. Compiled as typed, the list comes back as the list
// without them.
TEST(Export, TheWayBackTrimsBlanksAndTurnsATabIntoABlank) {
  TempDir dir;
  dir.Write("list.txt", Game(" Star Courier ", Code("Max Money ", 1) + Code("Inf\tLives", 2)));
  dir.Write("plain.txt", Game("Star Courier", Code("Max Money", 1) + Code("Inf Lives", 2)));
  for (const char* list : {"list", "plain"}) {
    RunResult run = RunTallix2(dir, std::string(list) + ".txt " + list + ".bin 2 /CASE");
    ASSERT_EQ(0, run.status) << run.out;
  }
  RunResult out = RunTallix2(dir, "list.bin emu/ 2");
  // The file's name has no trailing blank: Windows could not hold one.
  ASSERT_EQ((std::vector<std::string>{" Star Courier.cht"}), Written(out.out, "emu/"));
  RunResult in = RunTallix2(dir, {"emu/ Star Courier.cht", "back.txt", "2"});
  ASSERT_EQ(0, in.status) << in.out;
  RunResult back = RunTallix2(dir, "back.txt back.bin 2 /CASE");
  ASSERT_EQ(0, back.status) << back.out;
  EXPECT_NE(dir.Read("list.bin"), dir.Read("back.bin"));
  EXPECT_EQ(dir.Read("plain.bin"), dir.Read("back.bin"));
}

}  // namespace
