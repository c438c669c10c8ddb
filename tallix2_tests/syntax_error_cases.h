// tallix2_tests/syntax_error_cases.h - the syntax errors of text lists, one table
// for the tests that call a compile in the process and for those that run
// the built tallix2: the list, and the first error that its compile reports.
#ifndef TALLIX2_TESTS_SYNTAX_ERROR_CASES_H_
#define TALLIX2_TESTS_SYNTAX_ERROR_CASES_H_

#include <string>
#include <vector>

#include "tallix2_tests/reports.h"

struct SyntaxErrorCase {
  const char* roms;  // the ROM types the case runs for: "1", "2" or "12"
  const char* name;
  std::string text;
  int line;                     // the line the compile names
  const char* message;          // its message, after the line number
  int type;                     // its error type
  bool case_sensitive = false;  // compiled with /CASE
};

// The block that the compile prints for the first error of `c`.
inline std::string SyntaxErrorReport(const SyntaxErrorCase& c) {
  return ErrorReport(c.line, c.message, c.type);
}

inline const std::vector<SyntaxErrorCase>& SyntaxErrorCases() {
  using namespace std::string_literals;
  const auto repeat = [](int times, const std::string& text) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
  };
  // A game G with one code of `lines` code lines.
  const auto game = [&repeat](int lines, const std::string& code) {
    return "\"G\"\n" + code + "\n" + repeat(lines, "80012345 FFFF\n") + ".end\n";
  };
  const std::string test =
      "# A made-up game\r\n\"Test\"\r\n\"master code\"\r\nD0012345 0001\r\n"
      "\"infinite health\" .off\r\n8001 2345 ffff\r\n.end\r\n";  // lines 1 to 7
  const std::string two_games =
      "\"Star Courier\"\r\n\"infinite health\"\r\n80012345 ffff\r\n.end\r\n\r\n"
      "\"Harbor Quest\"\r\n\"unlimited lives\"\r\nD0045678 1234\r\n";  // lines 1 to 8
  // clang-format off
  static const std::vector<SyntaxErrorCase> cases = {
      // Quotes, digits and lengths.
      {"12", "three quotes in a description", "# list\n\n\"G\"\n\"C\"\"\n.end\n", 4,
       "Has Too Many Quotes", 3},
      {"12", "comment and empty line before the bad line",
       "\"Star Courier\"\n# note\n\n\"Too \"Many\" Quotes\"\n.end\n", 4, "Has Too Many Quotes", 3},
      {"12", "eleven digits", "\"G\"\n\"C\"\n80012345 FFF\n.end\n", 3,
       "Doesnt Have Enough Characters In Address & Value", 4},
      {"12", "only the first of two bad lines",
       "\"G\"\n\"C\"\n80012345 FFF\n\"D\"\"\n80012345 FFFF\n.end\n", 3,
       "Doesnt Have Enough Characters In Address & Value", 4},
      {"12", "in the second game", two_games + ".end\r\n\"Moon Base\"\r\n\"c\"\r\n80012345 FFF\r\n.end\r\n",
       12, "Doesnt Have Enough Characters In Address & Value", 4},
      {"12", "thirteen digits after a good line",
       "\"G\"\n\"C\"\n80012345 FFFF\n80012345 FFFF0\n.end\n", 4,
       "Has Too Many Characters In Address & Value", 5},
      {"12", "comments and empty lines between code lines count",
       "\"G\"\r\n\"C\"\r\n80012345 FFFF\r\n# note\r\n\r\n80012345 FFFF0\r\n.end\r\n", 6,
       "Has Too Many Characters In Address & Value", 5},
      {"1", "eleven digits in a master code line", "\"G\"\n\"Master Code\"\n11111111 222\n.end\n", 3,
       "Doesnt Have Enough Characters In Address & Value", 4},
      {"1", "a bad master code line after an empty line and a comment",
       "\"G\"\n\"Master Code\"\n\n# x\n11111111 222\n.end\n", 5,
       "Doesnt Have Enough Characters In Address & Value", 4},
      {"1", "master code heading without its quotes goes to the address check",
       "\"G\"\nMaster Code\n11111111 2222\n\"A\"\n.end\n", 2,
       "Doesnt Have Enough Characters In Address & Value", 4},
      {"12", "name too long", "\"1234567890123456789012345678901\"\n.end\n", 1,
       "Contains A String Longer Than 30 Characters", 13},
      {"12", "description too long", "\"G\"\n\"1234567890123456789012345678901\" .off\n.end\n", 2,
       "Contains A String Longer Than 30 Characters", 13},
      {"12", "31 characters with the marker right after the quote",
       "\"G\"\n\"1234567890123456789012345678901\".OFF\n80012345 FFFF\n.end\n", 2,
       "Contains A String Longer Than 30 Characters", 13},
      // Long lines: a line of more than 79 characters is read as several.
      // Its CR is no character of the line.
      {"12", "a line of exactly 79 characters counts two",
       "\"G\"\r\n#" + std::string(78, '-') + "\r\n\"C\"\r\n80012345 FFF\r\n.end\r\n", 5,
       "Doesnt Have Enough Characters In Address & Value", 4},
      {"12", "each piece of a longer line counts",
       "\"G\"\n#" + std::string(78, '-') + "#" + std::string(78, '-') + "# the rest\n\"C\"\"\n.end\n",
       5, "Has Too Many Quotes", 3},
      {"12", "the rest of a long code line is one more code line",
       "\"G\"\n\"C\"\n80012345 FFFF" + std::string(67, ' ') + "x\n.end\n", 4,
       "Doesnt Have Enough Characters In Address & Value", 4},
      {"12", "line numbers past 65535", repeat(70000, "#\n") + "\"G\"\n\"C\"\"\n.end\n", 70002,
       "Has Too Many Quotes", 3},
      // What may stand where: between games only empty, comment and end
      // lines; under a game line a description or its end line.
      {"12", "code line before the first description", "\"G\"\n80012345 FFFF\n\"C\"\n.end\n", 2,
       "Doesnt Have Description In Quotes", 2},
      {"12", "junk where a game line is expected", "\"G\"\n.end\nx\ny\n\"H\"\n.end\n", 3,
       "Doesnt Have Description In Quotes", 2},
      {"12", "a code line after an end line", "\"G\"\n.end\n80012345 FFFF\n\"H\"\n.end\n", 3,
       "Doesnt Have Description In Quotes", 2},
      {"12", "code line under a game line without codes", "\"G\"\n\n80012345 FFFF\n.end\n", 3,
       "Doesnt Have Description In Quotes", 2},
      {"12", "a game line indented by a blank", "\"G\"\n.end\n \"H\"\n.end\n", 3,
       "Is A Game Line That Does Not Begin With A Quote", 20},
      {"12", "indented description under a game line",
       "\"G\"\n# note\n  \"C\"\n80012345 FFFF\n.end\n", 3,
       "Is Neither A Description Nor An End Line After A Game Line", 19},
      {"12", "a tab before a description under a game line", "\"G\"\n\t\"A\"\n11111111 2222\n.end\n", 2,
       "Is Neither A Description Nor An End Line After A Game Line", 19},
      {"12", "empty game name", "\"\"\n.end\n", 1, "Has An Empty Game Name", 17},
      {"12", "an empty game name after a game", test + "\r\n\"\" .off\r\n\"C\"\r\n.end\r\n", 9,
       "Has An Empty Game Name", 17},
      {"1", "master code heading without master code lines",
       "\"G\"\n# set up\n\n\"MASTER CODE\"\n\"A\"\n11111111 2222\n.end\n", 4,
       "Is A Master Code Heading Without Master Code Lines", 21},
      // After the closing quote nothing but blanks and one off marker.
      {"12", "a marker without its dot",
       test + "\r\n\"G\"\r\n\"Max Money\" off\r\n80012345 FFFF\r\n.end\r\n", 10,
       "Has Text After Its Closing Quote Other Than .off", 25},
      {"12", "a word after a game name", "\"Star Courier\" extra\n\"C\" .off\n.end\n", 1,
       "Has Text After Its Closing Quote Other Than .off", 25},
      {"12", "text before the marker", "\"G\"\n\"C\" x.off\n80012345 FFFF\n.end\n", 2,
       "Has Text After Its Closing Quote Other Than .off", 25},
      {"12", "two markers", "\"G\"\n\"C\" .off .OFF\n80012345 FFFF\n.end\n", 2,
       "Has Text After Its Closing Quote Other Than .off", 25},
      // The length counts the blanks after the quote and after the marker.
      {"12", "a long description with a trailing blank after its marker",
       "\"G\"\n\"" + std::string(30, 'x') + "\" .off \n80012345 FFFF\n.end\n", 2,
       "Contains A String Longer Than 30 Characters", 13},
      // Bytes the list cannot hold as typed.
      {"2", "Latin-1 letter in a description", "\"G\"\n\"M\xFC\x6e\x7a\"\n80012345 FFFF\n.end\n", 2,
       "Holds A Character That The Shark Shows As A Word", 22},
      {"1", "Latin-1 letter in a ROM type 1 description", "\"G\"\n\"D\xFCne\"\n.end\n", 2,
       "Holds A Character That The Shark Shows As A Word", 22},
      {"2", "token byte with /CASE too", "\"G\"\n\"\xF6\" .off\n.end\n", 2,
       "Holds A Character That The Shark Shows As A Word", 22, true},
      {"1", "game name starting with 0xFF", "\"\xFFGame\"\n.end\n", 1,
       "Starts A Game Name With The End Marker Byte 0xFF", 23},
      {"12", "NUL byte in a comment", "\"G\"\n# a\0b\n.end\n"s, 2,
       "Holds A Zero Byte: Save The List As Plain Text", 24},
      {"1", "NUL byte in a code line", "\"G\"\n\"A\"\n11111111\0 2222\n.end\n"s, 3,
       "Holds A Zero Byte: Save The List As Plain Text", 24},
      {"2", "text saved as UTF-16", "\xFF\xFE\"\0G\0\"\0\n\0"s, 1,
       "Holds A Zero Byte: Save The List As Plain Text", 24},
      // A ROM type 2 game must have its end line, and an on code its lines.
      {"2", "game without end line", "\"G\"\n.end\n\"H\"\n\"C\"\n80012345 FFFF\n", 3,
       "Starts A Game That Has No End Line", 16},
      {"2", "Ctrl-Z before the last end line", two_games + "\x1A.end\r\n", 6,
       "Starts A Game That Has No End Line", 16},
      // Its line count byte would read back as an off code of 128 lines.
      {"2", "on code without lines", "\"G\"\n\"C\"\n.end\n", 2, "Is An On Code Without Code Lines", 18},
      // The second game line becomes a code of the first game.
      {"2", "missing end line between two games",
       "\"G\"\n\"C\"\n80012345 FFFF\n\"H\"\n\"D\"\n80012345 FFFF\n.end\n", 4,
       "Is An On Code Without Code Lines", 18},
      // Counts one above what their bytes hold.
      {"1", "208 codes", "\"G\"\n" + repeat(208, "\"C\" .off\n") + ".end\n", 1,
       "Has More Codes Than One Game Can Hold", 14},
      {"1", "208 code lines", game(208, "\"C\""), 2, "Has More Code Lines Than One Code Can Hold", 15},
      {"1", "208 code lines in an off code", game(208, "\"C\" .off"), 2,
       "Has More Code Lines Than One Code Can Hold", 15},
      {"1", "208 master code lines", game(208, "\"Master Code\""), 1,
       "Has More Code Lines Than One Code Can Hold", 15},
      {"1", "a master code and 208 codes",
       "\"G\"\n\"Master Code\"\n80012345 FFFF\n" + repeat(208, "\"C\" .off\n") + ".end\n", 1,
       "Has More Codes Than One Game Can Hold", 14},
      {"2", "256 codes", "\"G\"\n" + repeat(256, "\"C\" .off\n") + ".end\n", 1,
       "Has More Codes Than One Game Can Hold", 14},
      {"2", "an on code of 128 lines", game(128, "\"C\""), 2,
       "Has More Code Lines Than One Code Can Hold", 15},
      {"2", "an off code of 129 lines", game(129, "\"C\" .off"), 2,
       "Has More Code Lines Than One Code Can Hold", 15},
  };
  // clang-format on
  return cases;
}

#endif  // TALLIX2_TESTS_SYNTAX_ERROR_CASES_H_
