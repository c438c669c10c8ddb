/*
 * Runs the GS 1.99 compiler and its reverse converter over files and compares status, bytes, text
 * and console output with expected values. The Gs199 fixture hands both converters to
 * ConverterTest; Compile and ToText each run one of them, and bin(), txt() and out_ then show what
 * that run left, so a check has to follow its own run. Gs199List puts the New Game record before
 * the given records and the end marker behind them. Records therefore start at byte 19, and the
 * padding written in the expected bytes depends on that start.
 */
#include <gtest/gtest.h>

#include <string>

#include "compiler/gs199/bin_to_txt.h"
#include "compiler/gs199/txt_to_bin.h"
#include "compiler/line/line_reader.h"
#include "tallix2_tests/converter_test.h"
#include "test_support/list_bytes.h"

namespace {

using namespace std::string_literals;

// The Test list: a master code and one off code.
const char kTestText[] =
    "\"Test\"\n"
    "\"Master Code\"\n"
    "D0012345 0001\n"
    "\"Infinite Health\" .off\n"
    "80012345 FFFF\n"
    ".end\n";
// clang-format off
const unsigned char kTestBin[] = {
    '-',  '-',  '-',  ' ',  'N',  'e',  'w',  ' ',              // New Game record
    'G',  'a',  'm',  'e',  ' ',  '-',  '-',  '-',  0x00,       // ... its name end
    '0',  '0',                                                  // ... no codes, no master
    'T',  'e',  's',  't',  0x00,                               // 19: name Test, end
    '1',  '1',                                                  // 24: one code, one master line
    0x00, 0x00,                                                 // 26: padding
    0x45, 0x23, 0x01, 0xD0, 0x01, 0x00, 0x00, 0x00,             // 28: D0012345 0001
    0xFF, 0xFE, 0x00,                                           // 36: "Infinite Health", end
    '1',  '0',                                                  // 39: one line, off
    0x00, 0x00, 0x00,                                           // 41: padding
    0x45, 0x23, 0x01, 0x80, 0xFF, 0xFF, 0x00, 0x00,             // 44: 80012345 FFFF
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,                   // 52: end marker
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
};
// clang-format on
const std::string kTest(reinterpret_cast<const char*>(kTestBin), sizeof kTestBin);
// What kTest converts back to. It differs from kTestText: lines end in CR LF, descriptions come
// out in capitals, and an empty line follows the end line.
const char kTestTextBack[] =
    "\"Test\"\r\n"
    "\"MASTER CODE\"\r\n"
    "D0012345 0001\r\n"
    "\"INFINITE HEALTH\" .off\r\n"
    "80012345 FFFF\r\n"
    ".end\r\n"
    "\r\n";

std::string Repeat(int times, const std::string& bytes) {
  std::string all;
  for (int i = 0; i < times; ++i) all += bytes;
  return all;
}

class Gs199 : public ConverterTest {
 protected:
  Gs199() : ConverterTest({'1', Conv_19_Txt_to_Bin, Conv_19_Bin_to_Txt}) {}
  // The console text after Opening() when a compile has written its file. Conv_19_Txt_to_Bin
  // prints the last two lines itself, once CompileList has returned 0 and the run is no check, so
  // a refused list ends without them.
  static std::string Totals(int games, int codes) {
    return "Total Games Compiled: " + std::to_string(games) +
           "\nTotal Codes Compiled: " + std::to_string(codes) +
           "\nDone Converting to Bin."
           "\n\nDO NOT UPLOAD THIS FILE DIRECTLY TO THE SHARK!!"
           "\nPlease Refer To The Tallix.txt File For Info"
           "\nOn How To Upload This File To Your Shark";
  }
};

TEST_F(Gs199, CompilesTheTestListAndConvertsItBack) {
  ASSERT_EQ(0, Compile(kTestText));
  EXPECT_EQ(kTest, bin());
  EXPECT_EQ(Opening() + Totals(1, 1), out_);

  ASSERT_EQ(0, ToText(kTest));
  EXPECT_EQ(kTestTextBack, txt());
  EXPECT_EQ(Opening() + "Done Converting to Text.", out_);
}

TEST_F(Gs199, AListWithNoGamesIsTheNewGameRecordAndTheEndMarker) {
  for (const char* text : {"", "# only a comment\n\n#\n", ".end\n"}) {
    SCOPED_TRACE(text);
    ASSERT_EQ(0, Compile(text));
    EXPECT_EQ(33u, bin().size());
    EXPECT_EQ(Gs199List(""), bin());
  }
  EXPECT_EQ(Opening() + Totals(0, 0), out_);  // an end line is no game
}

// The record literals need the s suffix, since a plain C string would end at the first zero byte.
// They are split after \0 because a digit behind it would join the escape: "G\010" holds G and the
// byte 0x08, while "G\0" "10" holds G, a zero, '1' and '0'.
struct CompileCase {
  const char* name;
  std::string text;
  // Counts are stored as 0x30 plus the number, so thirteen codes give '=' (0x3D). Padding counts
  // from the start of the file: "G\0" "10" fills bytes 19 to 22 and "A\0" "11" fills 23 to 26, so
  // one zero byte brings the code line to 28, a multiple of 4.
  std::string records;  // between the New Game record and the end marker
};

// clang-format off
const CompileCase kCompileCases[] = {
    {"game without codes", "\"G\"\n.end\n", "G\0" "00"s},
    {"last line without line end", "\"G\"\n\"A\"\n80012345 FFFF\n.end",
     "G\0" "10" "A\0" "11" "\0" "\x45\x23\x01\x80\xFF\xFF\0\0"s},
    {"last game without end line", "\"G\"\n\"A\"\n80012345 FFFF\n",
     "G\0" "10" "A\0" "11" "\0" "\x45\x23\x01\x80\xFF\xFF\0\0"s},
    // The padding after an on/off byte that ends at 27, 28, 29 and 30.
    {"padding 1", "\"G\"\n\"A\"\n00000000 0000\n.end\n",
     "G\0" "10" "A\0" "11" "\0" "\0\0\0\0\0\0\0\0"s},
    {"padding 0", "\"G\"\n\"Ab\"\n00000000 0000\n.end\n",
     "G\0" "10" "Ab\0" "11" "\0\0\0\0\0\0\0\0"s},
    {"padding 3", "\"G\"\n\"Abc\"\n00000000 0000\n.end\n",
     "G\0" "10" "Abc\0" "11" "\0\0\0" "\0\0\0\0\0\0\0\0"s},
    {"padding 2", "\"G\"\n\"Abcd\"\n00000000 0000\n.end\n",
     "G\0" "10" "Abcd\0" "11" "\0\0" "\0\0\0\0\0\0\0\0"s},
    {"code without lines is padded too", "\"G\"\n\"A\"\n\"Ab\" .off\n.end\n",
     "G\0" "20" "A\0" "01" "\0" "Ab\0" "00" "\0\0\0"s},
    {"master lines with an empty line and a comment between",
     "\"G\"\n\n# set up\n\"master code\"\n11111111 2222\n\n# and\n33333333 4444\n\"A\"\n.end\n",
     "G\0" "12" "\0" "\x11\x11\x11\x11\x22\x22\0\0" "\x33\x33\x33\x33\x44\x44\0\0" "A\0" "01"s},
    {"MASTER CODE in capitals", "\"G\"\n\"MASTER CODE\"\n11111111 2222\n.end\n",
     "G\0" "01" "\0" "\x11\x11\x11\x11\x22\x22\0\0"s},
    {"Master Code in a later code is an ordinary code", "\"G\"\n\"A\"\n\"Master Code\"\n.end\n",
     "G\0" "20" "A\0" "01" "\0" "Master Code\0" "01" "\0\0"s},
    {"comment with 12 hex digits and empty line among code lines",
     "\"G\"\n\"A\"\n11111111 2222\n# deadbeef0123\n\n33333333 4444\n.end\n",
     "G\0" "10" "A\0" "21" "\0" "\x11\x11\x11\x11\x22\x22\0\0" "\x33\x33\x33\x33\x44\x44\0\0"s},
    {"end line straight before the next game line", "\"G\"\n.end\n\"H\"\n.end\n",
     "G\0" "00" "H\0" "00"s},
    {"empty, comment and end lines before the first game", "\n# x\n.\n.end\n\"G\"\n.end\n",
     "G\0" "00"s},
    {"off marker in capitals straight after the quote", "\"G\"\n\"A\".OFF\n.end\n",
     "G\0" "10" "A\0" "00" "\0"s},
    {"game name keeps its case and words", "\"infinite HEALTH\"\n.end\n",
     "infinite HEALTH\0" "00"s},
    {"CR LF text and Ctrl-Z", "\"G\"\r\n.end\r\n\x1A\"H\"\r\n.end\r\n", "G\0" "00"s},
    {"thirteen codes", "\"G\"\n" + Repeat(13, "\"\"\n") + ".end\n",
     // Empty descriptions from 23 on: padded to 28, then 32, 36, ...
     "G\0" "=0" "\0" "01" "\0\0"s + Repeat(12, "\0" "01" "\0"s)},
};
// clang-format on

TEST_F(Gs199, CompilesEachFormOfText) {
  for (const CompileCase& c : kCompileCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(0, Compile(c.text));
    EXPECT_EQ(Gs199List(c.records), bin());
    // The compile in memory, which is handed no console, gives the same bytes.
    LineReader in;
    in.OpenBytes(c.text.data(), c.text.size());
    CompiledList list = Compile_19_Text(in, /*case_sensitive=*/false);
    EXPECT_EQ(Gs199List(c.records), list.bytes);
  }
}

// With the case switch, the 1 passed to Compile, "MASTER CODE" no longer matches the heading
// "Master Code". It becomes an ordinary code, so the game has '2' codes and '0' master lines, and
// descriptions are stored letter by letter instead of in capitals or tokens.
TEST_F(Gs199, CaseSwitchKeepsDescriptionsAsTypedAndTheHeadingExact) {
  // The on/off byte of MASTER CODE is the 37th of the file (23 + 12 + 2), hence three zero bytes
  // up to 40.
  ASSERT_EQ(0, Compile("\"G\"\n\"MASTER CODE\"\n11111111 2222\n\"infinite x\"\n.end\n", 1));
  // clang-format off
  EXPECT_EQ(Gs199List("G\0" "20" "MASTER CODE\0" "11" "\0\0\0" "\x11\x11\x11\x11\x22\x22\0\0"
                 "infinite x\0" "01" "\0\0\0"s),
            // clang-format on
            bin());
  ASSERT_EQ(0, Compile("\"G\"\n\"Master Code\"\n11111111 2222\n.end\n", 1));
  // clang-format off
  EXPECT_EQ(Gs199List("G\0" "01" "\0" "\x11\x11\x11\x11\x22\x22\0\0"s), bin());
  // clang-format on
}

// A name beginning with 0xFF would read back as the start of the end marker; the damage cases
// below show this for a single 0xFF at byte 19.
TEST_F(Gs199, BytesOutsideTheTokenRangeStayCharacters) {
  // 0xF6 to 0xF8 are no tokens for this ROM type; a name may hold any byte
  // but 0xFF first.
  ASSERT_EQ(0, Compile("\"G\xFF\xE9\"\n\"\xF6\xF7\xF8\"\n.end\n"));
  // clang-format off
  EXPECT_EQ(Gs199List("G\xFF\xE9\0" "10" "\xF6\xF7\xF8\0" "01" "\0"s), bin());
  // clang-format on
}

std::string Lines(int lines) {
  std::string text;
  for (int l = 0; l < lines; ++l) text += "80012345 FFFF\n";
  return text;
}
std::string Codes(int codes) {
  std::string text;
  for (int c = 0; c < codes; ++c) text += "\"C\"\n";
  return text;
}

// A count takes one byte, 0x30 plus the number: 207 gives 0xFF, the largest byte, and 208 would
// need 0x100. The limit applies separately to a game's codes, its master lines and the lines of
// one code.
TEST_F(Gs199, RefusesCountsThatTheirByteCannotHold) {
  const std::string codes = "Has More Codes Than One Game Can Hold";
  const std::string lines = "Has More Code Lines Than One Code Can Hold";
  struct Case {
    std::string text;
    std::string refusal;  // empty when the list compiles
  };
  const Case cases[] = {
      {"\"G\"\n" + Codes(207) + ".end\n", ""},
      {"\"G\"\n" + Codes(208) + ".end\n", ErrorReport(1, codes, 14)},
      // The heading is not one of the game's codes.
      {"\"G\"\n\"Master Code\"\n" + Lines(1) + Codes(207) + ".end\n", ""},
      {"\"G\"\n\"Master Code\"\n" + Lines(207) + ".end\n", ""},
      {"\"G\"\n\"Master Code\"\n" + Lines(208) + ".end\n", ErrorReport(1, lines, 15)},
      {"\"G\"\n\"C\"\n" + Lines(207) + ".end\n", ""},
      {"\"G\"\n\"C\"\n\"C\"\n" + Lines(208) + ".end\n", ErrorReport(3, lines, 15)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(c.refusal.empty() ? 0 : 1, Compile(c.text));
    if (c.refusal.empty()) continue;
    EXPECT_EQ(Opening() + c.refusal, out_);
  }
}

// A zero byte before a name marks a record that is left out of the text. It still has to be walked
// through, because the next record is found only by its length: "\0Old\0" "11" runs from 23 to 29,
// and two bytes of padding lead to its master line at 32.
struct BinaryCase {
  const char* name;
  std::string bin;
  // Special characters are expanded in descriptions only: '%' gives INFINITE there and stays '%'
  // in a game name. The on/off bytes 0x32 and 0x00 both read as on.
  std::string text;
};

// clang-format off
const BinaryCase kBinaryCases[] = {
    {"the empty list", Gs199List(""), ""},
    {"an old record is left out and its bytes still count for padding",
     Gs199List("A\0" "00"                                 // 19: game A
          "\0Old\0" "11" "\0\0"                      // 23: old record, padding
          "\x45\x23\x01\xD0\x01\x00\x00\x00"           // 32: its master line
          "X\0" "11" "\x45\x23\x01\x80\xFF\xFF\0\0"    // 40: its code X
          "Bb\0" "10" "Y\0" "11" "\0\0\0"              // 52: game Bb, padding
          "\x45\x23\x01\x80\xFF\xFF\0\0"s),           // 64: its line
     "\"A\"\r\n.end\r\n\r\n\"Bb\"\r\n\"Y\"\r\n80012345 FFFF\r\n.end\r\n\r\n"},
    {"special characters in a description, not in a name",
     Gs199List("%\xFF%\0" "10" "$ & * % > ^\xF8\0" "01"s),
     "\"%\xFF%\"\r\n\"MISSILES TEAM HAVE  INFINITE  INFINITE  HEALTH\xF8\"\r\n.end\r\n\r\n"},
    {"only on/off byte 0x30 is off",
     Gs199List("G\0" "30" "A\0" "02" "\0" "B\0" "0" "\0" "C\0" "00"s),
     "\"G\"\r\n\"A\"\r\n\"B\"\r\n\"C\" .off\r\n.end\r\n\r\n"},
    {"padding bytes are not looked at",
     Gs199List("G\0" "10" "A\0" "11" "\xEE" "\x45\x23\x01\x80\xFF\xFF\xEE\xEE"s),
     "\"G\"\r\n\"A\"\r\n80012345 FFFF\r\n.end\r\n\r\n"},
};
// clang-format on

TEST_F(Gs199, ConvertsEachFormOfBinary) {
  for (const BinaryCase& c : kBinaryCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(0, ToText(c.bin));
    EXPECT_EQ(c.text, txt());
    EXPECT_EQ(Opening() + "Done Converting to Text.", out_);
  }
}

// Changes its own copy, so kTest stays whole. `at` must lie within `bytes`.
std::string SetByte(std::string bytes, size_t at, char value) {
  bytes[at] = value;
  return bytes;
}

// Damage makes the conversion return 1 and keeps the lines finished so far. The offset reported is
// where the unfinished item starts: cut to 35 bytes, the code line is named at 28; cut to 24, the
// missing code count is named at 24. A count that is too high shows only later, when reading runs
// into the end marker.
TEST_F(Gs199, ADamagedBinaryIsReportedWithWhatWasReadWhole) {
  // These four texts grow with the walk through kTest. A description is written only after its
  // on/off byte, which decides about .off, so a cut to 40 bytes still gives master_line alone.
  const std::string game = "\"Test\"\r\n";
  const std::string master = game + "\"MASTER CODE\"\r\n";
  const std::string master_line = master + "D0012345 0001\r\n";
  const std::string code = master_line + "\"INFINITE HEALTH\" .off\r\n";
  struct Damage {
    std::string bin;
    // With byte 39 set to 0xFF the code claims 207 lines. Bytes 52 to 59 of the end marker then
    // come out as FFFFFFFF FFFF, and the 6 bytes left from 60 on are too few for another 8-byte
    // line.
    std::string text;
    const char* message;
  };
  // clang-format off
  const Damage damages[] = {
      {kTest.substr(0, 20), "", "File Ends Inside A Game Name At Byte 19"},
      {kTest.substr(0, 24), game, "File Ends Before The Code Count Of A Game At Byte 24"},
      {kTest.substr(0, 25), game, "File Ends Before The Master Count Of A Game At Byte 25"},
      {kTest.substr(0, 27), master, "File Ends Inside The Padding Before A Code Line At Byte 26"},
      {kTest.substr(0, 28), master,
       "File Ends Before The Last Master Code Line Of A Game At Byte 28"},
      {kTest.substr(0, 35), master, "File Ends Inside A Code Line At Byte 28"},
      {kTest.substr(0, 36), master_line, "File Ends Before The Last Code Of A Game At Byte 36"},
      {kTest.substr(0, 38), master_line, "File Ends Inside A Description At Byte 36"},
      {kTest.substr(0, 39), master_line, "File Ends Before The Line Count Of A Code At Byte 39"},
      {kTest.substr(0, 40), master_line, "File Ends Before The On/Off Byte Of A Code At Byte 40"},
      {kTest.substr(0, 43), code, "File Ends Inside The Padding Before A Code Line At Byte 41"},
      {kTest.substr(0, 44), code, "File Ends Before The Last Code Line Of A Code At Byte 44"},
      {kTest.substr(0, 51), code, "File Ends Inside A Code Line At Byte 44"},
      {SetByte(kTest, 24, '\x2F'), game, "Code Count Below 0x30 In A Game At Byte 24"},
      {SetByte(kTest, 25, '\0'), game, "Master Count Below 0x30 In A Game At Byte 25"},
      {SetByte(kTest, 39, ' '), master_line, "Line Count Below 0x30 In A Code At Byte 39"},
      // Counts running past the end: the end marker is then read as a
      // description, or as one more code line.
      {SetByte(kTest, 24, '\xFF'), code + "80012345 FFFF\r\n",
       "File Ends Inside A Description At Byte 52"},
      {SetByte(kTest, 39, '\xFF'), code + "80012345 FFFF\r\nFFFFFFFF FFFF\r\n",
       "File Ends Inside A Code Line At Byte 60"},
      {kNewGame + std::string(1, '\0'), "", "File Ends Inside A Game Name At Byte 20"},
      {kNewGame + "\0Old\0" "1"s, "",
       "File Ends Before The Master Count Of A Game At Byte 25"},
      // A list without its end marker.
      {"", "", "File Ends Inside The New Game Record At Byte 0"},
      {kNewGame.substr(0, 5), "", "File Ends Inside The New Game Record At Byte 0"},
      {kNewGame, "", "File Ends Before The End Marker At Byte 19"},
      {kNewGame + "G\0" "00"s, "\"G\"\r\n.end\r\n\r\n", "File Ends Before The End Marker At Byte 23"},
      // An end marker that is not 14 bytes 0xFF and the last of the file.
      {kNewGame + "\xFF", "", "File Ends Inside The End Marker At Byte 19"},
      {SetByte(Gs199List(""), 32, '\xFE'), "", "End Marker Holds A Byte Other Than 0xFF At Byte 32"},
      {Gs199List("G\0" "00"s) + "\"junk", "\"G\"\r\n.end\r\n\r\n",
       "Bytes After The End Marker At Byte 37"},
      {Gs199List("") + Gs199List(""), "", "Bytes After The End Marker At Byte 33"},
  };
  // clang-format on
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.message);
    EXPECT_EQ(1, ToText(d.bin));
    EXPECT_EQ(d.text, txt());
    EXPECT_EQ(Opening() + "Error: " + d.message + "!!\n", out_);
  }
}

