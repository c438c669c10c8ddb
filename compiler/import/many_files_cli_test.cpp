// Runs of the built tallix2 that import many cheat files into one list, as
// a user runs them: a folder, or the files named; to text or compiled at
// once; games of several files merged, and the list fitted to the
// cartridge.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tallix2_tests/tallix2_run.h"

namespace {

// A key = value file of `count` codes "NAME K" of `lines` code lines each,
// from `address` on.
std::string KeyValueCodes(int count, int lines, unsigned address,
                          const std::string& name = "Code") {
  std::string file = "cheats = " + std::to_string(count) + "\n";
  char line[32];
  for (int k = 0; k < count; ++k) {
    std::string code;
    for (int j = 0; j < lines; ++j) {
      std::snprintf(line, sizeof line, "%s8%07X %04X", j == 0 ? "" : "+",
                    address + static_cast<unsigned>(k * 64 + 2 * j), static_cast<unsigned>(j));
      code += line;
    }
    const std::string n = std::to_string(k);
    file += "cheat" + n + "_desc = \"" + name + " " + n + "\"\ncheat" + n + "_code = \"" + code +
            "\"\n";
  }
  return file;
}

// A bracketed section "[NAME]" of `lines` code lines whose value is picked
// from `count` options.
std::string OptionsSection(const std::string& name, int count, int lines) {
  std::string section = "[" + name + "]\n";
  for (int k = 0; k < count; ++k) {
    char value[16];
    std::snprintf(value, sizeof value, "%04d", k);
    section += "Option = Pick " + std::to_string(k) + ":" + value + "\n";
  }
  for (int j = 0; j < lines; ++j) {
    char line[32];
    std::snprintf(line, sizeof line, "8%07X ????\n", 0x90000u + 2u * static_cast<unsigned>(j));
    section += line;
  }
  return section;
}

// A per-disc file's first line.
std::string DiscLine(const std::string& title, const std::string& serial) {
  return "; CHTDB: ; [ " + title + " (2001) (Made Up) {" + serial + "} <dq> ]\n";
}

// The game lines of a text list: the first quoted line of each game.
std::vector<std::string> GameLines(const std::string& text) {
  std::vector<std::string> games;
  bool next_is_game = true;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 2;
    if (line == ".end") next_is_game = true;
    if (line.empty() || line[0] != '"' || !next_is_game) continue;
    games.push_back(line.substr(1, line.rfind('"') - 1));
    next_is_game = false;
  }
  return games;
}

const std::string kKeyValueGame =
    "cheats = 2\n"
    "cheat0_desc = \"Infinite Health\"\n"
    "cheat0_code = \"80012345 FFFF\"\n"
    "cheat1_desc = \"Max Gold\"\n"
    "cheat1_code = \"80020000 0063+80020002 0001\"\n"
    "cheat1_enable = true\n";

const std::string kBracketedGame =
    "[Moon Jump]\n"
    "D00A1234 0001\n"
    "800A1236 0001\n"
    "[*Always Turbo]\n"
    "800B0000 0002\n";

const std::string kKeyValueText =
    "# Imported From Demo Quest (USA).cht\r\n"
    "# Nothing Left Out\r\n"
    "\"Demo Quest (USA)\"\r\n"
    "\"Infinite Health\"\r\n"
    "80012345 FFFF\r\n"
    "\"Max Gold\"\r\n"
    "80020000 0063\r\n"
    "80020002 0001\r\n"
    ".end\r\n"
    "\r\n";

const std::string kBracketedText =
    "# Imported From pinball.CHT\r\n"
    "# Nothing Left Out\r\n"
    "\"pinball\"\r\n"
    "\"Moon Jump\" .off\r\n"
    "D00A1234 0001\r\n"
    "800A1236 0001\r\n"
    "\"Always Turbo\"\r\n"
    "800B0000 0002\r\n"
    ".end\r\n"
    "\r\n";

