// compiler/text/line_reader.h - reads a text code list one line at a time,
// the way the compiles see it: LF ends a line, a line comes in pieces of at
// most 79 characters, and a look-ahead can return to a remembered place.
#ifndef COMPILER_TEXT_LINE_READER_H_
#define COMPILER_TEXT_LINE_READER_H_

#include <cstdint>

#include "compiler/text/source_file.h"

constexpr int kLineSize = 80;                   // a line buffer: 79 characters and a NUL
constexpr int kMaxLineLength = kLineSize - 1;

class LineReader {
 public:
  // Raw: every byte but LF is a character of its line. DosText: CR bytes
  // are dropped wherever they stand and a Ctrl-Z byte ends the text.
  enum Mode { kRaw, kDosText };

  // A place to return to: where the next line starts, and whether the text
  // had ended there.
  struct Place {
    uint64_t offset;
    bool ended;
  };

  // Opens the named file from its start. Returns false when it cannot be
  // opened.
  bool Open(const char* name, Mode mode);

  // Reads the next line into data (kLineSize characters) without its LF,
  // NUL-terminated. A line longer than 79 characters leaves its rest to the
  // next read; one of exactly 79 leaves its LF, so the next read gives an
  // empty line. The last line counts whether or not it ends in LF. When no
  // further line is found, data is empty and Ended() turns true.
  void ReadLine(char* data);

  bool Ended() const { return ended_; }

  // True when the line last read held a NUL byte (data ends at the first).
  bool HadNul() const { return nul_; }

  // True once the file could not be read; the text then looks ended.
  bool Failed() const { return file_.Failed(); }

  Place Tell() const { return Place{file_.Tell(), ended_}; }

  // Goes back to a place Tell() gave; the next read yields the line that
  // followed it.
  void Seek(Place place);

 private:
  SourceFile file_;
  Mode mode_ = kRaw;
  bool ended_ = false;
  bool nul_ = false;
};

#endif  // COMPILER_TEXT_LINE_READER_H_