// A file that begins with a ROM type 2 game count in place of the New Game
// record is named in the report as the list it looks like.
TEST_F(Gs199, TheReportNamesTheRomTypeOfAFileWithoutTheNewGameRecord) {
  // Read as ROM type 1, the first 19 bytes pass for the New Game record, so the name starts at the
  // space within "Max Coins". Byte 26 (0x81) then means 81 codes and byte 27 (0x80) 80 master
  // lines; the first of these needs bytes 28 to 35, but the list ends after 32.
  const std::string rom2 = "\0\0\0\1Quiz Rally\0\1Max Coins\0\x81\x80\x01\x23\x45\xFF\xFF"s;
  EXPECT_EQ(1, ToText(rom2));
  EXPECT_EQ("\" Coins\"\r\n\"MASTER CODE\"\r\n", txt());
  EXPECT_EQ(Opening() +
                "Error: File Ends Inside A Code Line At Byte 28!!\n"
                "This Looks Like A ROM Type 2 List\n",
            out_);
  EXPECT_EQ(1, ToText(rom2.substr(0, 3)));
  EXPECT_EQ(Opening() +
                "Error: File Ends Inside The New Game Record At Byte 0!!\n"
                "This Looks Like A ROM Type 2 List\n",
            out_);
  // Neither a cut record nor one damaged at its first byte is of ROM type 2.
  EXPECT_EQ(1, ToText(kNewGame.substr(0, 18)));
  EXPECT_EQ(Opening() + "Error: File Ends Inside The New Game Record At Byte 0!!\n", out_);
  // A zero first byte alone brings no hint: the list then starts 00 2D 2D 20. The changed byte is
  // not reported either, as reading goes on to the cut at 40.
  EXPECT_EQ(1, ToText(SetByte(kTest, 0, '\0').substr(0, 40)));
  EXPECT_EQ(Opening() + "Error: File Ends Before The On/Off Byte Of A Code At Byte 40!!\n", out_);
}

