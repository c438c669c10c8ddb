/*
 * Checks the console texts by gathering them in a string and comparing it whole, so a changed
 * space or line end fails a test. The syntax error tests build their output through Report, each
 * call with a fresh string. The last test sends four reports through one Console, so their order
 * and line ends are checked too.
 */
#include "compiler/console/messages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

// Leaves `may_pause` at its default of true, so a long list reads a key from standard input.
std::string Report(const std::vector<Refusal>& refusals) {
  std::string out;
  DisplayErrors(Console(out), refusals);
  return out;
}

TEST(DisplayErrors, PrintsTheBlockOfEachRefusalInTheOrderGiven) {
  // Line numbers are printed in full.
  EXPECT_EQ(
      "Syntax Error:  Fatal Error!!\n  Line 5 Doesnt Have Description In Quotes\nError Type #2\n"
      "Syntax Error:  Fatal Error!!\n  Line 70000 Doesnt Have Enough Characters In Address & "
      "Value\nError Type #4\n",
      Report({{5, kErrNoQuotes}, {70000, kErrTooFewDigits}}));
}

struct TextCase {
  LineError error;
  const char* text;
};
const TextCase kTexts[] = {
    {kErrTooManyQuotes, " Has Too Many Quotes\nError Type #3\n"},
    {kErrTooManyDigits, " Has Too Many Characters In Address & Value\nError Type #5\n"},
    {kErrTooLong, " Contains A String Longer Than 30 Characters\nError Type #13\n"},
    {kErrZeroByte, " Holds A Zero Byte: Save The List As Plain Text\nError Type #24\n"},
};

TEST(DisplayErrors, EachErrorHasItsMessageAndTypeLine) {
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(c.text);
    // Each table text starts with a space because it follows the line number directly.
    EXPECT_EQ(std::string("Syntax Error:  Fatal Error!!\n  Line 3") + c.text,
              Report({{3, c.error}}));
  }
}

TEST(DisplayErrors, PausesOnceAfterTheTwelfth) {
  // The pause reads its key from standard input: give it an empty one.
  int saved = dup(STDIN_FILENO);
  int empty = open("/dev/null", O_RDONLY);
  // Reading now meets end of file at once, so the pause cannot hold up the test.
  dup2(empty, STDIN_FILENO);
  const std::string out = Report(std::vector<Refusal>(20, Refusal{1, kErrNoQuotes}));
  // Put back before the comparison, so later tests in this process find their own standard input
  // again.
  dup2(saved, STDIN_FILENO);
  close(empty);
  close(saved);
  const std::string block =
      "Syntax Error:  Fatal Error!!\n  Line 1 Doesnt Have Description In Quotes\nError Type #2\n";
  std::string want;
  for (int i = 0; i < 20; ++i) {
    want += block;
    // Counted from 0, so 11 is the twelfth block; eight more follow without a second pause.
    if (i == 11) want += "Press Any Key to Continue..\n";
  }
  EXPECT_EQ(want, out);
}

// Every refusal of a file or a run takes one form, and returns status 1.
TEST(Refuse, EveryReportOfAFileThatCannotBeUsedTakesOneForm) {
  std::string out;
  const Console console(out);
  EXPECT_EQ(1, Refuse(console, "g.cht", "Is Not A Cheat File"));
  EXPECT_EQ(1, FileError(console, "Cannot Read", "list.txt"));
  EXPECT_EQ(1, DamageError(console, ListDamage{"Game Record Cut Short", 70000, 0}));
  // The last field, 1, adds the ROM type line; the 0 above adds none.
  EXPECT_EQ(1, DamageError(console, ListDamage{"Code Count Past The End", 4, 1}));
  EXPECT_EQ(
      "Error: g.cht Is Not A Cheat File!!\n"
      "Error: Cannot Read list.txt!!\n"
      "Error: Game Record Cut Short At Byte 70000!!\n"
      "Error: Code Count Past The End At Byte 4!!\n"
      "This Looks Like A ROM Type 1 List\n",
      out);
}

}  // namespace
