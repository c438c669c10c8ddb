/*
 * Turns the outcomes of a compile into console text and, where a decision is needed, into a yes or
 * no read from one key. Refused lines are looked up by error code in a fixed table and printed in
 * the order given. Failures that end the run share one form and give back 1, so a caller can
 * report and return in a single statement. Nothing is kept between calls.
 */
#include "compiler/console/messages.h"

#include <string>

#include "compiler/console/key.h"
#include "compiler/console/print.h"

namespace {

// Compared for equality with a running count, so a report pauses once at most: 12 refusals pause
// after the last, 30 pause after the 12th and then run on.
constexpr int kPauseAfter = 12;

struct ErrorText {
  LineError error;
  const char* message;
  const char* type_line;
};

const ErrorText kErrorTexts[] = {
    {kErrNoQuotes, " Doesnt Have Description In Quotes\n", "Error Type #2\n"},
    {kErrTooManyQuotes, " Has Too Many Quotes\n", "Error Type #3\n"},
    {kErrTooFewDigits, " Doesnt Have Enough Characters In Address & Value\n", "Error Type #4\n"},
    {kErrTooManyDigits, " Has Too Many Characters In Address & Value\n", "Error Type #5\n"},
    {kErrTooLong, " Contains A String Longer Than 30 Characters\n", "Error Type #13\n"},
    {kErrTooManyCodes, " Has More Codes Than One Game Can Hold\n", "Error Type #14\n"},
    {kErrTooManyLines, " Has More Code Lines Than One Code Can Hold\n", "Error Type #15\n"},
    {kErrNoEndLine, " Starts A Game That Has No End Line\n", "Error Type #16\n"},
    {kErrEmptyName, " Has An Empty Game Name\n", "Error Type #17\n"},
    {kErrOnCodeNoLines, " Is An On Code Without Code Lines\n", "Error Type #18\n"},
    {kErrNotDescription, " Is Neither A Description Nor An End Line After A Game Line\n",
     "Error Type #19\n"},
    {kErrGameNotQuoted, " Is A Game Line That Does Not Begin With A Quote\n", "Error Type #20\n"},
    {kErrEmptyMaster, " Is A Master Code Heading Without Master Code Lines\n", "Error Type #21\n"},
    {kErrTokenByte, " Holds A Character That The Shark Shows As A Word\n", "Error Type #22\n"},
    {kErrNameEndMarker, " Starts A Game Name With The End Marker Byte 0xFF\n", "Error Type #23\n"},
    {kErrZeroByte, " Holds A Zero Byte: Save The List As Plain Text\n", "Error Type #24\n"},
    {kErrAfterQuote, " Has Text After Its Closing Quote Other Than .off\n", "Error Type #25\n"},
};

// Asks "<what exists> Already, Overwrite? (y/n) " and reads the answer.
bool MayReplace(const Console& console, std::string_view exists) {
  Print(console, exists, " Already, Overwrite? (y/n) ");
  // The prompt ends without a newline; ReadKey flushes standard output before it waits.
  const int key = ReadKey();
  // Only y or Y agrees. The end of the input comes back as -1 and counts as a no, so a run with
  // empty input replaces nothing.
  if (key != 'y' && key != 'Y') {
    Print(console, "\n'y' Key Not Pressed... ABORTING!!\n");
    return false;
  }
  Print(console, "\n");
  return true;
}

}  // namespace

void PrintOpening(const Console& console, const char* verb, const char* source,
                  const char* destination) {
  Print(console, "100% Working - No Known Bugs\n\n", verb, " ", source);
  // A null destination leaves out the " to " part.
  if (destination != nullptr) Print(console, " to ", destination);
  Print(console, " ... Please Wait...\n");
}

void PrintTotals(const Console& console, uint64_t games, uint64_t codes) {
  Print(console, "Total Games Compiled: ", games, "\nTotal Codes Compiled: ", codes,
        "\nDone Converting to Bin.\n\nDO NOT UPLOAD THIS FILE DIRECTLY TO THE SHARK!!");
}

void DisplayErrors(const Console& console, const std::vector<Refusal>& refusals, bool may_pause) {
  int Lines = 0;
  for (const Refusal& r : refusals) {
    for (const ErrorText& e : kErrorTexts) {
      if (e.error != r.error) continue;
      Print(console, "Syntax Error:  Fatal Error!!\n  Line ", r.line, e.message, e.type_line);
    }
    ++Lines;
    if (Lines == kPauseAfter && may_pause) {
      Print(console, "Press Any Key to Continue..\n");
      ReadKey();
    }
  }
}

int Refuse(const Console& console, std::string_view subject, std::string_view why) {
  Print(console, "Error: ", subject, " ", why, "!!\n");
  return 1;
}

int Abort(const Console& console, std::string_view why) {
  Print(console, why, "...ABORTING!!\n");
  return 1;
}

int FileError(const Console& console, const char* what, const char* name) {
  return Refuse(console, what, name);
}

int DamageError(const Console& console, const ListDamage& damage) {
  // With offset 16 the line ends in "At Byte 16!!".
  Refuse(console, damage.what, "At Byte " + std::to_string(damage.offset));
  // 0 means that no other ROM type is suggested.
  if (damage.other_rom_type != 0) {
    Print(console, "This Looks Like A ROM Type ", damage.other_rom_type, " List\n");
  }
  return 1;
}

void PrintKeptDestination(const Console& console, const char* name) {
  Print(console, "Kept The Old ", name, ": Name A New File To Get The Text Read Whole\n");
}

bool MayReplaceDestination(const Console& console) {
  return MayReplace(console, "Second Filename Exists");
}

bool MayReplaceFiles(const Console& console, size_t count) {
  // The joined string is a temporary that lives until MayReplace returns, long enough for its
  // string_view. A count of 1 gives "1 File Exists", 3 gives "3 Files Exist".
  return MayReplace(console,
                    std::to_string(count) + (count == 1 ? " File Exists" : " Files Exist"));
}
