// codelist/characters.h - the rules of characters that every part of both
// programs shares: the classes of a byte, its case, the blanks, hexadecimal
// digits both ways, comparison without regard to case, and UTF-8 as it is
// decoded. ASCII only, so that no locale changes how a text is read. The
// tests of one character are inline: the readers call them for every byte.
#ifndef CODELIST_CHARACTERS_H_
#define CODELIST_CHARACTERS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }  // 0 to 9
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }  // A to Z
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }  // a to z
constexpr bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
constexpr bool IsLetterOrDigit(char c) { return IsLetter(c) || IsDigit(c); }

// A control character: below 0x20, or 0x7F.
constexpr bool IsControl(char c) {
  return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F;
}

// a to z made A to Z, every other byte unchanged
constexpr char Upper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
// A to Z made a to z, every other byte unchanged
constexpr char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

std::string UpperCase(std::string text);
std::string LowerCase(std::string text);

// Two kinds of blank. Within a line of a text code list a blank is a space
// or a tab. In a cheat file a line end (LF or CR) counts as one too: a value
// that goes on over several lines holds them, and they part its words as a
// space would.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool IsBlankOrLineEnd(char c) { return IsBlank(c) || c == '\r' || c == '\n'; }

// The text without the blanks and line ends at either end.
inline std::string_view TrimView(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlankOrLineEnd(text[first])) ++first;
  while (last > first && IsBlankOrLineEnd(text[last - 1])) --last;
  return text.substr(first, last - first);
}
std::string Trim(std::string_view text);

// The value of a hexadecimal digit (0 to 9, A to F, a to f), or -1 for any
// other byte.
constexpr int HexValue(char c) {
  return IsDigit(c) ? c - '0' : Lower(c) >= 'a' && Lower(c) <= 'f' ? Lower(c) - 'a' + 10 : -1;
}
constexpr bool IsHexDigit(char c) { return HexValue(c) >= 0; }
// The upper-case digit of the low four bits of v.
constexpr char HexDigit(unsigned v) {
  return static_cast<char>((v & 0xF) < 10 ? '0' + (v & 0xF) : 'A' + (v & 0xF) - 10);
}

// Comparisons in which a letter and its other case are the same letter.
inline bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  }
  return true;
}
inline bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && StartsWithNoCase(a, b);
}
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
// The place of the first `word` in `text` from `from` on, or npos.
size_t FindNoCase(std::string_view text, std::string_view word, size_t from = 0);

// A byte that goes on a UTF-8 sequence: 0x80 to 0xBF.
constexpr bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the UTF-8 sequence at the start of `bytes` and its code
// point, or 0 when no valid sequence starts there: a stray or missing
// continuation byte, an overlong form, a surrogate and a code point beyond
// U+10FFFF are not valid.
size_t Utf8Sequence(std::string_view bytes, uint32_t& code_point);
// True when all of `bytes` is valid UTF-8.
bool IsUtf8(std::string_view bytes);

#endif  // CODELIST_CHARACTERS_H_
