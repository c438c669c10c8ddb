/*
 * Checks ReadArguments against tables of command lines, with no file opened and nothing compiled.
 * A row's arguments are put behind a program name in a vector shaped like main's argv, and the
 * returned RunSettings is compared field by field with the row's expected values. ConvertType is
 * not called directly: its directions are checked through run.direction. Three tables divide the
 * work: names, ROM type and direction; the sources of an import; and the switches. The rows do not
 * depend on each other, since the vector is built anew for each one.
 */
#include "compiler/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One command line and the settings expected from it. A new rule for names or directions can be
// covered by adding a row, with no change to the test body.
struct ArgsCase {
  std::vector<const char*> args;  // after the program name
  // The ROM type character less '0', with no check for a digit: "2" gives 2, and "/" gives 47 - 48
  // = -1. It is 0 when no argument has a single character; "10" has two and so counts as a file
  // name.
  int rom_type;
  const char* file1;
  const char* file2;  // "" when none was given
  // 0 or 1, turned into a bool where it is compared.
  int case_sens;
  Direction direction;
};

// clang-format off
const ArgsCase kArgs[] = {
    {{"codes.txt", "codes.bin", "2"}, 2, "codes.txt", "codes.bin", 0, Direction::kTxtToBin},
    {{"codes.bin", "codes.txt", "1"}, 1, "codes.bin", "codes.txt", 0, Direction::kBinToTxt},
    {{"2", "codes.txt", "codes.bin"}, 2, "codes.txt", "codes.bin", 0, Direction::kTxtToBin},
    {{"CODES.TXT", "Codes.Bin", "2"}, 2, "CODES.TXT", "Codes.Bin", 0, Direction::kTxtToBin},
    {{"codestxt", "codesbin", "2"}, 2, "codestxt", "codesbin", 0, Direction::kTxtToBin},
    {{"a.txt", "mid.bin", "b.bin", "2"}, 2, "a.txt", "b.bin", 0, Direction::kTxtToBin},
    {{"a.txt", "b.bin", "1", "3"}, 3, "a.txt", "b.bin", 0, Direction::kTxtToBin},
    {{"a.txt", "b.bin", "/"}, '/' - '0', "a.txt", "b.bin", 0, Direction::kTxtToBin},
    {{"a.txt", "b.bin", "/case", "2"}, 2, "a.txt", "b.bin", 1, Direction::kTxtToBin},
    {{"a.txt", "/Case", "b.bin", "2"}, 2, "a.txt", "b.bin", 1, Direction::kTxtToBin},
    {{"/NOCASE", "a.txt", "b.bin", "2"}, 2, "a.txt", "b.bin", 1, Direction::kTxtToBin},
    {{"a.txt", "b.bin", "/X", "2"}, 2, "a.txt", "b.bin", 0, Direction::kTxtToBin},
    // A second "/" makes an absolute path, not a switch.
    {{"/home/me/codes.txt", "/tmp/out.bin", "2"}, 2, "/home/me/codes.txt", "/tmp/out.bin", 0,
     Direction::kTxtToBin},
    {{"/case/codes.txt", "b.bin", "2"}, 2, "/case/codes.txt", "b.bin", 0, Direction::kTxtToBin},
    // ... and ending in "/", a folder to export to.
    {{"a.txt", "b.bin", "/CASE/", "2"}, 2, "a.txt", "/CASE/", 0, Direction::kTxtToFolder},
    {{"a.txt", "b.bin"}, 0, "a.txt", "b.bin", 0, Direction::kTxtToBin},
    {{"a.txt", "2", "10"}, 2, "a.txt", "10", 0, Direction::kNone},
    {{"a.txt", "b.tx", "2"}, 2, "a.txt", "b.tx", 0, Direction::kNone},
    {{"a.txt", "b.txt", "2"}, 2, "a.txt", "b.txt", 0, Direction::kNone},
    {{"a.bin", "b.bin", "2"}, 2, "a.bin", "b.bin", 0, Direction::kNone},
    {{"a.txt", "2", "1"}, 1, "a.txt", "", 0, Direction::kNone},
    {{"a.txt", "bn", "2"}, 2, "a.txt", "bn", 0, Direction::kNone},
    {{"a.tbt", "b.bin", "2"}, 2, "a.tbt", "b.bin", 0, Direction::kNone},  // scores 5: no type
    {{"Game.CHT", "game.txt", "1"}, 1, "Game.CHT", "game.txt", 0, Direction::kChtToTxt},
    {{"gamecht", "gametxt", "2"}, 2, "gamecht", "gametxt", 0, Direction::kChtToTxt},
    {{"game.cht", "game.bin", "2"}, 2, "game.cht", "game.bin", 0, Direction::kChtToBin},
    {{"games/", "list.txt", "1"}, 1, "games/", "list.txt", 0, Direction::kChtToTxt},
    {{"games/", "list.BIN", "2"}, 2, "games/", "list.BIN", 0, Direction::kChtToBin},
    {{"a.cht", "b.cht", "c.cht", "list.txt", "2"}, 2, "a.cht", "list.txt", 0,
     Direction::kChtToTxt},
    {{"game.txt", "game.CHT", "2"}, 2, "game.txt", "game.CHT", 0, Direction::kTxtToCht},
    {{"game.bin", "gamecht", "1"}, 1, "game.bin", "gamecht", 0, Direction::kBinToCht},
    {{"list.txt", "out/", "2"}, 2, "list.txt", "out/", 0, Direction::kTxtToFolder},
    {{"1", "list.BIN", "/tmp/my cheats/"}, 1, "list.BIN", "/tmp/my cheats/", 0,
     Direction::kBinToFolder},
    {{"game.cht", "out/", "2"}, 2, "game.cht", "out/", 0, Direction::kNone},
    {{"a.txt", "b.cht/x", "2"}, 2, "a.txt", "b.cht/x", 0, Direction::kNone},
    {{"a.txt", "out/", "b.txt", "2"}, 2, "a.txt", "b.txt", 0, Direction::kNone},
};
// clang-format on

