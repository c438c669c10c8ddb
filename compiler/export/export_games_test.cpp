/*
 * Runs small lists through ReadExportGames and compares the names, descriptions, code lines and
 * on/off states that come out. Most tests compile one shared text list for a ROM type, read the
 * bytes back with that type's reader and word table, and check each code in order. One test writes
 * its bytes by hand to reach characters the shared text does not hold, and another cuts a compiled
 * list short to see the damage returned.
 */
#include "compiler/export/export_games.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "codelist/gs199/reader.h"
#include "codelist/gs199/words.h"
#include "codelist/gs200/reader.h"
#include "codelist/gs200/words.h"
#include "compiler/gs199/txt_to_bin.h"
#include "compiler/gs200/txt_to_bin.h"
#include "compiler/line/line_reader.h"

namespace {

using namespace std::string_literals;

// Each table goes with the reader of its own ROM type: the same source text comes back as
// "INFINITE HEALTH" through this one and "Infinite Health" through the next.
const Spelling kWords199(Word_199);
const Spelling kWords200(Word_200);

// One game, each kind of code: word tokens, on and off, several lines, none.
const char kList[] =
    "\"Star Courier\"\n"
    "\"Master Code\"\n"
    "D0012346 0001\n"
    "\"infinite health\"\n"
    "80012345 03e7\n"
    "8001234A 0001\n"
    "\"Max Money\" .off\n"
    "30045678 00FF\n"
    "\"No Lines Yet\" .off\n"
    ".end\n";

std::vector<ExportGame> Read(const std::string& bytes, ListReader read, const Spelling& words,
                             ListDamage* damage = nullptr) {
  ByteInput in;
  in.OpenBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  std::vector<ExportGame> games;
  ListDamage found = ReadExportGames(in, read, words, games);
  // A caller that passes no `damage` gets no sign that the reader stopped early, only the games
  // read so far.
  if (damage != nullptr) *damage = found;
  return games;
}

std::string Compile(int RomType, const char* text) {
  LineReader in;
  in.OpenBytes(text, std::strlen(text));
  CompiledList list = RomType == 1 ? Compile_19_Text(in, false) : Compile_20_Text(in, false);
  // EXPECT_TRUE marks the test failed but lets it go on, so the bytes are returned either way.
  EXPECT_TRUE(list.Whole(list.limit));
  return list.bytes;
}

// The lines as "80012345 FFFF", one after the other.
std::string Shown(const std::vector<CodeLine>& lines) {
  std::string shown;
  for (const CodeLine& line : lines) {
    // A blank, eight digits, a blank, four digits and the closing NUL take 15 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "%s%08X %04X", shown.empty() ? "" : " ",
                  static_cast<unsigned>(line.address), static_cast<unsigned>(line.value));
    shown += text;
  }
  return shown;
}

void ExpectCode(const ListCode& code, const char* description, const char* lines, bool on) {
  EXPECT_EQ(description, code.description);
  EXPECT_EQ(lines, Shown(code.lines));
  EXPECT_EQ(on, code.enabled);
}

TEST(ReadExportGames, RomType2CodesSpelledOutWithTheirLines) {
  std::vector<ExportGame> games = Read(Compile(2, kList), ReadList_200, kWords200);
  ASSERT_EQ(1u, games.size());
  EXPECT_EQ("Star Courier", games[0].name);
  ASSERT_EQ(4u, games[0].codes.size());
  ExpectCode(games[0].codes[0], "Master Code", "D0012346 0001", true);  // no master code here
  ExpectCode(games[0].codes[1], "Infinite Health", "80012345 03E7 8001234A 0001", true);
  ExpectCode(games[0].codes[2], "Max Money", "30045678 00FF", false);
  ExpectCode(games[0].codes[3], "No Lines Yet", "", false);
}

TEST(ReadExportGames, RomType1MasterCodeComesFirst) {
  std::vector<ExportGame> games = Read(Compile(1, kList), ReadList_199, kWords199);
  ASSERT_EQ(1u, games.size());
  ASSERT_EQ(4u, games[0].codes.size());
  ExpectCode(games[0].codes[0], "Master Code", "D0012346 0001", true);
  // The words as this ROM type's conversion to text spells them.
  ExpectCode(games[0].codes[1], "INFINITE HEALTH", "80012345 03E7 8001234A 0001", true);
  ExpectCode(games[0].codes[2], "Max Money", "30045678 00FF", false);
  ExpectCode(games[0].codes[3], "No Lines Yet", "", false);
}

TEST(ReadExportGames, StoredBytesBecomeOneLineOfUtf8) {
  // The s suffix keeps the length, as the bytes start with a NUL. "\xCD" and "Empty" stay separate
  // literals because the E would otherwise be read as another hex digit.
  const std::string bin =
      "\0\0\0\2"s
      "Caf\xE9\n1\0"
      "\1"  // Latin-1 and a line end in the name
      "Go\tFast\xFA\0"
      "\x81"  // a tab, then the token for "Health"
      "\x80\x01\x23\x45\xAB\xCD"
      "Empty\0"
      "\0"s;  // a game without codes
  std::vector<ExportGame> games = Read(bin, ReadList_200, kWords200);
  ASSERT_EQ(2u, games.size());
  // The line end becomes "_" in a name, while the tab in the description below becomes a blank.
  EXPECT_EQ("Caf\xC3\xA9_1", games[0].name);
  ASSERT_EQ(1u, games[0].codes.size());
  ExpectCode(games[0].codes[0], "Go FastHealth", "80012345 ABCD", true);
  EXPECT_EQ("Empty", games[1].name);
  // The first game's code must not carry over: Hand clears the codes after each game.
  EXPECT_TRUE(games[1].codes.empty());
}

TEST(ReadExportGames, DamageIsHandedBack) {
  const std::string bin = Compile(2, kList);
  ListDamage damage;
  Read(bin.substr(0, bin.size() - 3), ReadList_200, kWords200, &damage);
  EXPECT_NE(nullptr, damage.what);
}

}  // namespace
