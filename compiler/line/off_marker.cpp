/*
 * Sorts the text after a closing quote in one forward pass: leading blanks, the four marker
 * characters in either case, then only blanks to the end.
 */
#include "compiler/line/off_marker.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

AfterQuote Find_In_String(std::string_view after, size_t& marker) {
  size_t i = 0;
  while (i < after.size() && IsBlank(after[i])) ++i;
  if (i == after.size()) return AfterQuote::kBlank;
  if (after.size() - i < 4 || after[i] != '.' || (after[i + 1] | 0x20) != 'o' ||
      (after[i + 2] | 0x20) != 'f' || (after[i + 3] | 0x20) != 'f') {
    return AfterQuote::kOther;
  }
  // Set before the tail is checked, so " .off x" changes marker to 1 and still returns kOther.
  marker = i;
  for (i += 4; i < after.size(); ++i) {
    if (!IsBlank(after[i])) return AfterQuote::kOther;
  }
  return AfterQuote::kMarker;
}