// A folder of both layouts, another file and a file that is no cheat file.
void WriteGames(const TempDir& dir) {
  mkdir(dir.File("games").c_str(), 0755);
  dir.Write("games/pinball.CHT", kBracketedGame);
  dir.Write("games/Demo Quest (USA).cht", kKeyValueGame);
  dir.Write("games/notes.md", "not a cheat file\n");
  dir.Write("games/empty.cht", "");
}

TEST(ImportMany, AFolderOrTheFilesNamedBecomeOneList) {
  TempDir dir;
  WriteGames(dir);
  const std::string console =
      "1 Other File Of The Folder Passed Over\n"
      "Error: games/empty.cht Is Not A Cheat File!!\n"
      "Total Codes Read: 4\n"
      "Total Codes Kept: 4\n"
      "Total Games Written: 2\n"
      "119 Of 64512 Bytes Used\n"
      "Done Importing to Text.";
  // The folder with or without its "/": its cheat files by their names in
  // any case, the other file counted.
  for (const char* folder : {"games/", "games"}) {
    SCOPED_TRACE(folder);
    RunResult run = RunTallix2(dir, std::string(folder) + " list.txt 2 /Y");
    EXPECT_EQ(0, run.status) << run.out;
    EXPECT_EQ(kBanner + Opening("games/", "list.txt") + console, run.out);
    EXPECT_EQ(kKeyValueText + kBracketedText, dir.Read("list.txt"));
  }
  // Files named: in their order.
  RunResult named = RunTallix2(dir, "games/pinball.CHT 'games/Demo Quest (USA).cht' list.txt 2 /Y");
  EXPECT_EQ(0, named.status) << named.out;
  EXPECT_EQ(kBanner + Opening("games/pinball.CHT And 1 More", "list.txt") +
                "Total Codes Read: 4\nTotal Codes Kept: 4\nTotal Games Written: 2\n"
                "119 Of 64512 Bytes Used\nDone Importing to Text.",
            named.out);
  EXPECT_EQ(kBracketedText + kKeyValueText, dir.Read("list.txt"));
}

// Imported and compiled in one run: the same bytes as the text's compile,
// with /CASE too; /CHECK writes nothing.
// Of a folder's entries, a folder whose name ends in ".cht" is passed over,
// and so is a link to one; a link to a cheat file is read as the file.
TEST(ImportMany, AFolderPassesOverFoldersAndLinksToThem) {
  TempDir dir;
  ASSERT_EQ(0, mkdir(dir.File("games").c_str(), 0755));
  ASSERT_EQ(0, mkdir(dir.File("games/old.cht").c_str(), 0755));
  dir.Write("games/alpha.cht", kKeyValueGame);
  ASSERT_EQ(0, symlink("old.cht", dir.File("games/folder.cht").c_str()));
  ASSERT_EQ(0, symlink("alpha.cht", dir.File("games/beta.cht").c_str()));
  RunResult run = RunTallix2(dir, "games/ list.txt 2");
  ASSERT_EQ(0, run.status) << run.out;
  EXPECT_NE(std::string::npos, run.out.find("2 Other Files Of The Folder Passed Over\n"))
      << run.out;
  EXPECT_EQ((std::vector<std::string>{"alpha", "beta"}), GameLines(dir.Read("list.txt")));
}