TEST(ReadArguments, ClassifiesAndFindsTheDirection) {
  for (const ArgsCase& c : kArgs) {
    std::string trace;
    for (const char* a : c.args) trace += std::string(a) + " ";
    // Names the row in a failure message. EXPECT_EQ does not end the test, so the rows after a
    // failed one still run.
    SCOPED_TRACE(trace);
    // ReadArguments takes char** as main does, hence the casts; the strings are literals, so
    // writing to them would be undefined.
    std::vector<char*> pass = {const_cast<char*>("tallix2")};
    for (const char* a : c.args) pass.push_back(const_cast<char*>(a));
    // The size counts the program name, as argc does. Unlike main's argv, the vector has no null
    // pointer after its last argument, so reading pass[arg] would be out of bounds.
    const RunSettings run = ReadArguments(static_cast<int>(pass.size()), pass.data());
    EXPECT_EQ(c.rom_type, run.rom_type);
    EXPECT_EQ(c.file1, run.source);
    EXPECT_EQ(c.file2, run.destination);
    EXPECT_EQ(c.case_sens != 0, run.case_sensitive);
    EXPECT_EQ(c.direction, run.direction);
  }
}

// An import's sources are every name before its destination, in their
// order; other directions have none.
TEST(ReadArguments, GivesAnImportEveryNameBeforeItsDestination) {
  // The first row mixes a switch and the ROM type in between the names: they drop out, and the
  // three names left before list.bin keep their order. The last row is no import, so even its
  // source a.txt is not listed.
  const struct {
    std::vector<const char*> args;
    std::vector<std::string> sources;
  } kCases[] = {
      {{"b.cht", "/Y", "A.CHT", "2", "c.cht", "list.bin"}, {"b.cht", "A.CHT", "c.cht"}},
      {{"games/", "list.txt", "1"}, {"games/"}},
      {{"one.cht", "list.txt", "1"}, {"one.cht"}},
      {{"a.txt", "mid.bin", "b.bin", "2"}, {}},
  };
  for (const auto& c : kCases) {
    std::vector<char*> pass = {const_cast<char*>("tallix2")};
    for (const char* a : c.args) pass.push_back(const_cast<char*>(a));
    const RunSettings run = ReadArguments(static_cast<int>(pass.size()), pass.data());
    EXPECT_EQ(c.sources, run.sources) << c.args[0];
  }
}

// Switches added to a command line that is otherwise complete, and what they should set.
struct SwitchCase {
  std::vector<const char*> switches;  // after "a.txt b.bin 2"
  bool case_sensitive;
  bool check_only;
  bool yes;
  const char* unknown;  // the switch named as unknown, "" for none
};

// "/NoCaseCheck" sets two settings because both words are found inside it, while "/YES" is unknown
// because /Y must stand alone. "/Y2" followed by "/Y" shows that an unknown switch does not stop
// the reading of later ones.
const SwitchCase kSwitches[] = {
    {{"/CASE", "/check"}, true, true, false, ""},
    {{"/NoCaseCheck"}, true, true, false, ""},
    {{"/y"}, false, false, true, ""},
    {{"/Y", "/Case"}, true, false, true, ""},
    {{"/X"}, false, false, false, "/X"},
    {{"/CHEK", "/Q"}, false, false, false, "/CHEK"},
    {{"/YES"}, false, false, false, "/YES"},
    {{"/Y2", "/Y"}, false, false, true, "/Y2"},
    {{"//"}, false, false, false, ""},  // a file name: a second "/"
};

TEST(ReadArguments, ReadsTheSwitchesAndNamesTheFirstUnknownOne) {
  for (const SwitchCase& c : kSwitches) {
    std::vector<char*> pass = {const_cast<char*>("tallix2"), const_cast<char*>("a.txt"),
                               const_cast<char*>("b.bin"), const_cast<char*>("2")};
    std::string trace;
    for (const char* a : c.switches) {
      pass.push_back(const_cast<char*>(a));
      trace += std::string(a) + " ";
    }
    SCOPED_TRACE(trace);
    const RunSettings run = ReadArguments(static_cast<int>(pass.size()), pass.data());
    EXPECT_EQ(c.case_sensitive, run.case_sensitive);
    EXPECT_EQ(c.check_only, run.check_only);
    EXPECT_EQ(c.yes, run.yes);
    // Compares the text, not the pointers, as unknown_switch is a string. With "/CHEK" and "/Q"
    // the first must be kept.
    EXPECT_EQ(c.unknown, run.unknown_switch);
  }
}

}  // namespace
