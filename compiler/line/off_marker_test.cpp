#include "compiler/line/off_marker.h"

#include <gtest/gtest.h>

namespace {

struct MarkerCase {
  const char* line;
  int want;
};
const MarkerCase kMarkers[] = {
    {"\"Max Money\" .off", 1},   {"\"Max Money\" .OFF", 1}, {"\"Max Money\".Off", 1},
    {"\"Max Money\" x.off", 1},  {"\"Max Money\" .off.off", 1},
    {"\"Max Money\" .off ", 0},  {"\"Max Money\" off", 0},  {"\"Max .off\"", 0},
    {"\"Max Money .off", 0},     {"\"Max Money\"", 0},      {"", 0},
};

TEST(FindInString, FindsTheMarkerOnlyWhereItClosesTheLineAfterTheQuotes) {
  for (const MarkerCase& c : kMarkers) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.want, Find_In_String(c.line));
  }
}

}  // namespace