TEST(ImportMany, CompilesWhatItImportsInTheSameRun) {
  for (int RomType : {1, 2}) {
    for (const char* with_case : {"", " /CASE"}) {
      SCOPED_TRACE(std::to_string(RomType) + with_case);
      TempDir dir;
      WriteGames(dir);
      const std::string rom = " " + std::to_string(RomType) + with_case;
      ASSERT_EQ(0, RunTallix2(dir, "games/ list.txt" + rom).status);
      RunResult compile = RunTallix2(dir, "list.txt text.bin" + rom);
      ASSERT_EQ(0, compile.status) << compile.out;
      RunResult run = RunTallix2(dir, "games list.bin" + rom);
      EXPECT_EQ(0, run.status) << run.out;
      EXPECT_EQ(dir.Read("text.bin"), dir.Read("list.bin"));
      // The import's counts, the room used, then the compile's own closing
      // lines.
      std::string closing = compile.out.substr(compile.out.find("Please Wait...\n") + 15);
      const size_t named = closing.find("text.bin");
      if (named != std::string::npos) closing.replace(named, 8, "list.bin");
      const size_t used = run.out.find(" Bytes Used\n");
      ASSERT_NE(std::string::npos, used) << run.out;
      EXPECT_EQ(closing, run.out.substr(used + 12));
      EXPECT_NE(std::string::npos, run.out.find("Total Games Written: 2\n")) << run.out;

      RunResult check = RunTallix2(dir, "games/ checked.bin" + rom + " /CHECK");
      EXPECT_EQ(0, check.status) << check.out;
      EXPECT_NE(std::string::npos, check.out.find("Games To Write: 2\n")) << check.out;
      EXPECT_NE(std::string::npos, check.out.find("Done Checking.")) << check.out;
      EXPECT_FALSE(dir.Exists("checked.bin"));
      // It tells the room that the compile takes, as the run does.
      const size_t line = run.out.rfind('\n', used) + 1;
      const std::string room = run.out.substr(line, used + 12 - line);
      EXPECT_NE(std::string::npos, check.out.find(room)) << room << check.out;
    }
  }
}

TEST(ImportMany, NamesTheFilesThatGiveNothingAndGoesOn) {
  TempDir dir;
  dir.Write("good.cht", kKeyValueGame);
  dir.Write("search.cht", "cheats = 1\ncheat0_desc = \"Search\"\n");
  RunResult run = RunTallix2(dir, "missing.cht search.cht good.cht list.txt 2");
  EXPECT_EQ(0, run.status) << run.out;
  EXPECT_EQ(kBanner + Opening("missing.cht And 2 More", "list.txt") +
                "Error: Cannot Read missing.cht!!\n"
                "Left Out \"Search\": No Code\n"
                "Error: search.cht Holds No Code That Can Be Kept!!\n"
                "Total Codes Read: 3\nTotal Codes Kept: 2\nTotal Games Written: 1\n"
                "55 Of 64512 Bytes Used\nDone Importing to Text.",
            run.out);
  // A check names the codes left out of the files that give some after
  // what the files gave.
  dir.Write("other.cht",
            "cheats = 2\ncheat0_desc = \"Lives\"\ncheat0_code = \"80030000 0009\"\n"
            "cheat1_desc = \"Broken\"\ncheat1_code = \"8001\"\n");
  RunResult check = RunTallix2(dir, "missing.cht search.cht good.cht other.cht list.txt 2 /CHECK");
  EXPECT_EQ(0, check.status) << check.out;
  EXPECT_EQ(
      std::string(kBanner) +
          "100% Working - No Known Bugs\n\nChecking missing.cht And 3 More ... Please Wait...\n"
          "Error: Cannot Read missing.cht!!\n"
          "Left Out \"Search\": No Code\n"
          "Error: search.cht Holds No Code That Can Be Kept!!\n"
          "Total Codes Read: 5\n"
          "Left Out \"Broken\": Not 8+4 Hex Digits (8001)\n"
          "Codes To Keep: 3\nGames To Write: 2\n"
          "75 Of 64512 Bytes Used\nDone Checking.",
      check.out);
  // No file gives a code: status 1, nothing written.
  RunResult none = RunTallix2(dir, "missing.cht search.cht none.bin 2");
  EXPECT_EQ(1, none.status) << none.out;
  EXPECT_NE(std::string::npos, none.out.find("Error: No File Gave A Code That Can Be Kept!!\n"))
      << none.out;
  EXPECT_FALSE(dir.Exists("none.bin"));
}

