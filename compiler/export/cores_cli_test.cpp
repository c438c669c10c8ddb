// Runs of the built tallix2 that export codes for the emulator cores behind
// the front ends: long codes in parts and joined again by the import, the
// cartridge's empty lines and a description's double quotes left out, the
// types that a core may not run named; and a whole export read back by the
// cores' own way of reading codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "tallix2_tests/tallix2_run.h"
#include "test_support/emulator_cores.h"

namespace {

using namespace std::string_literals;

struct Line {
  unsigned address;
  unsigned value;
};

std::string Text(const Line& line) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X %04X", line.address, line.value);
  return text;
}

std::string Text(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) text += (text.empty() ? "" : " ") + Text(line);
  return text;
}

// The types that govern the line after them.
bool Governs(unsigned address) {
  const unsigned type = address >> 24;
  return (type >= 0xD0 && type <= 0xD4) || (type >= 0xE0 && type <= 0xE3) || type == 0x50 ||
         type == 0xC2;
}

// The output of a run after its opening lines.
std::string AfterOpening(const RunResult& run) {
  const std::string mark = "... Please Wait...\n";
  const size_t at = run.out.find(mark);
  return at == std::string::npos ? "<no opening> " + run.out : run.out.substr(at + mark.size());
}

struct ListCode {
  std::string description;
  std::vector<Line> lines;
  bool off = false;
};

struct ListGame {
  std::string name;
  std::vector<ListCode> codes;
};

// The games of a text code list that the import wrote.
std::vector<ListGame> ReadTextList(const std::string& text) {
  std::vector<ListGame> games;
  bool in_game = false;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '.') {
      in_game = false;
    } else if (line[0] == '"') {
      const std::string name = line.substr(1, line.find('"', 1) - 1);
      if (!in_game) {
        games.push_back({name, {}});
        in_game = true;
      } else {
        games.back().codes.push_back({name, {}, line.find(".off") != std::string::npos});
      }
    } else {
      Line l;
      EXPECT_EQ(2, std::sscanf(line.c_str(), "%x %x", &l.address, &l.value)) << line;
      games.back().codes.back().lines.push_back(l);
    }
  }
  return games;
}

// Writes `games` as a text list.
std::string WriteTextList(const std::vector<ListGame>& games) {
  std::string text;
  for (const ListGame& game : games) {
    text += "\"" + game.name + "\"\r\n";
    for (const ListCode& code : game.codes) {
      text += "\"" + code.description + "\"" + (code.off ? " .off" : "") + "\r\n";
      for (const Line& line : code.lines) text += Text(line) + "\r\n";
    }
    text += ".end\r\n\r\n";
  }
  return text;
}

// Exports dir's list.txt to out/ for ROM type 2, imports each file that it
// wrote for ROM type 2, compiles the imports joined: the list's own binary.
void ExpectTheWayBack(const TempDir& dir, const std::vector<ListGame>& games) {
  dir.Write("list.txt", WriteTextList(games));
  RunResult compile = RunTallix2(dir, "list.txt list.bin 2 /CASE");
  ASSERT_EQ(0, compile.status) << compile.out;
  RunResult run = RunTallix2(dir, "list.bin out/ 2");
  ASSERT_EQ(0, run.status) << run.out;
  std::string joined;
  for (const ListGame& game : games) {
    RunResult back = RunTallix2(dir, {"out/" + game.name + ".cht", "back.txt", "2", "/Y"});
    ASSERT_EQ(0, back.status) << back.out;
    joined += dir.Read("back.txt");
  }
  dir.Write("joined.txt", joined);
  ASSERT_EQ(0, RunTallix2(dir, "joined.txt joined.bin 2 /CASE").status);
  EXPECT_EQ(dir.Read("list.bin"), dir.Read("joined.bin"));
}

