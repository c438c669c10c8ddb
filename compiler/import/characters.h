// compiler/import/characters.h - the character tests and conversions that
// every part of the import shares: ASCII only, so that no locale changes
// how a cheat file is read. The tests of one character are inline: the
// readers call them for every byte.
#ifndef COMPILER_IMPORT_CHARACTERS_H_
#define COMPILER_IMPORT_CHARACTERS_H_

#include <string>

// A blank: a space, a tab, or a line end (LF or CR). A line end counts as a
// blank everywhere in the import: a value that goes on over several lines
// holds them, and they part its words as a space would.
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }  // 0 to 9
inline bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }  // A to Z
inline bool IsLower(char c) { return c >= 'a' && c <= 'z'; }  // a to z
inline bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
// 0 to 9, A to F, a to f
inline bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// a to z made A to Z, every other byte unchanged
inline char Upper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
// A to Z made a to z, every other byte unchanged
inline char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

std::string UpperCase(std::string text);
std::string LowerCase(std::string text);

// The text without the blanks at either end.
std::string Trim(const std::string& text);

// True when `text` begins with `prefix`, letters compared in any case.
bool StartsWithNoCase(const std::string& text, const std::string& prefix);

#endif  // COMPILER_IMPORT_CHARACTERS_H_
