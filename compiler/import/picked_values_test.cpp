/*
 * Checks how options are read and filled into codes, which entries pick nothing, and that the
 * quick yes-or-no check agrees with the full read. The first two tests build a small entry and
 * pass it through PickValues, the table cases going on to FillValue when a code is expected. The
 * last test needs no entry: it crosses a list of option texts with several widths and compares the
 * two readers directly.
 */
#include "compiler/import/picked_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets just the fields that decide a pick: the code, its options and its range. An empty range
// counts as none.
CheatEntry Picking(const std::string& code, const std::vector<std::string>& options,
                   const std::string& range = "") {
  CheatEntry entry;
  entry.code = code;
  entry.options = options;
  entry.option_range = range;
  return entry;
}

TEST(PickValues, FillsEachRunWithEachOptionsValue) {
  const struct {
    const char* code;
    const char* option;
    const char* label;
    const char* filled;  // empty: no code
    ReasonKind kind;
    const char* why;
  } kCases[] = {
      {"80010000 00??", "Ten:10", "Ten", "80010000 000A", ReasonKind::kNone, ""},
      {"80010000 00??", "Hex:0x1f", "Hex", "80010000 001F", ReasonKind::kNone, ""},
      {"80010000 ????", "Zero:0", "Zero", "80010000 0000", ReasonKind::kNone, ""},
      {"80010000 ????", "Padded:0x0001", "Padded", "80010000 0001", ReasonKind::kNone, ""},
      {"80010000 ????", ":12", "12", "80010000 000C", ReasonKind::kNone, ""},
      {"80010000 ??0?+80010002 ??", "A: Level 1: 3", "A: Level 1", "80010000 0303+80010002 03",
       ReasonKind::kNone, ""},
      {"80010000 00??", "Big:256", "Big", "", ReasonKind::kOptionTooWide,
       "Option Value Wider Than 2 Digits (Big:256)"},
      {"80010000 000?", "Big:99999999999999999999999", "Big", "", ReasonKind::kOptionTooWide,
       "Option Value Wider Than 1 Digit (Big:99999999999999999999999)"},
      {"80010000 00??", "Bad:0x", "Bad", "", ReasonKind::kOptionWithoutValue,
       "Option Without A Value (Bad:0x)"},
      {"80010000 00??", "Bad:1e", "Bad", "", ReasonKind::kOptionWithoutValue,
       "Option Without A Value (Bad:1e)"},
      {"80010000 00??", "NoColon", "NoColon", "", ReasonKind::kOptionWithoutValue,
       "Option Without A Value (NoColon)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.option);
    PickedValues picked = PickValues(Picking(c.code, {c.option}));
    ASSERT_TRUE(picked.picks);
    EXPECT_TRUE(picked.why.empty());
    // Stops the test here on a wrong count, since the lines below index the first code.
    ASSERT_EQ(1u, picked.codes.size());
    EXPECT_EQ(c.label, picked.codes[0].label);
    EXPECT_EQ(c.kind, picked.codes[0].why.kind);
    EXPECT_EQ(c.why, picked.codes[0].why.words);
    // A refused option has empty digits, which FillValue would pad to all zeros, so the fill is
    // compared only where a code is expected.
    if (*c.filled != '\0') {
      EXPECT_EQ(c.filled, FillValue(c.code, picked.codes[0].digits));
    }
  }
}

TEST(PickValues, RangesAndCodesWithoutAPick) {
  // The range is quoted whole in the reason and its bounds are not read.
  PickedValues range = PickValues(Picking("80010000 ????", {}, "OptionRange = 0:99"));
  EXPECT_TRUE(range.picks);
  EXPECT_EQ(ReasonKind::kValueFromRange, range.why.kind);
  EXPECT_EQ("Value Picked From A Range (OptionRange = 0:99)", range.why.words);
  EXPECT_TRUE(range.codes.empty());
  EXPECT_FALSE(PickValues(Picking("80010000 ????", {})).picks);  // read as it stands
  // Options alone do not make a pick: without a "?" there is nowhere to put a value.
  EXPECT_FALSE(PickValues(Picking("80010000 0001", {"Unused:1"})).picks);
}

// The count of the options beyond the limit tells a code from none as the
// full read of an option does.
TEST(PickValues, OptionGivesCodeAgreesWithTheFullRead) {
  // The texts sit on the edges of the parsing: blanks and tabs around a value, an upper-case "0X",
  // a colon with nothing after it, no colon at all. The 20-digit numbers take the path that counts
  // length instead of converting, while "Lead" has more digits than that but shrinks to 15, a
  // single F, once its zeros are gone.
  const char* kOptions[] = {"Ten:10",
                            "Hex:0x1f",
                            "Zero:0",
                            "Zeros:000",
                            "Hex zero:0x00",
                            ":12",
                            "A: B: 3",
                            "Sp: 0x0A ",
                            "Big:256",
                            "Ff:0xFF",
                            "Fff:0xfff",
                            "Bad:0x",
                            "Bad:1e",
                            "Bad:",
                            "Bad:-1",
                            "NoColon",
                            "Wide:18446744073709551615",
                            "Wider:99999999999999999999",
                            "Lead:0000000000000000000000015",
                            "Two:1:B",
                            "Late:1 B",
                            "Inner: x1",
                            "Tab:\t0X1a\r",
                            ":",
                            "",
                            "0x1F",
                            "Key:0x1F:"};
  for (const char* option : kOptions) {
    // 1 to 4 lie around the widths of the short values, where 0xfff passes from 3 on; 19 and 20
    // lie on either side of the length of the 20-digit decimals.
    for (size_t width : {1, 2, 3, 4, 16, 19, 20}) {
      SCOPED_TRACE(std::string(option) + " in " + std::to_string(width));
      // Only whether a code results is compared, since the quick check gives no reason or digits.
      EXPECT_EQ(PickOption(option, width).why.empty(), OptionGivesCode(option, width));
    }
  }
}

}  // namespace
