// compiler/text/source_text.h - a text code list as the compiles read it:
// the current line with its number, and look-aheads that count the lines
// ahead and then return to where the reading was.
#ifndef COMPILER_TEXT_SOURCE_TEXT_H_
#define COMPILER_TEXT_SOURCE_TEXT_H_

#include <cstdint>

#include "compiler/globals.h"
#include "compiler/text/line_checks.h"
#include "compiler/text/line_reader.h"

struct SourceText {
  LineReader reader;
  char data[kLineSize] = {};  // the current line

  // Opens File1 for a compile, as DOS text. Returns 0, or 1 when it cannot
  // be opened (nothing is reported).
  int Open() { return reader.Open(File1, LineReader::kDosText) ? 0 : 1; }

  // Reads the next line into data and raises LineNum when there was one.
  // Returns 0, or 1 after recording the error of a line that holds a NUL
  // byte: no part of such a line can be trusted.
  int ReadLine() {
    reader.ReadLine(data);
    if (reader.Ended()) return 0;
    ++LineNum;
    return reader.HadNul() ? RecordError(kErrZeroByte) : 0;
  }
  bool Ended() const { return reader.Ended(); }
};

// Kinds of line, by their first character. Empty lines and comment lines
// are passed over by the compiles; a quote starts a game line or a
// description line; "." an end line.
inline bool IsSkipped(const char* line) { return line[0] == '\0' || line[0] == '#'; }
inline bool IsNotSkipped(const char* line) { return !IsSkipped(line); }
inline bool IsQuoted(const char* line) { return line[0] == '"'; }
inline bool IsEndLine(const char* line) { return line[0] == '.'; }
// The line after a code's last code line: the next description, or the end
// of the game.
inline bool EndsCode(const char* line) { return IsQuoted(line) || IsEndLine(line); }

struct LookAheadCount {
  uint64_t lines = 0;        // lines counted
  bool ended_early = false;  // the text ended before a stopping line
};

// Reads ahead from the current place, counting the lines for which
// `counted` is true up to the first line for which `stops` is true or the
// end of the text, then returns to where the reading was. LineNum and data
// are left alone.
template <typename Counted, typename Stops>
LookAheadCount LookAhead(SourceText& in, Counted counted, Stops stops) {
  LookAheadCount count;
  LineReader::Place old_location = in.reader.Tell();
  char line[kLineSize];
  for (;;) {
    in.reader.ReadLine(line);
    if (in.reader.Ended()) {
      count.ended_early = true;
      break;
    }
    if (stops(line)) break;
    if (counted(line)) ++count.lines;
  }
  in.reader.Seek(old_location);
  return count;
}

#endif  // COMPILER_TEXT_SOURCE_TEXT_H_
