/*
 * Runs the GS 2.00 compiler and its reverse converter over files and compares status, bytes, text
 * and console output with expected values. The format has a four-byte game count in front, highest
 * byte first, and no padding or end marker, so the whole binary is spelled out in the cases.
 * Whether a list is complete is judged by that count, which many of the damage cases turn on. As
 * the fixture keeps only the last run's files and output, checks follow directly on the run they
 * belong to.
 */
#include <gtest/gtest.h>

#include <string>

#include "compiler/gs200/bin_to_txt.h"
#include "compiler/gs200/txt_to_bin.h"
#include "compiler/line/line_reader.h"
#include "tallix2_tests/converter_test.h"
#include "test_support/list_bytes.h"

namespace {

// The Demo Game list in both forms.
const char kDemoText[] =
    "\"Demo Game\"\r\n"
    "\"Infinite Health\"\r\n"
    "80012345 FFFF\r\n"
    "\"Max Money\" .off\r\n"
    "80023456 0063\r\n"
    "80023458 0063\r\n"
    ".end\r\n"
    "\r\n";
// clang-format off
const unsigned char kDemoBin[] = {
    0x00, 0x00, 0x00, 0x01,                                            // one game
    'D',  'e',  'm',  'o',  ' ',  'G',  'a',  'm',  'e',  0x00,        // name, end
    0x02,                                                              // two codes
    0xFF, 0xFA, 0x00,                                                  // "Infinite Health"
    0x81,                                                              // on, one line
    0x80, 0x01, 0x23, 0x45, 0xFF, 0xFF,                                // 80012345 FFFF
    'M',  'a',  'x',  ' ',  'M',  'o',  'n',  'e',  'y',  0x00,        // "Max Money"
    0x02,                                                              // off, two lines
    0x80, 0x02, 0x34, 0x56, 0x00, 0x63,                                // 80023456 0063
    0x80, 0x02, 0x34, 0x58, 0x00, 0x63,                                // 80023458 0063
};
// clang-format on
const std::string kDemo(reinterpret_cast<const char*>(kDemoBin), sizeof kDemoBin);

class Gs200 : public ConverterTest {
 protected:
  Gs200() : ConverterTest({'2', Conv_20_Txt_to_Bin, Conv_20_Bin_to_Txt}) {}
};

// Unlike the GS 1.99 list, the demo text is already in the form the converter writes, so one text
// serves both ways. The upload line ends the output and names the destination path, hence bin_
// within it.
TEST_F(Gs200, CompilesTheDemoListAndConvertsItBack) {
  ASSERT_EQ(0, Compile(kDemoText));
  EXPECT_EQ(kDemo, bin());
  EXPECT_EQ(Opening() +
                "Total Games Compiled: 1\nTotal Codes Compiled: 2\nDone Converting to Bin."
                "\n\nDO NOT UPLOAD THIS FILE DIRECTLY TO THE SHARK!!"
                "\nType In This Line To Upload This File To The Shark:"
                "\n\nveltrup " +
                bin_ + " 80070000 2 (IO PORT)",
            out_);

  ASSERT_EQ(0, ToText(kDemo));
  EXPECT_EQ(kDemoText, txt());
  EXPECT_EQ(Opening() + "Done Converting to Text.", out_);
}

struct CompileCase {
  const char* name;
  std::string text;
  // The whole file, header included. The length is given by hand because the bytes hold zeros:
  // "\0\0\0\1G\0\0" is 4 bytes of header, the name G with its zero, and the code count 0, so 7. A
  // new case needs its length counted the same way.
  std::string bin;
};

// clang-format off
const CompileCase kCompileCases[] = {
    {"empty source", "", std::string(4, '\0')},
    {"comments and blanks only", "# a list\n\n#\n", std::string(4, '\0')},
    {"end line without line end", "\"G\"\n.end", std::string("\0\0\0\1G\0\0", 7)},
    {"game without codes", "\"G\"\n.end\n", std::string("\0\0\0\1G\0\0", 7)},
    {"off code without lines", "\"G\"\n\"C\" .off\n.end\n", std::string("\0\0\0\1G\0\1C\0\0", 10)},
    {"loose code line spellings",
     "\"G\"\n\"C\"\n8001 2345 ffff\n80012345:FFFF\n.end\n",
     std::string("\0\0\0\1G\0\1C\0\x82\x80\x01\x23\x45\xFF\xFF\x80\x01\x23\x45\xFF\xFF", 22)},
    {"comments and empty lines between code lines",
     "\"G\"\n\"C\"\n80012345 0001\n# note\n\n80012345 0002\n\n.end\n",
     std::string("\0\0\0\1G\0\1C\0\x82\x80\x01\x23\x45\0\1\x80\x01\x23\x45\0\2", 22)},
    // The header counts the games written, whatever stands between them.
    {"CR LF text and Ctrl-Z", "\"G\"\r\n.end\r\n\x1A\"H\"\r\n.end\r\n",
     std::string("\0\0\0\1G\0\0", 7)},
    {"extra end lines between games", "\"G\"\n.end\n.end\n.\n\r.end\n\"H\"\n.end\n",
     std::string("\0\0\0\2G\0\0H\0\0", 10)},
    {"next game line right after the end line", "\"G\"\n.end\n\"H\"\n.end\n",
     std::string("\0\0\0\2G\0\0H\0\0", 10)},
    {"game name keeps its words and case", "\"HEALTH game\"\n.end\n",
     std::string("\0\0\0\1HEALTH game\0\0", 17)},
    {"marker straight after the quote, in capitals", "\"G\"\n\"C\".OFF\n.end\n",
     std::string("\0\0\0\1G\0\1C\0\0", 10)},
};
// clang-format on

TEST_F(Gs200, CompilesEachFormOfText) {
  for (const CompileCase& c : kCompileCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(0, Compile(c.text));
    EXPECT_EQ(c.bin, bin());
    // The compile in memory, which is handed no console, gives the same bytes.
    LineReader in;
    in.OpenBytes(c.text.data(), c.text.size());
    CompiledList list = Compile_20_Text(in, /*case_sensitive=*/false);
    EXPECT_EQ(c.bin, list.bytes);
  }
}

// Without the switch the description would shrink to the tokens 0xFF 0xFA; here its 15 letters and
// the space between are kept, which makes 24 bytes.
TEST_F(Gs200, CaseSwitchKeepsDescriptionsAsTyped) {
  EXPECT_EQ(0, Compile("\"G\"\n\"Infinite Health\" .off\n.end\n", 1));
  EXPECT_EQ(std::string("\0\0\0\1G\0\1Infinite Health\0\0", 24), bin());
}

TEST_F(Gs200, ALineOver79CharactersIsTwoLines) {
  // The rest of the long comment begins with a quote: it becomes a code.
  std::string comment = "#" + std::string(78, '-') + "\"C\"";
  // The '#' and 78 dashes fill exactly 79 characters, so the reader starts a new line at "C" with
  // its quotes. The code line below then belongs to that code, giving 0x81: on, with one line.
  EXPECT_EQ(0, Compile("\"G\"\n" + comment + "\n80012345 FFFF\n.end\n"));
  EXPECT_EQ(std::string("\0\0\0\1G\0\1C\0\x81\x80\x01\x23\x45\xFF\xFF", 16), bin());
}

std::string Game(int codes, int lines_each, bool off) {
  std::string text = "\"G\"\n";
  for (int c = 0; c < codes; ++c) {
    text += off ? "\"C\" .off\n" : "\"C\"\n";
    for (int l = 0; l < lines_each; ++l) text += "80012345 FFFF\n";
  }
  return text + ".end\n";
}

// The code count is a plain byte, so 255 is its limit. The line count shares its byte with the
// on/off state: an on code stores 0x80 plus its lines, so 127 gives 0xFF and 128 does not fit.
TEST_F(Gs200, RefusesCountsThatTheirByteCannotHold) {
  // The codes are off because they have no lines: an on code without lines would be 0x80, the byte
  // that reads as off with 128 lines.
  EXPECT_EQ(0, Compile(Game(255, 0, true)));
  EXPECT_EQ(1, Compile(Game(256, 0, true)));
  EXPECT_EQ(Opening() + ErrorReport(1, "Has More Codes Than One Game Can Hold", 14), out_);

  EXPECT_EQ(0, Compile(Game(1, 127, false)));
  EXPECT_EQ(1, Compile(Game(1, 128, false)));
  EXPECT_EQ(Opening() + ErrorReport(2, "Has More Code Lines Than One Code Can Hold", 15), out_);
  // An off code stores its line count alone. 128 gives 0x80, still read as off, while 129 would
  // give 0x81 and read as on with one line.
  EXPECT_EQ(0, Compile(Game(1, 128, true)));
  EXPECT_EQ(1, Compile(Game(1, 129, true)));
}

TEST_F(Gs200, ConvertsEachFormOfBinary) {
  struct Case {
    const char* name;
    // A game count of 0 sets no bound: games are read until the file ends or an empty name is its
    // last byte.
    std::string bin;
    std::string text;
  };
  // clang-format off
  const Case cases[] = {
      {"header alone", std::string(4, '\0'), ""},
      {"line count 0x80 is off with 128 lines",
       std::string("\0\0\0\1G\0\1C\0\x80", 10) + std::string(128 * 6, '\x11'),
       "\"G\"\r\n\"C\" .off\r\n" + [] {
         // A lambda called on the spot, as a loop cannot stand in an initializer. Its 128 lines
         // match the 128 * 6 bytes of 0x11 in the binary.
         std::string lines;
         for (int i = 0; i < 128; ++i) lines += "11111111 1111\r\n";
         return lines;
       }() + ".end\r\n\r\n"},
      {"line count 0x01 is off with one line",
       std::string("\0\0\0\1G\0\1C\0\x01\x80\x01\x23\x45\xFF\xFF", 16),
       "\"G\"\r\n\"C\" .off\r\n80012345 FFFF\r\n.end\r\n\r\n"},
      {"tokens in a name stay bytes", std::string("\0\0\0\1\xFF\xFA\0\1\xFF\xFA\xF8\0\0", 13),
       "\"\xFF\xFA\"\r\n\"Infinite HealthLives\" .off\r\n.end\r\n\r\n"},
      {"game count 0 sets no bound", std::string("\0\0\0\0G\0\0H\0\0", 10),
       "\"G\"\r\n.end\r\n\r\n\"H\"\r\n.end\r\n\r\n"},
      {"game count 0: an empty name as the last byte ends the list",
       std::string("\0\0\0\0G\0\0\0", 8), "\"G\"\r\n.end\r\n\r\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(0, ToText(c.bin));
    EXPECT_EQ(c.text, txt());
    EXPECT_EQ(Opening() + "Done Converting to Text.", out_);
  }
}

// The offset is where the unfinished item starts, not where the file ends: cut to 24 bytes, the
// code line is named at 19. A description is written only once its line count is read, since that
// byte decides about .off, so a cut to 18 bytes gives the game name alone.
TEST_F(Gs200, ABinaryCutShortIsReportedWithWhatWasReadWhole) {
  struct Cut {
    size_t length;  // bytes of the demo list kept
    const char* text;
    std::string message;
  };
  const std::string game = "\"Demo Game\"\r\n";
  const std::string code1 = "\"Infinite Health\"\r\n80012345 FFFF\r\n";
  const Cut cuts[] = {
      {8, "", "Error: File Ends Inside A Game Name At Byte 4!!\n"},
      {14, "\"Demo Game\"\r\n", "Error: File Ends Before The Code Count Of A Game At Byte 14!!\n"},
      {15, "\"Demo Game\"\r\n", "Error: File Ends Before The Last Code Of A Game At Byte 15!!\n"},
      {17, "\"Demo Game\"\r\n", "Error: File Ends Inside A Description At Byte 15!!\n"},
      {18, "\"Demo Game\"\r\n", "Error: File Ends Before The Line Count Of A Code At Byte 18!!\n"},
      {19, "\"Demo Game\"\r\n\"Infinite Health\"\r\n",
       "Error: File Ends Before The Last Code Line Of A Code At Byte 19!!\n"},
      {24, "\"Demo Game\"\r\n\"Infinite Health\"\r\n",
       "Error: File Ends Inside A Code Line At Byte 19!!\n"},
      {sizeof kDemoBin - 1,
       "\"Demo Game\"\r\n\"Infinite Health\"\r\n80012345 FFFF\r\n\"Max Money\" .off\r\n"
       "80023456 0063\r\n",
       "Error: File Ends Inside A Code Line At Byte 42!!\n"},
  };
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(1, ToText(kDemo.substr(0, c.length)));
    EXPECT_EQ(c.text, txt());
    EXPECT_EQ(Opening() + c.message, out_);
  }
  // Every cut is reported, none is taken for a whole list.
  for (size_t length = 0; length < kDemo.size(); ++length) {
    SCOPED_TRACE(length);
    EXPECT_EQ(1, ToText(kDemo.substr(0, length)));
    // The text must be a beginning of the whole one, so a cut may leave lines out but not change
    // any.
    EXPECT_EQ(std::string(kDemoText).substr(0, txt().size()), txt());
  }
}

// Whatever the header does not count is damage too, as is the file of the
// other ROM type, which the report then names.
TEST_F(Gs200, ABinaryThatIsNotOneWholeListIsReported) {
  // Bytes behind the counted games are read on trial: if they form whole game records the message
  // says that the header counts too few, otherwise that bytes follow the last game. Both name the
  // first surplus byte, 7 after a game G without codes.
  struct Case {
    const char* name;
    std::string bin;
    // In the ROM type 1 case the dashes pass for the header and "New Game ---" for a name. The '0'
    // at byte 17 then means 48 codes and the one at 21 an off code with 48 lines. Two lines fit,
    // at 22 and 28, and the 3 bytes from 34 on are too few for a third.
    std::string text;
    std::string message;
  };
  // clang-format off
  const Case cases[] = {
      {"no header", "", "", "Error: File Ends Inside The Header At Byte 0!!\n"},
      {"half a header", std::string("\0\0", 2), "", "Error: File Ends Inside The Header At Byte 0!!\n"},
      {"an empty name before the count is met", std::string("\0\0\0\3G\0\0\0\0H\0\0", 12),
       "\"G\"\r\n.end\r\n\r\n", "Error: Game With An Empty Name At Byte 7!!\n"},
      {"the end of the file before the count is met", std::string("\0\0\0\3G\0\0", 7),
       "\"G\"\r\n.end\r\n\r\n", "Error: File Ends Before The Last Game Of The List At Byte 7!!\n"},
      {"whole game records after the count", std::string("\0\0\0\1G\0\0H\0\0I\0\1C\0\0", 16),
       "\"G\"\r\n.end\r\n\r\n", "Error: More Games Than The Header Counts At Byte 7!!\n"},
      {"a cut game record after the count", std::string("\0\0\0\1G\0\0H\0", 9),
       "\"G\"\r\n.end\r\n\r\n", "Error: Bytes After The Last Game At Byte 7!!\n"},
      {"an empty name after the count", std::string("\0\0\0\1G\0\0\0", 8),
       "\"G\"\r\n.end\r\n\r\n", "Error: Bytes After The Last Game At Byte 7!!\n"},
      {"bytes after the empty name of a list without a count",
       std::string("\0\0\0\0G\0\0\0\0H\0\0", 12), "\"G\"\r\n.end\r\n\r\n",
       "Error: Bytes After The Last Game At Byte 8!!\n"},
      {"a ROM type 1 list", Gs199List(std::string("G\0" "00", 4)),
       "\"New Game ---\"\r\n\"0G\" .off\r\n30FFFFFF FFFF\r\nFFFFFFFF FFFF\r\n",
       "Error: File Ends Inside A Code Line At Byte 34!!\n"
       "This Looks Like A ROM Type 1 List\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(1, ToText(c.bin));
    EXPECT_EQ(c.text, txt());
    EXPECT_EQ(Opening() + c.message, out_);
  }
}

// Compares bytes, not texts, because the converted text has lost the comments and the loose
// spelling of the code lines.
TEST_F(Gs200, CompiledConvertedAndCompiledAgainGivesTheSameBytes) {
  const std::string text =
      "# A list of two games\n"
      "\"Rally Thunder\"\n"
      "\"unlimited energy\"\n"
      "D0012345 0001\n8001 2345 ffff\n"
      "\"always have key\" .OFF\n"
      "80023456 0063\n"
      ".end\n\n"
      "\"Moon Patrol X\"\n"
      "\"activate player 2\"\n"
      "30012345 00FF\n"
      ".end\n";
  ASSERT_EQ(0, Compile(text));
  // Kept before the second compile writes the binary again; otherwise there would be nothing to
  // compare with.
  const std::string first = bin();
  ASSERT_EQ(0, ToText(first));
  ASSERT_EQ(0, Compile(txt()));
  EXPECT_EQ(first, bin());
}

}  // namespace
