// compiler/export/utf8_text.h - the bytes of a stored name or description as
// UTF-8 text for a cheat file and its file name.
#ifndef COMPILER_EXPORT_UTF8_TEXT_H_
#define COMPILER_EXPORT_UTF8_TEXT_H_

#include <string>

// The bytes as UTF-8: kept as they are when they are valid UTF-8 already,
// else read as Latin-1. Each control character (below 0x20, 0x7F) becomes
// `control`, so that the text stays on one line.
std::string ToUtf8(const std::string& bytes, char control);

#endif  // COMPILER_EXPORT_UTF8_TEXT_H_
