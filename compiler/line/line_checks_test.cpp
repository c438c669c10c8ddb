#include "compiler/line/line_checks.h"

#include <gtest/gtest.h>

namespace {

struct QuoteCase {
  const char* line;
  LineError error;
};
const QuoteCase kQuoteCases[] = {
    {"\"Max Money", kErrNoQuotes},
    {"no quotes", kErrNoQuotes},
    {"\"Max\" \"Money\"", kErrTooManyQuotes},
    {"\"A\"\"", kErrTooManyQuotes},
    {"\"123456789012345678901234567890\"", kNoError},
    {" \"123456789012345678901234567890\"", kErrTooLong},  // the leading blank counts
    {"\"1234567890123456789012345678901\"", kErrTooLong},
    {"\"123456789012345678901234567890\" .off", kNoError},
    // The marker takes the character before it along, as " .off" is written.
    {"\"123456789012345678901234567890\".off", kNoError},
    {"\"1234567890123456789012345678901\".off", kErrTooLong},
    {"\"1234567890123456789012345678901\".OFF", kErrTooLong},
    {"\"123456789012345678901234567890\"x.off", kNoError},
    {"\"123456789012345678901234567890\"  .off", kErrTooLong},
    {"\"\"", kNoError},
};

TEST(LineChecks, CheckForQuotesCountsQuotesAndMeasuresTheWholeLine) {
  for (const QuoteCase& c : kQuoteCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.error, CheckForQuotes(c.line));
  }
}

struct CodeLineCase {
  const char* line;
  LineError error;
  uint32_t address;
  uint16_t value;
};
const CodeLineCase kCodeLineCases[] = {
    {"80012345 FFFF", kNoError, 0x80012345, 0xFFFF},
    {"0123abcd 9eF0", kNoError, 0x0123ABCD, 0x9EF0},
    {"80012345 FFFF ", kNoError, 0x80012345, 0xFFFF},
    {"8001 2345 FFFF", kNoError, 0x80012345, 0xFFFF},
    {"80012345:ffff", kNoError, 0x80012345, 0xFFFF},
    {"\t80012345FFFF  ", kNoError, 0x80012345, 0xFFFF},
    {"zD0a4x5678 0g12 3", kNoError, 0xD0A45678, 0x0123},  // anything may stand among the digits
    {"80012345 FFF", kErrTooFewDigits, 0, 0},
    {"80012345 FFFFF", kErrTooManyDigits, 0, 0},
    {"80012345 FFFF infinite", kErrTooManyDigits, 0, 0},  // the f and the e are digits
    {"", kErrTooFewDigits, 0, 0},
    {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     kErrTooManyDigits, 0, 0},
};

TEST(LineChecks, ReadCodeLineTakesTwelveDigitsAndRefusesOthers) {
  for (const CodeLineCase& c : kCodeLineCases) {
    SCOPED_TRACE(c.line);
    uint32_t address = 0;
    uint16_t value = 0;
    EXPECT_EQ(c.error, ReadCodeLine(c.line, address, value));
    if (c.error == kNoError) {
      EXPECT_EQ(c.address, address);
      EXPECT_EQ(c.value, value);
    }
  }
}

}  // namespace
