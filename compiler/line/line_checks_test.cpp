#include "compiler/line/line_checks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "compiler/globals.h"

namespace {

class LineChecks : public testing::Test {
 protected:
  void SetUp() override { reset_state(); }
};

struct QuoteCase {
  const char* line;
  char error;  // 0 when the line passes
};
const QuoteCase kQuoteCases[] = {
    {"\"Max Money", kErrNoQuotes},
    {"no quotes", kErrNoQuotes},
    {"\"Max\" \"Money\"", kErrTooManyQuotes},
    {"\"A\"\"", kErrTooManyQuotes},
    {"\"123456789012345678901234567890\"", 0},
    {" \"123456789012345678901234567890\"", kErrTooLong},  // the leading blank counts
    {"\"1234567890123456789012345678901\"", kErrTooLong},
    {"\"123456789012345678901234567890\" .off", 0},
    // The marker takes the character before it along, as " .off" is written.
    {"\"123456789012345678901234567890\".off", 0},
    {"\"1234567890123456789012345678901\".off", kErrTooLong},
    {"\"1234567890123456789012345678901\".OFF", kErrTooLong},
    {"\"123456789012345678901234567890\"x.off", 0},
    {"\"123456789012345678901234567890\"  .off", kErrTooLong},
    {"\"\"", 0},
};

TEST_F(LineChecks, CheckForQuotesCountsQuotesAndMeasuresTheWholeLine) {
  for (const QuoteCase& c : kQuoteCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.error, CheckForQuotes(c.line));
  }
}

struct CodeLineCase {
  const char* line;
  char error;
  uint32_t address;
  uint16_t value;
};
const CodeLineCase kCodeLineCases[] = {
    {"80012345 FFFF", 0, 0x80012345, 0xFFFF},
    {"0123abcd 9eF0", 0, 0x0123ABCD, 0x9EF0},
    {"80012345 FFFF ", 0, 0x80012345, 0xFFFF},
    {"8001 2345 FFFF", 0, 0x80012345, 0xFFFF},
    {"80012345:ffff", 0, 0x80012345, 0xFFFF},
    {"\t80012345FFFF  ", 0, 0x80012345, 0xFFFF},
    {"zD0a4x5678 0g12 3", 0, 0xD0A45678, 0x0123},  // anything may stand among the digits
    {"80012345 FFF", kErrTooFewDigits, 0, 0},
    {"80012345 FFFFF", kErrTooManyDigits, 0, 0},
    {"80012345 FFFF infinite", kErrTooManyDigits, 0, 0},  // the f and the e are digits
    {"", kErrTooFewDigits, 0, 0},
    {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     kErrTooManyDigits, 0, 0},
};

TEST_F(LineChecks, ReadCodeLineTakesTwelveDigitsAndRefusesOthers) {
  for (const CodeLineCase& c : kCodeLineCases) {
    SCOPED_TRACE(c.line);
    uint32_t address = 0;
    uint16_t value = 0;
    EXPECT_EQ(c.error, ReadCodeLine(c.line, address, value));
    if (c.error == 0) {
      EXPECT_EQ(c.address, address);
      EXPECT_EQ(c.value, value);
    }
  }
}

TEST_F(LineChecks, DisplayErrorsPrintsTheBlockOfEachError) {
  LineNum = 5;
  RecordError(kErrNoQuotes);
  LineNum = 70000;  // line numbers are printed in full
  RecordError(kErrTooFewDigits);
  testing::internal::CaptureStdout();
  DisplayErrors();
  EXPECT_EQ(
      "Syntax Error:  Fatal Error!!\n  Line 5 Doesnt Have Description In Quotes\nError Type #2\n"
      "Syntax Error:  Fatal Error!!\n  Line 70000 Doesnt Have Enough Characters In Address & "
      "Value\nError Type #4\n",
      testing::internal::GetCapturedStdout());
}

struct TextCase {
  char code;
  const char* text;
};
const TextCase kTexts[] = {
    {kErrTooManyQuotes, " Has Too Many Quotes\nError Type #3\n"},
    {kErrTooManyDigits, " Has Too Many Characters In Address & Value\nError Type #5\n"},
    {kErrTooLong, " Contains A String Longer Than 30 Characters\nError Type #13\n"},
};

TEST_F(LineChecks, EachCodeHasItsMessageAndTypeLine) {
  for (const TextCase& c : kTexts) {
    reset_state();
    LineNum = 3;
    RecordError(c.code);
    testing::internal::CaptureStdout();
    DisplayErrors();
    EXPECT_EQ(std::string("Syntax Error:  Fatal Error!!\n  Line 3") + c.text,
              testing::internal::GetCapturedStdout());
  }
}

TEST_F(LineChecks, DisplayErrorsPausesOnceAfterTheTwelfth) {
  for (int i = 0; i < 20; ++i) RecordError(kErrNoQuotes);
  // The pause reads its key from standard input: give it an empty one.
  int saved = dup(STDIN_FILENO);
  int empty = open("/dev/null", O_RDONLY);
  dup2(empty, STDIN_FILENO);
  testing::internal::CaptureStdout();
  DisplayErrors();
  std::string out = testing::internal::GetCapturedStdout();
  dup2(saved, STDIN_FILENO);
  close(empty);
  close(saved);
  const std::string block = "Syntax Error:  Fatal Error!!\n  Line 0 Doesnt Have Description In Quotes\nError Type #2\n";
  std::string want;
  for (int i = 0; i < 20; ++i) {
    want += block;
    if (i == 11) want += "Press Any Key to Continue..\n";
  }
  EXPECT_EQ(want, out);
}

TEST_F(LineChecks, RecordingStopsAtTheTablesEnd) {
  for (int i = 0; i < kMaxErrors + 5; ++i) RecordError(kErrNoQuotes);
  EXPECT_EQ(kMaxErrors, Error);
}

}  // namespace