// A destination that is one of the cheat files read, by a link, is refused
// before anything is asked or written: that file was once written over with
// the list, and the run said "Done".
TEST(ImportMany, RefusesADestinationThatIsOneOfTheFilesRead) {
  SKIP_UNDER_WINE("symbolic links");
  for (const char* destination : {"games/list.txt", "list.bin"}) {
    SCOPED_TRACE(destination);
    TempDir dir;
    ASSERT_EQ(0, mkdir(dir.File("games").c_str(), 0755));
    dir.Write("games/good.cht", kKeyValueGame);
    dir.Write("games/other.cht", kKeyValueGame);
    ASSERT_EQ(0, symlink(dir.File("games/other.cht").c_str(), dir.File(destination).c_str()));
    for (const char* sources : {"games/", "games", "games/good.cht games/other.cht"}) {
      SCOPED_TRACE(sources);
      RunResult run = RunTallix2(dir, std::string(sources) + " " + destination + " 2", "y");
      EXPECT_EQ(std::string(kBanner) + "Source And Destination Are The Same File...ABORTING!!\n",
                run.out);
      EXPECT_EQ(1, run.status);
      EXPECT_EQ(kKeyValueGame, dir.Read("games/other.cht"));
    }
  }
}

struct ListCase {
  const char* name;
  int rom_type;
  std::vector<std::pair<std::string, std::string>> files;  // name, bytes; in this order
  std::vector<std::string> games;                          // the game lines written
  std::vector<std::string> in_text;                        // lines the text holds
  std::vector<std::string> on_console;                     // lines the console holds
};

// A game of about `percent` of the ROM type's room, in codes of ten lines
// for ROM type 1 (about 100 bytes each) and eighty for ROM type 2 (about
// 500), fewer than a game holds.
std::string Sized(int RomType, int percent, unsigned address, const std::string& name = "Code") {
  const int per_code = RomType == 1 ? 100 : 500;
  const int limit = RomType == 1 ? 16384 : 64512;
  return KeyValueCodes(limit * percent / 100 / per_code, RomType == 1 ? 10 : 80, address, name);
}

