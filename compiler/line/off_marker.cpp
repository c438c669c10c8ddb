/*
 * Skips blanks, matches the marker in any letter case, then lets nothing but blanks follow it.
 */
#include "compiler/line/off_marker.h"

#include "codelist/characters.h"
#include "codelist/text_form.h"

AfterQuote Find_In_String(std::string_view after, size_t& marker) {
  size_t i = 0;
  while (i < after.size() && IsBlank(after[i])) ++i;
  if (i == after.size()) return AfterQuote::kBlank;
  if (!StartsWithNoCase(after.substr(i), txt::kOffMarker)) return AfterQuote::kOther;
  // Set before the tail is checked, so " .off x" changes it too and still gives kOther.
  marker = i;
  for (i += txt::kOffMarkerLength; i < after.size(); ++i) {
    if (!IsBlank(after[i])) return AfterQuote::kOther;
  }
  return AfterQuote::kMarker;
}