TEST_F(Gs199, EveryCutInsideAGameIsReportedAndWritesOnlyWholeLines) {
  for (size_t length = 0; length <= 52; ++length) {
    SCOPED_TRACE(length);
    EXPECT_EQ(1, ToText(kTest.substr(0, length)));
    // Compares with as much of the expected text as was written, so a cut may leave out the end
    // but not change or add anything.
    EXPECT_EQ(std::string(kTestTextBack).substr(0, txt().size()), txt());
    EXPECT_EQ(0u, out_.find(Opening() + "Error: File Ends "));
  }
  // From the end of the game on, a list cut inside its end marker.
  for (size_t length = 53; length < kTest.size(); ++length) {
    SCOPED_TRACE(length);
    EXPECT_EQ(1, ToText(kTest.substr(0, length)));
    // The game is complete at 52, so its whole text is written; lengths 53 to 65 are all reported
    // at 52, where the marker begins.
    EXPECT_EQ(kTestTextBack, txt());
    EXPECT_EQ(Opening() + "Error: File Ends Inside The End Marker At Byte 52!!\n", out_);
  }
  EXPECT_EQ(0, ToText(kTest));
  EXPECT_EQ(kTestTextBack, txt());
}

// Sets single bytes of the game to values at the edges of a count: 0x2F is just below the lowest,
// 0x30 means 0 and 0xFF means 207. The status is left unchecked, since a changed byte in a code
// line can still leave a readable list. The bound, 660 characters for 66 bytes, shows that a large
// count cannot make the text grow without end.
TEST_F(Gs199, EveryDamagedByteEndsWithBoundedOutput) {
  for (size_t at = 19; at < 52; ++at) {
    for (int value : {0x00, 0x2F, 0x30, 0xFF}) {
      SCOPED_TRACE(std::to_string(at) + " " + std::to_string(value));
      ToText(SetByte(kTest, at, static_cast<char>(value)));
      EXPECT_LE(txt().size(), 10 * kTest.size());
    }
  }
}

