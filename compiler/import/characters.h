// compiler/import/characters.h - the character tests and conversions that
// every part of the import shares: ASCII only, so that no locale changes
// how a cheat file is read.
#ifndef COMPILER_IMPORT_CHARACTERS_H_
#define COMPILER_IMPORT_CHARACTERS_H_

#include <string>

// A blank: a space, a tab, or a line end (LF or CR). A line end counts as a
// blank everywhere in the import: a value that goes on over several lines
// holds them, and they part its words as a space would.
bool IsBlank(char c);

bool IsDigit(char c);     // 0 to 9
bool IsHexDigit(char c);  // 0 to 9, A to F, a to f
bool IsLetter(char c);    // A to Z, a to z
bool IsUpper(char c);     // A to Z
bool IsLower(char c);     // a to z

char Upper(char c);  // a to z made A to Z, every other byte unchanged
char Lower(char c);  // A to Z made a to z, every other byte unchanged

std::string UpperCase(std::string text);
std::string LowerCase(std::string text);

// The text without the blanks at either end.
std::string Trim(const std::string& text);

// True when `text` begins with `prefix`, letters compared in any case.
bool StartsWithNoCase(const std::string& text, const std::string& prefix);

#endif  // COMPILER_IMPORT_CHARACTERS_H_
