#include "compiler/line/line_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LineWriter, WritesEachKindOfLineWithItsLineEnd) {
  std::string text;
  txt::AppendNameLine(text, "Moon Jump");
  txt::AppendNameLine(text, "Slow Motion", true);
  txt::AppendNameLine(text, "");
  txt::AppendLine(text, "80012345 FFFF");
  txt::AppendEndLines(text);
  EXPECT_EQ("\"Moon Jump\"\r\n\"Slow Motion\" .off\r\n\"\"\r\n80012345 FFFF\r\n.end\r\n\r\n", text);
  EXPECT_EQ("\"MASTER CODE\"\r\n", txt::NameLine("MASTER CODE"));
  EXPECT_EQ(txt::NameLine("Slow Motion", true).size(), txt::NameLineLength(11, true));
  EXPECT_EQ(".end\r\n\r\n", txt::EndLines());

  char line[txt::kCodeLineLength + txt::kLineEndLength + 1] = {};
  line[sizeof line - 1] = '-';
  txt::PutCodeLine(line, 0x8001A2BCu, 0x0F0Eu);
  EXPECT_EQ("8001A2BC 0F0E\r\n-", std::string(line, sizeof line));
}

TEST(LineWriter, CommentLinesFitWhatTheCompilesReadWhole) {
  const struct {
    std::string comment;
    std::string lines;
  } kWrapped[] = {
      {"", "# \r\n"},
      {"Left Out \"Moon Jump\": No Code", "# Left Out \"Moon Jump\": No Code\r\n"},
      // one that fills its line is written as it is, its blanks at the ends too
      {" " + std::string(74, 'a') + " ", "#  " + std::string(74, 'a') + " \r\n"},
      // broken at the last blank that fits, the lines after the first indented
      {std::string(70, 'a') + " bb cc dddddd",
       "# " + std::string(70, 'a') + " bb cc\r\n#   dddddd\r\n"},
      // a word longer than a line at the line's end
      {std::string(100, 'w'),
       "# " + std::string(76, 'w') + "\r\n#   " + std::string(24, 'w') + "\r\n"},
      // the blanks and line ends around a break go, and those at the end
      {std::string(76, 'a') + " \t\r\n b \r\n", "# " + std::string(76, 'a') + "\r\n#   b\r\n"},
  };
  for (const auto& c : kWrapped) {
    SCOPED_TRACE(c.comment);
    std::string lines;
    txt::AppendWrappedComment(lines, c.comment);
    EXPECT_EQ(c.lines, lines);
  }
}

}  // namespace