// Compares bytes, not texts, because the way back drops comments and empty lines and writes words
// and code lines in one fixed spelling.
TEST_F(Gs199, CompiledConvertedAndCompiledAgainGivesTheSameBytes) {
  const std::string text =
      "# Two made-up games\n"
      "\"Rally Thunder\"\n"
      "\"master code\"\n"
      "D0012345 0001\n\n1001 2345 00ff\n"
      "\"unlimited team lives\"\n"
      "8001 2345 ffff\n"
      "\"maximum missiles\" .OFF\n"
      "\"have 99 keys\"\n"
      "80023456 0063\n# note\n80023458 0063\n"
      ".end\n\n"
      "\"Moon Patrol X\"\n"
      "\"infinite health p2\"\n"
      "30012345 00FF\n"
      ".end\n";
  ASSERT_EQ(0, Compile(text));
  const std::string first = bin();
  ASSERT_EQ(0, ToText(first));
  ASSERT_EQ(0, Compile(txt()));
  EXPECT_EQ(first, bin());
  // This is the output of the second compile. The heading is no code, so the first game adds three
  // codes and the second one.
  EXPECT_EQ(Opening() + Totals(2, 4), out_);
}

TEST_F(Gs199, ReportsFilesThatCannotBeReadOrWritten) {
  const std::string folder = dir_.path();
  EXPECT_EQ(1, Convert(Conv_19_Txt_to_Bin, folder, bin_));
  EXPECT_EQ(Opening() + "Error: Cannot Read " + folder + "!!\n", out_);
  EXPECT_EQ(1, Convert(Conv_19_Bin_to_Txt, folder, txt_));
  EXPECT_EQ(Opening() + "Error: Cannot Read " + folder + "!!\n", out_);

  Write(txt_, kTestText);
  Write(bin_, kTest);
  for (const std::string& from : {txt_, bin_}) {
    SCOPED_TRACE(from);
    // /dev/full can be opened, but writing to it fails for lack of space, so the error comes from
    // the write and not from a missing file.
    EXPECT_EQ(1,
              Convert(from == txt_ ? Conv_19_Txt_to_Bin : Conv_19_Bin_to_Txt, from, "/dev/full"));
    EXPECT_EQ(Opening() + "Error: Cannot Write To /dev/full!!\n", out_);
  }
}

}  // namespace
