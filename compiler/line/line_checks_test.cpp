#include "compiler/line/line_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct QuoteCase {
  const char* line;
  LineError error;
  bool off;
};
const QuoteCase kQuoteCases[] = {
    {"\"Max Money", kErrNoQuotes, false},
    {"no quotes", kErrNoQuotes, false},
    {"\"Max\" \"Money\"", kErrTooManyQuotes, false},
    {"\"A\"\"", kErrTooManyQuotes, false},
    {"\"Max\" off \"", kErrTooManyQuotes, false},  // the count comes first
    {"\"123456789012345678901234567890\"", kNoError, false},
    {" \"123456789012345678901234567890\"", kErrTooLong, false},  // the leading blank counts
    {"\"1234567890123456789012345678901\"", kErrTooLong, false},
    {"\"123456789012345678901234567890\" ", kErrTooLong, false},  // so does a trailing one
    {"\"123456789012345678901234567890\" .off", kNoError, true},
    // The marker takes the character before it along, as " .off" is written.
    {"\"123456789012345678901234567890\".off", kNoError, true},
    {"\"1234567890123456789012345678901\".off", kErrTooLong, true},
    {"\"1234567890123456789012345678901\".OFF", kErrTooLong, true},
    {"\"123456789012345678901234567890\"  .off", kErrTooLong, true},
    {"\"\"", kNoError, false},
    // After the closing quote: blanks, tabs and one marker, nothing else.
    {"\"All Cars\" .off ", kNoError, true},
    {"\"All Cars\"\t.Off\t \t", kNoError, true},
    {"\"All Cars\" \t", kNoError, false},
    {"\"Max Money\" off", kErrAfterQuote, false},
    {"\"Game\" extra", kErrAfterQuote, false},
    {"\"Max Money\"x.off", kErrAfterQuote, false},
    {"\"Max Money\" .off.off", kErrAfterQuote, false},
    {"\"Max Money\" .off x", kErrAfterQuote, false},
    {"\"Max Money\" . off", kErrAfterQuote, false},
    {"\"Max Money\" .of", kErrAfterQuote, false},
    {"\"1234567890123456789012345678901\" junk", kErrAfterQuote, false},  // before the length
};

TEST(LineChecks, CheckForQuotesCountsQuotesReadsTheTailAndMeasuresTheWholeLine) {
  for (const QuoteCase& c : kQuoteCases) {
    SCOPED_TRACE(c.line);
    const QuotedLine got = CheckForQuotes(c.line, kNoTokens);
    EXPECT_EQ(c.error, got.error);
    EXPECT_EQ(c.off, got.off);
  }
}

TEST(LineChecks, CheckForQuotesRefusesTokenBytesOnlyBetweenTheQuotes) {
  EXPECT_EQ(kErrTokenByte, CheckForQuotes("\"Max \xF6\"", 0xF6).error);
  EXPECT_EQ(kNoError, CheckForQuotes("\"Max \xF5\"", 0xF6).error);
  EXPECT_EQ(kNoError, CheckForQuotes("\"Max \xF8\"", 0xF9).error);
  EXPECT_EQ(kErrAfterQuote, CheckForQuotes("\"Max\" \xFF", 0xF6).error);
  // clang-format off
  EXPECT_EQ(kErrTooLong, CheckForQuotes("\"\xFF" "123456789012345678901234567890\"", 0xF6).error);
  // clang-format on
  EXPECT_EQ(kNoError, CheckForQuotes("\"Max \xFF\"", kNoTokens).error);
}

// The rules one at a time, each over the whole line, as a model of the check.
QuotedLine ModelCheck(const std::string& line, unsigned first_token) {
  size_t quotes = 0;
  for (char c : line) quotes += c == '"';
  const size_t open = line.find('"');
  const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
  if (quotes < 2) return {kErrNoQuotes, false};
  if (quotes > 2) return {kErrTooManyQuotes, false, close};
  // The tail without its blanks and tabs at either end must be empty or the marker.
  std::string tail = line.substr(close + 1);
  tail.erase(0, tail.find_first_not_of(" \t") == std::string::npos ? tail.size()
                                                                   : tail.find_first_not_of(" \t"));
  tail.erase(tail.find_last_not_of(" \t") + 1);
  std::string lower = tail;
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (!tail.empty() && lower != ".off") return {kErrAfterQuote, false, close};
  const bool off = !tail.empty();
  int measured = static_cast<int>(line.size()) - 2;
  if (off) measured -= line[close + 1] == '.' ? 4 : 5;
  if (measured > 30) return {kErrTooLong, off, close};
  for (size_t i = open + 1; i < close; ++i) {
    if (static_cast<unsigned char>(line[i]) >= first_token) return {kErrTokenByte, off, close};
  }
  return {kNoError, off, close};
}

TEST(LineChecks, CheckForQuotesAgreesWithTheRulesOneAtATime) {
  const char pick[] = "\"\"  \t\t..ooOfFfFxa\x7F\x80\xF5\xF6\xF9\xFA\xFF";
  uint32_t seed = 99;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
  for (int n = 0; n < 200000; ++n) {
    std::string line;
    // Lines as long as a line can be and beyond, read a block or a byte at a time.
    const size_t length = next() % 140;
    // Mostly lines with their quotes where users put them, so that every
    // rule after the quote count is reached.
    if (next() % 2) {
      line = std::string(next() % 4 ? 0 : next() % 70, ' ') + "\"" + std::string(next() % 34, 'm') +
             "\"";
      if (next() % 2) line += std::string(next() % 3, ' ') + (next() % 2 ? ".off" : ".OfF");
    }
    while (line.size() < length) line += pick[next() % (sizeof pick - 1)];
    SCOPED_TRACE(line);
    // The token bytes: eight at a time from 0x80 on, one at a time below.
    for (unsigned first_token : {0x7Fu, 0x80u, 0xF6u, 0xF9u, 0xFFu, kNoTokens}) {
      const QuotedLine model = ModelCheck(line, first_token),
                       got = CheckForQuotes(line, first_token);
      ASSERT_EQ(model.error, got.error);
      ASSERT_EQ(model.off, got.off);
      ASSERT_EQ(model.close, got.close);
    }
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
    {"8001234g FFFF", kErrTooFewDigits, 0, 0},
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

TEST(LineChecks, ReadCodeLineOfThirteenCharactersAgreesWithTheDigitCount) {
  // Lines of the usual length, which the usual form reads apart.
  const char pick[] = "0123456789abcdefABCDEF g:\xE0";
  uint32_t seed = 7;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
  for (int n = 0; n < 100000; ++n) {
    std::string line(13, ' ');
    for (char& c : line)
      c = next() % 3 ? "0123456789ABCDEF"[next() % 16] : pick[next() % (sizeof pick - 1)];
    std::string digits;
    for (char c : line) {
      if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    }
    SCOPED_TRACE(line);
    uint32_t address = 0;
    uint16_t value = 0;
    const LineError error = ReadCodeLine(line, address, value);
    if (digits.size() != 12) {
      ASSERT_EQ(digits.size() < 12 ? kErrTooFewDigits : kErrTooManyDigits, error);
      continue;
    }
    ASSERT_EQ(kNoError, error);
    ASSERT_EQ(std::stoul(digits.substr(0, 8), nullptr, 16), address);
    ASSERT_EQ(std::stoul(digits.substr(8), nullptr, 16), value);
  }
}

}  // namespace