// Codes of 31 to 97 lines, a line that governs the next at every place
// near a cut (and two in a row): each part that the export writes holds at
// most 32 lines, none ends in a line that governs the next, none is cut
// shorter than that asks, the joining core applies every line in order,
// and the import puts each code back together.
TEST(ExportForCores, LongCodesSplitWhereNoConditionLosesItsLineAndComeBackWhole) {
  // A slide and a copy govern an 80 line; conditions any line.
  const unsigned kGoverning[] = {0xD0000010, 0xE3000020, 0x50000302, 0xC2000030, 0xD2000040};
  const unsigned kConditions[] = {0xD0000010, 0xE3000020, 0xD2000040};
  std::vector<ListGame> games;
  int made = 0;
  for (int n = 31; n <= 97; ++n) {
    ListGame game{"Split " + std::to_string(n), {}};
    std::vector<std::vector<int>> places = {{}};  // the lines that govern, from 0
    for (int cut = 32; cut <= n + 1; cut += 32) {
      for (int at = cut - 3; at <= cut + 1; ++at) {
        if (at + 1 < n) places.push_back({at});
      }
      if (cut < n) places.push_back({cut - 2, cut - 1});
      if (cut + 1 < n) places.push_back({cut - 1, cut});
    }
    for (const std::vector<int>& place : places) {
      ListCode code{"Lines", {}, made % 3 == 0};
      for (int i = 0; i < n; ++i) code.lines.push_back({0x80010000u + 2 * i, unsigned(i)});
      for (int at : place) {
        code.lines[at].address = place.size() == 1 ? kGoverning[made % 5] : kConditions[made % 3];
        code.description += " " + std::to_string(at);
        ++made;
      }
      code.description = code.description.empty() ? "Plain" : "At" + code.description;
      game.codes.push_back(code);
    }
    games.push_back(game);
  }
  // Lists within the size a list may take: 6 bytes a line.
  for (size_t first = 0, last = 0; first < games.size(); first = last) {
    size_t lines = 0;
    for (; last < games.size() && lines < 8000; ++last) {
      for (const ListCode& code : games[last].codes) lines += code.lines.size();
    }
    const std::vector<ListGame> some(games.begin() + first, games.begin() + last);
    TempDir dir;
    ExpectTheWayBack(dir, some);
    if (HasFatalFailure()) return;
    for (const ListGame& game : some) {
      SCOPED_TRACE(game.name);
      const std::vector<FrontEndCode> file = ReadFrontEnd(dir.Read("out/" + game.name + ".cht"));
      const std::vector<CoreCode> joining = ReadWithCore(Core::kJoining, file);
      size_t entry = 0;
      for (const ListCode& code : game.codes) {
        SCOPED_TRACE(code.description);
        std::vector<Line> got;
        for (size_t start = 0; start < code.lines.size() && entry < file.size(); ++entry) {
          const size_t size = joining[entry].lines.size();
          ASSERT_TRUE(joining[entry].runs) << file[entry].value;
          ASSERT_LE(size, 32u);
          start += size;
          if (start < code.lines.size()) {
            EXPECT_FALSE(Governs(code.lines[start - 1].address)) << start;
            for (size_t i = start; i < start - size + 32; ++i) {
              EXPECT_TRUE(Governs(code.lines[i].address)) << "cut early at " << start;
            }
          }
          for (const CoreLine& line : joining[entry].lines)
            got.push_back({line.address, line.value});
        }
        EXPECT_EQ(Text(code.lines), Text(got));
      }
      EXPECT_EQ(file.size(), entry);
    }
  }
}

