// compiler/line/off_marker.h - finds the ".off" marker that makes a code
// off by default: it closes a quoted line, after the closing quote.
#ifndef COMPILER_LINE_OFF_MARKER_H_
#define COMPILER_LINE_OFF_MARKER_H_

// Returns 1 when the NUL-terminated line ends in ".off" (any letter case)
// and that marker begins after the line's second quote character, else 0.
// Anything may stand between the closing quote and the marker, nothing after
// it. The line is not changed.
int Find_In_String(const char* string);

#endif  // COMPILER_LINE_OFF_MARKER_H_
