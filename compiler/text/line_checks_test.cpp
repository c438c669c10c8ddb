/*
 * Tests the line checks and the error report through the global error table. The fixture empties
 * that table before each test, and the loops over case tables empty it again for each case, so the
 * entry under test is always ER[0]. Check tests compare the return value with the recorded code,
 * while report tests capture standard output and compare it in full, pause text included.
 */
#include "compiler/text/line_checks.h"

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
// The limit is met from both sides. Thirty characters with " .off" make a line of 37, and 37 - 5 -
// 2 = 30 passes; a second blank before the marker makes it 31 and is refused.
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
    reset_state();
    // A number other than the reset value, so that the test sees RecordError copy LineNum into Er.
    LineNum = 7;
    EXPECT_EQ(c.error == 0 ? 0 : 1, CheckForQuotes(c.line));
    // Asserted, because ER[0] means nothing for this case unless an entry was recorded.
    ASSERT_EQ(c.error == 0 ? 0 : 1, Error);
    if (c.error != 0) {
      EXPECT_EQ(c.error, ER[0]);
      EXPECT_EQ(7u, Er[0]);
    }
  }
}

struct AddCase {
  const char* line;
  const char* normal;  // null when the line is refused
  char error;
};
// Separators may be of any kind or absent, since only the digits count. The word "infinite" adds
// two of them, which makes 14 and refuses the line.
const AddCase kAddCases[] = {
    {"80012345 FFFF", "80012345 FFFF", 0},
    {"8001 2345 FFFF", "80012345 FFFF", 0},
    {"80012345:ffff", "80012345 ffff", 0},
    {"\t80012345FFFF  ", "80012345 FFFF", 0},
    {"80012345 FFF", nullptr, kErrTooFewDigits},
    {"80012345 FFFFF", nullptr, kErrTooManyDigits},
    {"80012345 FFFF infinite", nullptr, kErrTooManyDigits},  // the f and the e are digits
    {"", nullptr, kErrTooFewDigits},
};

TEST_F(LineChecks, CheckValidAddNormalisesTwelveDigitsAndRefusesOthers) {
  for (const AddCase& c : kAddCases) {
    SCOPED_TRACE(c.line);
    reset_state();
    // The check rewrites its argument, so each case is copied into a writable buffer of the size
    // the compiles use.
    char line[80];
    std::strcpy(line, c.line);
    if (c.normal != nullptr) {
      EXPECT_EQ(0, CheckValidAdd(line));
      EXPECT_STREQ(c.normal, line);
      EXPECT_EQ(0, Error);
    } else {
      EXPECT_EQ(1, CheckValidAdd(line));
      EXPECT_STREQ(c.line, line);  // a refused line is left as it was
      ASSERT_EQ(1, Error);
      EXPECT_EQ(c.error, ER[0]);
    }
  }
}

// 79 digits are the most that a line buffer holds, far beyond the 12 that the check has room to
// store. The count must run on to the end without storing the rest.
TEST_F(LineChecks, CheckValidAddTakesALongLineOfDigits) {
  char line[80];
  std::memset(line, 'a', 79);
  line[79] = '\0';
  EXPECT_EQ(1, CheckValidAdd(line));
  EXPECT_EQ(kErrTooManyDigits, ER[0]);
}

TEST_F(LineChecks, DisplayErrorsPrintsTheBlockOfEachError) {
  LineNum = 5;
  CheckForQuotes("\"Max Money");
  // Too large for 16 bits, so a table that kept line numbers in such a type would print a
  // different one.
  LineNum = 70000;  // line numbers are printed in full
  char line[80] = "80012345 FFF";
  CheckValidAdd(line);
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
// Codes whose type number does not follow from the code itself, such as '5' with type #13, so a
// wrong pairing in the message table shows.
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
  // With /dev/null as standard input a read meets the end of the file at once, so the test does
  // not wait for a key. The saved descriptor is put back before the comparison, so later tests
  // find their input as it was.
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
    // Index 11 is the twelfth error, and the prompt follows its block.
    if (i == 11) want += "Press Any Key to Continue..\n";
  }
  EXPECT_EQ(want, out);
}

TEST_F(LineChecks, RecordingStopsAtTheTablesEnd) {
  // Five errors more than the table holds: Error must stay at kMaxErrors, as DisplayErrors uses it
  // as the bound for reading the table.
  for (int i = 0; i < kMaxErrors + 5; ++i) RecordError(kErrNoQuotes);
  EXPECT_EQ(kMaxErrors, Error);
}

}  // namespace