TEST(ExportForCores, PartsTellTheirPlaceAndTheImportJoinsOnlyWholeRuns) {
  std::vector<Line> forty;
  for (unsigned i = 0; i < 40; ++i) forty.push_back({0x80010000u + 2 * i, i});
  forty[31].address = 0xD0012000;  // the line 32 governs the 33rd
  TempDir dir;
  dir.Write("list.txt", WriteTextList({{"Demo Quest", {{"Many Lines", forty, true}}}}));
  RunResult run = RunTallix2(dir, "list.txt game.cht 2");
  EXPECT_EQ(
      "Code \"Many Lines\" In \"Demo Quest\" Has 40 Lines: Exported As "
      "\"Many Lines (1/2)\" To \"Many Lines (2/2)\"\n"
      "Writing game.cht\nTotal Games Exported: 1\nTotal Codes Exported: 2\n"
      "Done Exporting to Cheat Files.",
      AfterOpening(run));
  EXPECT_EQ(0, run.status);
  std::vector<Line> first(forty.begin(), forty.begin() + 31),
      second(forty.begin() + 31, forty.end());
  auto plus = [](const std::vector<Line>& lines) {
    std::string text = Text(lines);
    for (char& c : text) c = c == ' ' ? '+' : c;
    return text;
  };
  EXPECT_EQ(
      "cheats = 2\n\ncheat0_desc = \"Many Lines (1/2)\"\ncheat0_code = \"" + plus(first) +
          "\"\ncheat0_enable = false\n\ncheat1_desc = \"Many Lines (2/2)\"\ncheat1_code = \"" +
          plus(second) + "\"\ncheat1_enable = false\n",
      dir.Read("game.cht"));

  // Parts that are not one whole run in order, of one enable state, stay
  // codes of their own.
  const struct {
    const char* what;
    std::vector<std::pair<const char*, bool>> parts;  // description, on
    std::vector<const char*> codes;                   // the import's descriptions
  } kCases[] = {
      {"a whole run", {{"Go (1/3)", true}, {"Go (2/3)", true}, {"Go (3/3)", true}}, {"\"Go\""}},
      {"two runs",
       {{"A (1/2)", false}, {"A (2/2)", false}, {"B (1/2)", true}, {"B (2/2)", true}},
       {"\"A\" .off", "\"B\""}},
      {"a part missing",
       {{"Go (1/3)", true}, {"Go (3/3)", true}},
       {"\"Go (1/3)\"", "\"Go (3/3)\""}},
      {"out of order", {{"Go (2/2)", true}, {"Go (1/2)", true}}, {"\"Go (2/2)\"", "\"Go (1/2)\""}},
      {"enable states differ",
       {{"Go (1/2)", true}, {"Go (2/2)", false}},
       {"\"Go (1/2)\"", "\"Go (2/2)\" .off"}},
      {"one part of one", {{"Go (1/1)", true}}, {"\"Go (1/1)\""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    std::string file = "cheats = " + std::to_string(c.parts.size()) + "\n";
    for (size_t k = 0; k < c.parts.size(); ++k) {
      const std::string key = "\ncheat" + std::to_string(k);
      file += key + "_desc = \"" + c.parts[k].first + "\"" + key + "_code = \"8001000" +
              std::to_string(2 * k) + "+0001\"" + key +
              "_enable = " + (c.parts[k].second ? "true" : "false");
    }
    dir.Write("parts.cht", file + "\n");
    ASSERT_EQ(0, RunTallix2(dir, "parts.cht parts.txt 2 /Y").status);
    std::vector<std::string> got;
    const std::string text = dir.Read("parts.txt");
    for (size_t at = text.find("\r\n\"", text.find("\"parts\"")); at != std::string::npos;
         at = text.find("\r\n\"", at + 1)) {
      got.push_back(text.substr(at + 2, text.find('\r', at + 2) - at - 2));
    }
    EXPECT_EQ(std::vector<std::string>(c.codes.begin(), c.codes.end()), got) << text;
  }

  // Joined, a code too long for one code of the ROM type is split as any
  // long code is: 160 lines, of which an on code of ROM type 2 holds 127.
  std::string file = "cheats = 5\n";
  for (int k = 0; k < 5; ++k) {
    const std::string key = "\ncheat" + std::to_string(k);
    std::string code;
    for (int i = 0; i < 32; ++i)
      code += (i ? "+" : "") + std::to_string(80010000 + 2 * (32 * k + i)) + "+0001";
    file += key + "_desc = \"Big (" + std::to_string(k + 1) + "/5)\"" + key + "_code = \"" + code +
            "\"" + key + "_enable = true";
  }
  dir.Write("parts.cht", file + "\n");
  ASSERT_EQ(0, RunTallix2(dir, "parts.cht parts.txt 2 /Y").status);
  const std::string text = dir.Read("parts.txt");
  EXPECT_NE(std::string::npos, text.find("\r\n\"Big 1/2\"\r\n80010000 0001\r\n")) << text;
  EXPECT_NE(std::string::npos, text.find("\r\n\"Big 2/2\"\r\n80010254 0001\r\n")) << text;
  EXPECT_EQ(std::string::npos, text.find("(1/5)")) << text;
}

}  // namespace

namespace {

TEST(ExportForCores, EmptyLinesAreLeftOutAndNamed) {
  const std::vector<ListGame> games = {
      {"Disc Racer",
       {{"Slide Both Discs",
         {{0x50000A02, 1}, {0x80012345, 0x10}, {0, 0}, {0x50000A02, 1}, {0x80022345, 0x10}}},
        {"Only Empty", {{0, 0}, {0, 0}}, true},
        {"Fast Car", {{0x80012000, 0x63}, {0, 0}, {0, 0}}, true},
        // The conditions of an empty line go with it: left, they would
        // govern the write after it, which runs whatever they say.
        {"Guarded Nothing", {{0xD0012344, 1}, {0xE0012346, 2}, {0, 0}, {0x80012348, 3}}},
        {"Guards Only Empty", {{0xD0012344, 1}, {0, 0}}}}},
      {"Empty Disc", {{"Nothing", {{0, 0}}}}},
  };
  TempDir dir;
  dir.Write("list.txt", WriteTextList(games));
  RunResult run = RunTallix2(dir, "list.txt out/ 2");
  EXPECT_EQ(
      "Code \"Slide Both Discs\" In \"Disc Racer\": 1 Line Of Type 00 Left Out\n"
      "Code \"Only Empty\" In \"Disc Racer\" Has Only Lines Of Type 00: Not Exported\n"
      "Code \"Fast Car\" In \"Disc Racer\": 2 Lines Of Type 00 Left Out\n"
      "Code \"Guarded Nothing\" In \"Disc Racer\": 1 Line Of Type 00 Left Out, And 2 Lines "
      "That Governed Only Type 00\n"
      "Code \"Guards Only Empty\" In \"Disc Racer\" Has Only Lines Of Type 00 And Lines That "
      "Govern Them: Not Exported\n"
      "Code \"Nothing\" In \"Empty Disc\" Has Only Lines Of Type 00: Not Exported\n"
      "Game \"Empty Disc\" Has No Codes: No File Written\n"
      "Writing out/Disc Racer.cht\nTotal Games Exported: 1\nTotal Codes Exported: 3\n"
      "Done Exporting to Cheat Files.",
      AfterOpening(run));
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(
      "cheats = 3\n\ncheat0_desc = \"Slide Both Discs\"\n"
      "cheat0_code = \"50000A02+0001+80012345+0010+50000A02+0001+80022345+0010\"\n"
      "cheat0_enable = true\n\ncheat1_desc = \"Fast Car\"\ncheat1_code = \"80012000+0063\"\n"
      "cheat1_enable = false\n\ncheat2_desc = \"Guarded Nothing\"\n"
      "cheat2_code = \"80012348+0003\"\ncheat2_enable = true\n",
      dir.Read("out/Disc Racer.cht"));
  EXPECT_EQ(kMissing, dir.Read("out/Empty Disc.cht"));
}

// A binary list may hold a double quote in a description; the compile of
// a text list never writes one.
TEST(ExportForCores, DoubleQuotesOfADescriptionAreWrittenAsSingleOnes) {
  const std::string bin =
      "\0\0\0\1"
      "Talk Show\0"
      "\2"s
      "Say \"Hi\"\0"
      "\x81"
      "\x80\x01\x23\x45\x00\x01"s
      "\"\0"
      "\x01"
      "\x30\x01\x23\x45\x00\x02"s;
  TempDir dir;
  dir.Write("list.bin", bin);
  RunResult run = RunTallix2(dir, "list.bin talk.cht 2");
  EXPECT_EQ(
      "Code \"Say 'Hi'\" In \"Talk Show\": Double Quotes Written As '\n"
      "Code \"'\" In \"Talk Show\": Double Quotes Written As '\n"
      "Writing talk.cht\nTotal Games Exported: 1\nTotal Codes Exported: 2\n"
      "Done Exporting to Cheat Files.",
      AfterOpening(run));
  EXPECT_EQ(0, run.status);
  const std::vector<FrontEndCode> read = ReadFrontEnd(dir.Read("talk.cht"));
  ASSERT_EQ(2u, read.size());
  EXPECT_EQ("Say 'Hi'", read[0].description);
  EXPECT_EQ("80012345+0001", read[0].value);
  EXPECT_EQ("'", read[1].description);
  EXPECT_EQ("30012345+0002", read[1].value);
}

// After the totals, of an export and of its check, one line for each type
// that a core may not run, each code counted once.
TEST(ExportForCores, TypesThatACoreMayNotRunAreNamedAfterTheTotals) {
  const Line c0 = {0xC0012344, 1}, set = {0x80012000, 5};
  const std::vector<ListGame> games = {
      {"Alpha Run", {{"All On", {c0, set, c0, set}}}},
      {"Beta Run", {{"All On", {c0, set}}, {"Press Select", {{0xD4000000, 0x100}, set}}}},
      {"Gamma Run", {{"All On", {c0, set}}}},
      {"Delta Run",
       {{"All On", {c0, set}, true},
        {"Copy Bytes", {{0xC2050000, 0x10}, {0x30060000, 0}}},
        {"Copy Words", {{0xC2050000, 0x10}, {0x80060000, 0}}},
        {"Copy Nothing", {set, {0xC2050000, 0x10}}},
        {"Buttons", {{0xD5000000, 0x100}, {0xD6000000, 0x200}}},
        {"Wait", {{0xC1000000, 0x4000}, set}},
        {"Other Device", {{0x81012000, 1}}}}},
  };
  const std::string kWarnings =
      "\n4 Codes Use Type C0, Which Emulator Cores May Not Run (Alpha Run, Beta Run, Gamma Run, "
      "...)"
      "\n1 Code Uses Type D4, Which Emulator Cores May Not Run (Beta Run)"
      "\n1 Code Uses Type C2 Before A 30 Line, Which Emulator Cores May Not Run (Delta Run)"
      "\n1 Code Uses Type C2 Before No 80 Line, Which Emulator Cores May Not Run (Delta Run)"
      "\n1 Code Uses Type D5, Which Emulator Cores May Not Run (Delta Run)"
      "\n1 Code Uses Type D6, Which Emulator Cores May Not Run (Delta Run)"
      "\n1 Code Uses Type C1, Which Emulator Cores May Not Run (Delta Run)"
      "\n1 Code Uses Type 81, Which Emulator Cores May Not Run (Delta Run)";
  TempDir dir;
  dir.Write("list.txt", WriteTextList(games));
  ASSERT_EQ(0, RunTallix2(dir, "list.txt list.bin 2").status);
  RunResult run = RunTallix2(dir, "list.bin out/ 2");
  EXPECT_EQ(
      "Writing out/Alpha Run.cht\nWriting out/Beta Run.cht\nWriting out/Gamma Run.cht\n"
      "Writing out/Delta Run.cht\nTotal Games Exported: 4\nTotal Codes Exported: 11\n"
      "Done Exporting to Cheat Files." +
          kWarnings,
      AfterOpening(run));
  EXPECT_EQ(0, run.status);
  // They are written all the same.
  EXPECT_EQ(7u, ReadFrontEnd(dir.Read("out/Delta Run.cht")).size());
  RunResult check = RunTallix2(dir, "list.bin out/ 2 /CHECK");
  EXPECT_EQ("Games To Export: 4\nCodes To Export: 11\nDone Checking." + kWarnings,
            AfterOpening(check));
  EXPECT_EQ(0, check.status);
}

// The types of `code`'s lines, as "Type 80".
std::set<std::string> TypesOf(const ListCode& code) {
  std::set<std::string> types;
  for (const Line& line : code.lines) {
    char type[8];
    std::snprintf(type, sizeof type, "Type %02X", line.address >> 24);
    types.insert(type);
  }
  return types;
}

// Whether a line of `out` names one of `types` as a type that cores may
// not run, with `game` among its games.
bool Named(const std::string& out, const std::string& game, const std::set<std::string>& types) {
  size_t at = 0;
  while (at < out.size()) {
    size_t end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(at, end - at);
    at = end + 1;
    const size_t games = line.find(", Which Emulator Cores May Not Run (");
    if (games == std::string::npos) continue;
    const std::string listed = ", " + line.substr(line.find('(', games) + 1);
    if (listed.find(", " + game + ",") == std::string::npos &&
        listed.find(", " + game + ")") == std::string::npos) {
      continue;
    }
    for (const std::string& type : types) {
      if (line.find(" " + type) != std::string::npos) return true;
    }
  }
  return false;
}

// Cheat files of both layouts as the collections hold them, imported,
// joined and compiled, then exported: each code of the list, read back as
// the front end and each core read it, applies exactly its lines, or the
// console names it.
TEST(ExportForCores, EveryExportedCodeRunsInBothCoresOrIsNamed) {
  std::string boss = "D0012000+0001";
  for (int i = 0; i < 30; ++i) boss += "+8002" + std::to_string(1000 + 2 * i) + "+0063";
  boss += "+D0012000+0001+80030000+0001+E0012002+0002+30030004+0001+80030006+0001";
  const std::string key_value =
      "cheats = 6\n\n"
      "cheat0_desc = \"Infinite Health\"\ncheat0_code = \"80012345+03E7\"\ncheat0_enable = true\n\n"
      "cheat1_desc = \"Boss Rush\"\ncheat1_code = \"" +
      boss +
      "\"\ncheat1_enable = false\n\n"
      "cheat2_desc = \"Disc Slide\"\ncheat2_code = \"50000502+0002+80023000+0001+00000000+0000+"
      "50000502+0002+80024000+0001\"\ncheat2_enable = true\n\n"
      "cheat3_desc = \"Empty Slot\"\ncheat3_code = \"00000000+0000\"\ncheat3_enable = true\n\n"
      "cheat4_desc = \"All Codes On\"\ncheat4_code = \"C0012344+0001+80012000+0001\"\n"
      "cheat4_enable = true\n\n"
      "cheat5_desc = \"Max Gold\"\ncheat5_code = \"80030000+FFFF\"\ncheat5_enable = false\n";
  const std::string bracketed =
      "[*Moon Jump]\nD006BE6C 0000\n80076E3C 1A5E\n\n"
      "[Press Select For Speed]\nD4000000 0100\n80040000 0009\n\n"
      "[Copy Inventory]\nC2050000 0010\n30060000 0000\n\n"
      "[Gold]\nAuthor = Dana\n80010000 00??\nOption = Ten:10\nOption = Most:0xFF\n\n"
      "[*Delay Start]\nC1000000 4000\n80012000 0001\n\n"
      "[*Keep Ammo]\n80045000 0009\n";
  TempDir dir;
  dir.Write("Demo Quest.cht", key_value);
  dir.Write("Star Courier.cht", bracketed);
  std::string joined;
  for (const char* file : {"Demo Quest.cht", "Star Courier.cht"}) {
    RunResult run = RunTallix2(dir, {file, "import.txt", "2", "/Y"});
    ASSERT_EQ(0, run.status) << run.out;
    joined += dir.Read("import.txt");
  }
  dir.Write("list.txt", joined);
  ASSERT_EQ(0, RunTallix2(dir, "list.txt list.bin 2 /CASE").status);
  RunResult run = RunTallix2(dir, "list.bin out/ 2");
  ASSERT_EQ(0, run.status) << run.out;

  const std::vector<ListGame> games = ReadTextList(joined);
  ASSERT_EQ(2u, games.size());
  for (const ListGame& game : games) {
    const std::vector<FrontEndCode> file = ReadFrontEnd(dir.Read("out/" + game.name + ".cht"));
    for (Core core : {Core::kJoining, Core::kPairing}) {
      const std::vector<CoreCode> read = ReadWithCore(core, file);
      size_t entry = 0;
      std::set<std::string> refused_before;  // the types of a code refused before
      for (const ListCode& code : game.codes) {
        SCOPED_TRACE(game.name + ", " + code.description + ", core " +
                     std::to_string(static_cast<int>(core)));
        std::vector<Line> want;
        for (const Line& line : code.lines) {
          if (line.address >> 24 != 0) want.push_back(line);
        }
        if (want.empty()) {
          EXPECT_NE(std::string::npos, run.out.find("Code \"" + code.description + "\" In \"" +
                                                    game.name + "\" Has Only Lines Of Type 00"));
          continue;
        }
        std::vector<Line> got;
        bool runs = true;
        const std::string name = file[entry].description;
        const bool parts = name != code.description;
        EXPECT_TRUE(!parts || name == code.description + " (1/2)") << name;
        for (size_t k = 0; k < (parts ? 2u : 1u) && entry < file.size(); ++k, ++entry) {
          runs = runs && read[entry].runs;
          // A part that ends in a condition loses the line it governs.
          if (parts && k == 0 && !read[entry].lines.empty()) {
            EXPECT_FALSE(Governs(read[entry].lines.back().address));
          }
          for (const CoreLine& line : read[entry].lines) got.push_back({line.address, line.value});
        }
        if (runs && Text(got) == Text(want)) continue;
        const bool named = Named(run.out, game.name, TypesOf(code)) ||
                           (core == Core::kPairing && !refused_before.empty() &&
                            Named(run.out, game.name, refused_before));
        EXPECT_TRUE(named) << Text(got) << "\n" << run.out;
        if (!runs && refused_before.empty()) refused_before = TypesOf(code);
      }
      EXPECT_EQ(file.size(), entry);
    }
  }
}

}  // namespace
