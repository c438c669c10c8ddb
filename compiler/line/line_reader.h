// compiler/line/line_reader.h - reads a text code list one line at a time,
// the way the compiles see it: LF ends a line, CR bytes are dropped wherever
// they stand, a Ctrl-Z byte ends the text, and a line comes in pieces of at
// most 79 characters.
#ifndef COMPILER_LINE_LINE_READER_H_
#define COMPILER_LINE_LINE_READER_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "codelist/byte_input.h"
#include "codelist/text_form.h"

// A line buffer: the longest line and a NUL.
constexpr int kLineSize = static_cast<int>(txt::kMaxLineLength) + 1;

class LineReader {
 public:
  // Opens the named file from its start. Returns false when it cannot be
  // opened. A named pipe is read as it comes: the file is read once, front
  // to back.
  bool Open(const char* name);
  // Reads the `size` bytes at `text` instead, which must outlive the reads.
  void OpenBytes(const char* text, size_t size);

  // Reads the next line and gives it without its LF, valid until the next
  // read: a view of the reader's buffer where the line stands there whole,
  // else of the reader's copy of it. A line holds at most 79 characters: a
  // longer one leaves its rest to the next read; one of exactly 79 leaves
  // its LF, so the next read gives an empty line. The last line counts
  // whether or not it ends in LF. When no further line is found, the line is
  // empty and Ended() turns true. The kLineSize bytes from the line's first
  // on can all be read, whatever its length: those after it mean nothing.
  std::string_view ReadLine();

  bool Ended() const { return ended_; }

  // True when the line last read held a NUL byte (the line given ends at the
  // first).
  bool HadNul() const { return nul_; }

  // True once the file could not be read; the text then looks ended.
  bool Failed() const { return in_.Failed(); }

 private:
  void Reset();

  ByteInput in_;
  bool text_over_ = false;  // the file or a Ctrl-Z has ended the text
  bool ended_ = false;
  bool nul_ = false;
  char line_[kLineSize] = {};  // a line that the buffer does not hold as it is read
};

#endif  // COMPILER_LINE_LINE_READER_H_
