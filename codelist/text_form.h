// codelist/text_form.h - the text form of a code list, as the compiles
// read it and as the conversion to text and the import write it
// (compiler/line/line_writer.h), and as veltrup tells it from a binary:
//   "Game Name"          a game line: the name between two quotes
//   "Description" .off   a code's line: its description, and the off marker
//                        when the code is off by default
//   80012345 FFFF        a code line: 8 address digits, a blank, 4 value digits
//   # a remark           a comment line, passed over, as an empty line is
//   .end                 the end line of a game
// Every line written ends in CR LF, and each game's end line is followed by
// an empty line. A compile ends a line at LF and drops every CR, and a
// Ctrl-Z byte ends the text.
#ifndef CODELIST_TEXT_FORM_H_
#define CODELIST_TEXT_FORM_H_

#include <cstddef>

namespace txt {

constexpr char kLineEnd[] = "\r\n";
constexpr size_t kLineEndLength = sizeof kLineEnd - 1;
constexpr char kTextEnd = '\x1A';  // Ctrl-Z

// The longest line that a compile reads as one: a longer one comes in
// pieces of this many characters.
constexpr size_t kMaxLineLength = 79;

// Game and description lines.
constexpr char kQuote = '"';
// The characters of a game name or a description, between the quotes.
constexpr size_t kMaxNameLength = 30;
// After the closing quote, in any letter case, with blanks or tabs around
// it: the code is off by default. Written with a blank before it.
constexpr char kOffMarker[] = ".off";
constexpr size_t kOffMarkerLength = sizeof kOffMarker - 1;
constexpr char kOffTail[] = " .off";
constexpr size_t kOffTailLength = sizeof kOffTail - 1;

// Code lines.
constexpr size_t kAddressDigits = 8;
constexpr size_t kValueDigits = 4;
constexpr size_t kCodeLineDigits = kAddressDigits + kValueDigits;
constexpr size_t kCodeLineLength = kAddressDigits + 1 + kValueDigits;  // as written

// Comment lines: a compile passes over every line that begins with the
// mark. Those that the import writes begin with the mark and a blank and
// are at most kMaxCommentLength long, one short of the longest line, so
// that a compile reads each as one line with its line end.
constexpr char kCommentMark = '#';
constexpr char kCommentStart[] = "# ";
constexpr size_t kMaxCommentLength = kMaxLineLength - 1;

// A compile takes every line that begins with the mark for an end line.
constexpr char kEndMark = '.';
constexpr char kEndLine[] = ".end";

}  // namespace txt

#endif  // CODELIST_TEXT_FORM_H_