std::vector<ListCase> ListCases() {
  const std::string disc1 = DiscLine("Demo Quest (Disc 1)", "SLUS-01234") +
                            "[Inf Health]\n80012345 FFFF\n[Max Gold]\n80020000 0063\n";
  const std::string disc2 = DiscLine("Demo Quest (Disc 2)", "SLUS-01235") +
                            "[Inf Health]\n80012345 0FFF\n[Infinite Energy]\n80020000 0063\n";
  const std::string usa =
      "cheats = 1\ncheat0_desc = \"Inf Health\"\ncheat0_code = \"80012345 FFFF\"\n";
  const std::string europe =
      "cheats = 1\ncheat0_desc = \"Inf Health\"\ncheat0_code = \"80012399 FFFF\"\n";
  const std::string master1 =
      "cheats = 2\ncheat0_desc = \"Master Code\"\ncheat0_code = \"D0010000 1111\"\n"
      "cheat1_desc = \"Inf Health\"\ncheat1_code = \"80012345 FFFF\"\n";
  const std::string master2 =
      "cheats = 2\ncheat0_desc = \"Master Code\"\ncheat0_code = \"D0010000 2222\"\n"
      "cheat1_desc = \"Lives\"\ncheat1_code = \"80012000 0009\"\n";
  // clang-format off
  std::vector<ListCase> cases = {
      {"two discs are one game, a code of one name told apart by its disc",
       2,
       {{"dq1.cht", disc1}, {"dq2.cht", disc2}},
       {"Demo Quest"},
       {"# Discs SLUS-01234, SLUS-01235", "\"Inf Health (Disc 2)\" .off",
        "# Same As \"Max Gold\": \"Infinite Energy\" (dq2.cht)"},
       {}},
      {"two regions are two games, named by their region",
       2,
       {{"Demo Quest (USA).cht", usa}, {"Demo Quest (Europe).cht", europe}},
       {"Demo Quest (U)", "Demo Quest (E)"},
       {},
       {}},
      {"a region and none are one game",
       2,
       {{"Demo Quest (USA, Europe).cht", usa}, {"demo quest.cht", europe}},
       {"Demo Quest (USA, Europe)"},
       {"# Imported From demo quest.cht", "80012399 FFFF"},
       {}},
      {"two layouts of one game, the region from the serial",
       2,
       {{"Demo Quest (USA).cht", usa}, {"Demo Quest (Europe).cht", europe}, {"dq1.cht", disc1}},
       {"Demo Quest (U)", "Demo Quest (E)"},
       {"# Imported From dq1.cht", "# Disc SLUS-01234",
        "# Same As \"Inf Health\": \"Inf Health\" (dq1.cht)", "\"Max Gold\" .off"},
       {}},
      {"ROM type 1 keeps the first file's master code",
       1,
       {{"Quest.cht", master1}, {"quest!.cht", master2}},
       {"Quest"},
       {"D0010000 1111", "\"Lives\"", "# Left Out \"Master Code\": Not The Master Code Of The Game's First File"},
       {}},
  };
  // clang-format on
  for (int RomType : {1, 2}) {
    const std::string over = RomType == 1 ? "16384" : "64512";
    cases.push_back(
        {"a list that fits",
         RomType,
         {{"alpha.cht", Sized(RomType, 40, 0x10000)}, {"beta.cht", Sized(RomType, 40, 0x90000)}},
         {"alpha", "beta"},
         {"# Nothing Left Out"},
         {}});
    cases.push_back({"options out from the end",
                     RomType,
                     {{"alpha.cht", Sized(RomType, 60, 0x10000)},
                      {"beta.cht", "[Plain]\n80050000 0001\n" +
                                       OptionsSection("Level", RomType == 1 ? 100 : 250,
                                                      RomType == 1 ? 8 : 16)}},
                     {"alpha", "beta"},
                     {"\"Level (Pick 0)\" .off", "\"Plain\" .off"},
                     {"\" Of \"beta\": Over The " + over + " Byte Limit ("}});
    // More options than a list holds lines: the last ones, of the game's
    // second file, are named as over the limit without being read. The
    // options kept fill games of the most codes that a game holds.
    const int options = RomType == 1 ? 2500 : 11000;
    std::vector<std::string> parts;
    const int count = RomType == 1 ? 3 : 11;
    for (int k = 1; k <= count; ++k) {
      parts.push_back("delta " + std::to_string(k) + "/" + std::to_string(count));
    }
    cases.push_back({"options beyond what a list holds, in a later file of the game",
                     RomType,
                     {{"delta.cht", "[Plain]\n80050000 0001\n"},
                      {"Delta!.cht", OptionsSection("Level", options, 1)}},
                     parts,
                     {"# Left Out \"Level (Pick " + std::to_string(options - 1) + ")\": Over The " +
                      over + " Byte Limit\r\n"},
                     {}});
    // A file whose every code is an option over the limit holds codes that
    // stay out for room: its game is named as left out, as its options are.
    cases.push_back(
        {"a game of nothing but options over the limit",
         RomType,
         {{"delta.cht", "[Plain]\n80050000 0001\n" + OptionsSection("Level", options, 1)},
          {"epsilon.cht", OptionsSection("Speed", 3, 1)}},
         parts,
         {"# Left Out \"epsilon\" (epsilon.cht): Over The " + over + " Byte Limit\r\n"},
         {"Left Out \"epsilon\" (epsilon.cht): Over The " + over + " Byte Limit\n"}});
    cases.push_back({"games out from the end",
                     RomType,
                     {{"alpha.cht", Sized(RomType, 60, 0x10000)},
                      {"beta.cht", Sized(RomType, 30, 0x90000)},
                      {"gamma.cht", Sized(RomType, 30, 0x50000, "Other")}},
                     {"alpha", "beta"},
                     {"# Left Out \"gamma\" (gamma.cht): "},
                     {"Left Out \"gamma\" (gamma.cht): "}});
    cases.push_back(
        {"a first game too large loses its last codes",
         RomType,
         {{"alpha.cht", Sized(RomType, 120, 0x10000)}, {"beta.cht", Sized(RomType, 10, 0x90000)}},
         {"alpha"},
         {},
         {"Left Out \"beta\" (beta.cht): ", "\" Of \"alpha\": Over The " + over}});
  }
  return cases;
}

