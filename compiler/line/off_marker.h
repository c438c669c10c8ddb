// compiler/line/off_marker.h - the ".off" marker that makes a code off by
// default, and what else may stand after the closing quote of a game or
// description line.
#ifndef COMPILER_LINE_OFF_MARKER_H_
#define COMPILER_LINE_OFF_MARKER_H_

#include <cstddef>
#include <string_view>

// What follows the closing quote of a quoted line.
enum class AfterQuote {
  kBlank,   // nothing, or only blanks and tabs
  kMarker,  // one off marker ".off" (any letter case), blanks and tabs before and after it
  kOther,   // anything else
};

// Reads `after`, the text that follows a line's closing quote. With kMarker,
// `marker` is set to the place of the marker's dot in `after`.
AfterQuote Find_In_String(std::string_view after, size_t& marker);

#endif  // COMPILER_LINE_OFF_MARKER_H_
