/*
 * Runs Find_In_String over a table of texts and compares the kind it returns and, for a marker,
 * the place of its dot.
 */
#include "compiler/line/off_marker.h"

#include <gtest/gtest.h>

namespace {

struct MarkerCase {
  const char* after;  // what follows the closing quote
  AfterQuote want;
  // Counted from 0 in `after`: a tab and a blank before the dot give 2. Rows of another kind hold
  // 0, which is not compared.
  size_t marker;
};
// clang-format off
const MarkerCase kMarkers[] = {
    {" .off", AfterQuote::kMarker, 1},   {" .OFF", AfterQuote::kMarker, 1},
    {".Off", AfterQuote::kMarker, 0},    {" .off ", AfterQuote::kMarker, 1},
    {"\t .oFf\t ", AfterQuote::kMarker, 2},
    {"", AfterQuote::kBlank, 0},         {" \t ", AfterQuote::kBlank, 0},
    {" x.off", AfterQuote::kOther, 0},   {" .off.off", AfterQuote::kOther, 0},
    {" off", AfterQuote::kOther, 0},     {" .of", AfterQuote::kOther, 0},
    {" .off x", AfterQuote::kOther, 0},  {"\r.off", AfterQuote::kOther, 0},
    {" .offf", AfterQuote::kOther, 0},
};
// clang-format on

TEST(FindInString, TakesBlanksAndOneMarkerAfterTheQuote) {
  for (const MarkerCase& c : kMarkers) {
    SCOPED_TRACE(c.after);
    size_t marker = 0;
    EXPECT_EQ(c.want, Find_In_String(c.after, marker));
    if (c.want == AfterQuote::kMarker) {
      EXPECT_EQ(c.marker, marker);
    }
  }
}

}  // namespace