TEST(ImportMany, MergesTheFilesOfOneGameAndFitsTheList) {
  for (const ListCase& c : ListCases()) {
    SCOPED_TRACE(std::string(c.name) + ", ROM type " + std::to_string(c.rom_type));
    TempDir dir;
    std::string args;
    for (const auto& file : c.files) {
      dir.Write(file.first, file.second);
      args += "'" + file.first + "' ";
    }
    const std::string rom = std::to_string(c.rom_type);
    RunResult run = RunTallix2(dir, args + "list.txt " + rom);
    ASSERT_EQ(0, run.status) << run.out;
    // Every file of these gives a code, to keep or to leave out for room.
    EXPECT_EQ(std::string::npos, run.out.find("Holds No Code")) << run.out;
    const std::string text = dir.Read("list.txt");
    EXPECT_EQ(c.games, GameLines(text)) << text;
    for (const std::string& line : c.in_text) {
      EXPECT_NE(std::string::npos, text.find(line)) << line << "\n" << text;
    }
    for (const std::string& line : c.on_console) {
      EXPECT_NE(std::string::npos, run.out.find(line)) << line << "\n" << run.out;
    }
    // The list compiles, within the limit, to the room the import named.
    RunResult check = RunTallix2(dir, "list.txt list.bin " + rom + " /CHECK /CASE");
    EXPECT_EQ(0, check.status) << check.out;
    const size_t used = check.out.find(" Bytes Used\n");
    ASSERT_NE(std::string::npos, used);
    const std::string room =
        check.out.substr(check.out.rfind('\n', used) + 1, used - check.out.rfind('\n', used) - 1);
    EXPECT_NE(std::string::npos, run.out.find("\n" + room + " Bytes Used\n")) << room << "\n"
                                                                              << run.out;
  }
}

// Which options are over the limit unread goes by the games' order, not
// the files': a game whose files are apart among the others' gives the list
// that its files named first give.
TEST(ImportMany, TheFilesOfOneGameApartGiveTheListOfTheGamesOrder) {
  for (int RomType : {1, 2}) {
    SCOPED_TRACE(RomType);
    // Each file's options hold more than half of what a list holds.
    const int options = RomType == 1 ? 1500 : 6000;
    TempDir dir;
    mkdir(dir.File("games").c_str(), 0755);
    dir.Write("games/alpha.cht", "[Plain]\n80050000 0001\n" + OptionsSection("Level", options, 1));
    dir.Write("games/beta.cht", OptionsSection("Speed", options, 1));
    dir.Write("games/gamma.cht",
              DiscLine("Alpha", "SLUS-01234") + OptionsSection("Jump", options, 1));
    const std::string rom = " " + std::to_string(RomType);
    RunResult folder =
        RunTallix2(dir, "games/alpha.cht games/beta.cht games/gamma.cht a.txt" + rom);
    RunResult by_game =
        RunTallix2(dir, "games/alpha.cht games/gamma.cht games/beta.cht b.txt" + rom);
    ASSERT_EQ(0, folder.status) << folder.out;
    EXPECT_NE(std::string::npos, folder.out.find("Left Out \"beta\" (beta.cht): ")) << folder.out;
    EXPECT_EQ(dir.Read("b.txt"), dir.Read("a.txt"));
    const auto without_destination = [](std::string out, const std::string& name) {
      return out.replace(out.find(name), name.size(), "");
    };
    EXPECT_EQ(without_destination(by_game.out, "b.txt"), without_destination(folder.out, "a.txt"));
  }
}

