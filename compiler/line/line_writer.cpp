/*
 * Builds lines of text in two ways: the Put functions write into room that the caller has made and
 * add no NUL, while the Append functions grow a string. AppendNameLine joins the two, sizing the
 * string first and letting PutNameLine fill it. NameLine and EndLines run their Append function on
 * an empty string.
 */
#include "compiler/line/line_writer.h"

#include <cstring>

#include "codelist/characters.h"
#include "codelist/hex_pair.h"

namespace txt {

size_t PutNameLine(char* to, std::string_view name, bool off) {
  char* const start = to;
  *to++ = kQuote;
  std::memcpy(to, name.data(), name.size());
  to += name.size();
  *to++ = kQuote;
  if (off) {
    std::memcpy(to, kOffTail, kOffTailLength);
    to += kOffTailLength;
  }
  std::memcpy(to, kLineEnd, kLineEndLength);
  return static_cast<size_t>(to + kLineEndLength - start);
}

void AppendNameLine(std::string& text, std::string_view name, bool off) {
  const size_t at = text.size();
  // NameLineLength must count exactly the bytes PutNameLine writes: "Slow Motion" with `off` takes
  // 11 + 2 + 5 + 2 = 20. `name` must not be a view of `text`, whose bytes resize may move.
  text.resize(at + NameLineLength(name.size(), off));
  PutNameLine(&text[at], name, off);
}

std::string NameLine(std::string_view name, bool off) {
  std::string line;
  AppendNameLine(line, name, off);
  return line;
}

void PutCodeLine(char* to, uint32_t address, uint16_t value) {
  PutCodeLineDigits(to, address, value, ' ');
  std::memcpy(to + kCodeLineLength, kLineEnd, kLineEndLength);
}

void AppendLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

void AppendEndLines(std::string& text) {
  AppendLine(text, kEndLine);
  text += kLineEnd;
}

std::string EndLines() {
  std::string lines;
  AppendEndLines(lines);
  return lines;
}

void AppendWrappedComment(std::string& text, std::string_view comment) {
  // Most comments fit on one line, which is then the comment as it is.
  constexpr size_t kStart = sizeof kCommentStart - 1;
  if (comment.size() <= kCommentRoom) {
    const size_t at = text.size();
    text.resize(at + kStart + comment.size() + kLineEndLength);
    char* to = &text[at];
    std::memcpy(to, kCommentStart, kStart);
    std::memcpy(to + kStart, comment.data(), comment.size());
    std::memcpy(to + kStart + comment.size(), kLineEnd, kLineEndLength);
    return;
  }
  const char kIndent[] = "  ";
  std::string_view rest = comment;
  for (bool first = true; first || !rest.empty(); first = false) {
    const size_t room =
        kMaxCommentLength - (sizeof kCommentStart - 1) - (first ? 0 : sizeof kIndent - 1);
    size_t cut = rest.size();
    if (cut > room) {
      // A blank at index `room` still counts, since the text before it just fills the line: 70
      // letters and then " bb cc dddddd", with room for 76, break at index 76.
      cut = rest.rfind(' ', room);
      // With no blank to break at, or one that would leave the line empty, the text is split at
      // the full room.
      if (cut == std::string_view::npos || cut == 0) cut = room;
    }
    text += kCommentStart;
    if (!first) text += kIndent;
    AppendLine(text, rest.substr(0, cut));
    rest = TrimView(rest.substr(cut));
  }
}

}  // namespace txt
