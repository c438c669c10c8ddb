// compiler/line/line_writer.h - writes the lines of a text code list
// (codelist/text_form.h), each with its line end: for the conversion to text, at a
// place that has room for them, and for the import, onto the end of a
// string.
#ifndef COMPILER_LINE_LINE_WRITER_H_
#define COMPILER_LINE_LINE_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "codelist/text_form.h"

namespace txt {

// The length of the line of a name of `length` bytes: the name between two
// quotes, kOffTail when `off`, the line end.
constexpr size_t NameLineLength(size_t length, bool off) {
  return length + 2 + (off ? kOffTailLength : 0) + kLineEndLength;
}

// Writes the line of `name` at `to`, which must have room for it
// (NameLineLength), and returns its length.
size_t PutNameLine(char* to, std::string_view name, bool off);
void AppendNameLine(std::string& text, std::string_view name, bool off = false);
std::string NameLine(std::string_view name, bool off = false);

// Writes the code line of `address` and `value` at `to`, the line end
// included: kCodeLineLength + kLineEndLength bytes.
void PutCodeLine(char* to, uint32_t address, uint16_t value);

// Appends `line` as it is, and the line end.
void AppendLine(std::string& text, std::string_view line);

// The end line of a game and the empty line after it.
void AppendEndLines(std::string& text);
std::string EndLines();

// The most characters of a comment that is one line as it is: the comment
// start, the comment, the line end (AppendWrappedComment).
constexpr size_t kCommentRoom = kMaxCommentLength - (sizeof kCommentStart - 1);

// Appends `comment` over as many comment lines as it takes, each at most
// kMaxCommentLength long, the lines after the first indented by two blanks,
// so that no comment is cut short: each line is broken at its last blank
// that leaves it in the room (a word longer than a line at the line's end),
// and the blanks and line ends at either end of the rest are dropped. An
// empty comment is one line.
void AppendWrappedComment(std::string& text, std::string_view comment);

}  // namespace txt

#endif  // COMPILER_LINE_LINE_WRITER_H_