// A game is guessed to stay out for room, whole, when the codes before it
// look well over the limit by their lines and descriptions; descriptions
// cut far shorter than a line take much less, and the game that fits after
// all is written whole, what it leaves out named.
TEST(ImportMany, AGameGuessedToStayOutThatFitsIsWrittenWhole) {
  TempDir dir;
  dir.Write("alpha.cht", KeyValueCodes(2500, 1, 0x10000, "Go " + std::string(40, 'x')));
  dir.Write("beta.cht",
            "cheats = 2\ncheat0_desc = \"Moon Jump\"\ncheat0_code = \"80030000 0001\"\n"
            "cheat1_desc = \"Search\"\ncheat1_code = \"\"\n");
  RunResult run = RunTallix2(dir, "alpha.cht beta.cht list.txt 2");
  ASSERT_EQ(0, run.status) << run.out;
  const std::string text = dir.Read("list.txt");
  EXPECT_EQ("beta", GameLines(text).back()) << text;
  EXPECT_NE(std::string::npos, text.find("# Imported From beta.cht\r\n"
                                         "# 1 Code Left Out, Named Below\r\n"
                                         "# Left Out \"Search\": No Code\r\n"))
      << text;
}

}  // namespace

namespace {

// Back the same way: an export of a text list names each game's file after
// the file it was imported from (from a binary, after the game), and the
// folder imported back compiles to the same list.
TEST(ImportMany, AnExportToAFolderComesBackAsTheSameList) {
  for (int RomType : {1, 2}) {
    SCOPED_TRACE(RomType);
    const std::string rom = " " + std::to_string(RomType);
    TempDir dir;
    WriteGames(dir);
    ASSERT_EQ(0, RunTallix2(dir, "games/ list.txt" + rom).status);
    // A game without the comment is named after itself.
    dir.Write("all.txt",
              dir.Read("list.txt") + "\"Zeta Race\"\r\n\"Fast\"\r\n80030000 0001\r\n.end\r\n");
    RunResult out = RunTallix2(dir, "all.txt out/" + rom);
    ASSERT_EQ(0, out.status) << out.out;
    EXPECT_TRUE(dir.Exists("out/Demo Quest (USA).cht"));
    EXPECT_TRUE(dir.Exists("out/pinball.cht"));
    EXPECT_TRUE(dir.Exists("out/Zeta Race.cht"));
    ASSERT_EQ(0, RunTallix2(dir, "all.txt all.bin" + rom).status);
    ASSERT_EQ(0, RunTallix2(dir, "all.bin bin/" + rom).status);
    EXPECT_TRUE(dir.Exists("bin/Demo Quest (USA).cht"));
    EXPECT_TRUE(dir.Exists("bin/pinball.cht"));

    ASSERT_EQ(0, RunTallix2(dir, "out back.bin" + rom).status);
    EXPECT_EQ(dir.Read("all.bin"), dir.Read("back.bin"));

    // A per-disc file's game goes back to the file it came from.
    dir.Write("dq1.cht", DiscLine("Demo Quest", "SLUS-01234") + "[Inf Health]\n80012345 FFFF\n");
    ASSERT_EQ(0, RunTallix2(dir, "dq1.cht disc.txt" + rom).status);
    ASSERT_EQ(0, RunTallix2(dir, "disc.txt disc/" + rom).status);
    EXPECT_TRUE(dir.Exists("disc/dq1.cht"));
    ASSERT_EQ(0, RunTallix2(dir, "disc.txt disc.bin" + rom).status);
    ASSERT_EQ(0, RunTallix2(dir, "disc.bin named/" + rom).status);
    EXPECT_TRUE(dir.Exists("named/Demo Quest.cht"));
  }
}

// The bytes named for each code left out for room are those it takes in a
// list: a game of one code compiled with it, less the same game without
// it. Codes of four shapes stand in turn, more of them left out than a
// game holds, the longest split in parts: each shape is named by one
// figure, and those of one part by the compile's.
TEST(ImportMany, NamesEachCodeLeftOutForRoomByTheBytesItTakes) {
  for (int RomType : {1, 2}) {
    SCOPED_TRACE(RomType);
    const std::string rom = std::to_string(RomType);
    const std::string over = RomType == 1 ? "16384" : "64512";
    const struct {
      const char* name;
      int lines;
    } kShapes[] = {{"A", 1}, {"Max Gold", 3}, {"Infinite Health Now", 9}, {"Long", 260}};
    std::string file = "cheats = 640\n";
    for (int k = 0; k < 640; ++k) {
      char number[8];
      std::snprintf(number, sizeof number, "%03d", k);
      std::string code;
      for (int j = 0; j < kShapes[k % 4].lines; ++j) {
        char line[32];
        std::snprintf(line, sizeof line, "%s8%07X %04X", j == 0 ? "" : "+",
                      0x10000u + static_cast<unsigned>(k * 1024 + 2 * j), static_cast<unsigned>(j));
        code += line;
      }
      const std::string n = std::to_string(k);
      file += "cheat" + n + "_desc = \"" + kShapes[k % 4].name + " " + number + "\"\ncheat" + n +
              "_code = \"" + code + "\"\n";
    }
    TempDir dir;
    dir.Write("alpha.cht", file);
    dir.Write("beta.cht", KeyValueCodes(1, 1, 0x90000));
    const RunResult run = RunTallix2(dir, "'alpha.cht' 'beta.cht' list.txt " + rom);
    ASSERT_EQ(0, run.status) << run.out;
    // The bytes of a list compiled, descriptions as typed.
    const auto used = [&](const std::string& text) {
      dir.Write("one.txt", text);
      const RunResult check = RunTallix2(dir, "one.txt one.bin " + rom + " /CHECK /CASE");
      EXPECT_EQ(0, check.status) << check.out;
      const size_t end = check.out.find(" Bytes Used\n");
      const size_t start = check.out.rfind('\n', end) + 1;
      return std::stol(check.out.substr(start, end - start));
    };
    const std::string game = "\"G\"\r\n\"C\"\r\n80000000 0000\r\n";
    const long without = used(game + ".end\r\n");
    std::string figure[4];
    int out = 0;
    for (int k = 0; k < 640; ++k) {
      char number[8];
      std::snprintf(number, sizeof number, "%03d", k);
      const std::string name = std::string(kShapes[k % 4].name) + " " + number;
      const size_t at = run.out.find("Left Out \"" + name + "\" Of \"alpha");
      if (at == std::string::npos) continue;
      ++out;
      const size_t open = run.out.find("Byte Limit (", at) + 12;
      const std::string bytes = run.out.substr(open, run.out.find(' ', open) - open);
      if (figure[k % 4].empty()) {
        figure[k % 4] = bytes;
        if (kShapes[k % 4].lines > 100) continue;
        std::string with = game + "\"" + name + "\"\r\n";
        for (int j = 0; j < kShapes[k % 4].lines; ++j) {
          char line[32];
          std::snprintf(line, sizeof line, "8%07X %04X\r\n",
                        0x10000u + static_cast<unsigned>(k * 1024 + 2 * j),
                        static_cast<unsigned>(j));
          with += line;
        }
        EXPECT_EQ(std::to_string(used(with + ".end\r\n") - without), bytes) << name;
      }
      EXPECT_EQ(figure[k % 4], bytes) << name;
    }
    EXPECT_GT(out, 255) << run.out;
  }
}

}  // namespace
