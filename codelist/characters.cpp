#include "codelist/characters.h"

std::string UpperCase(std::string text) {
  for (char& c : text) c = Upper(c);
  return text;
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = Lower(c);
  return text;
}

std::string_view TrimView(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlankOrLineEnd(text[first])) ++first;
  while (last > first && IsBlankOrLineEnd(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && StartsWithNoCase(a, b);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  }
  return true;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

size_t FindNoCase(std::string_view text, std::string_view word, size_t from) {
  if (word.empty()) return from <= text.size() ? from : std::string_view::npos;
  const char first = Lower(word[0]);  // the whole word compared only where it may start
  for (size_t at = from; at <= text.size() && text.size() - at >= word.size(); ++at) {
    if (Lower(text[at]) == first && StartsWithNoCase(text.substr(at), word)) return at;
  }
  return std::string_view::npos;
}

size_t Utf8Sequence(std::string_view bytes, uint32_t& c) {
  if (bytes.empty()) return 0;
  const uint8_t b = static_cast<uint8_t>(bytes[0]);
  size_t length;
  uint32_t least;
  if (b < 0x80) {
    c = b;
    return 1;
  } else if (b >= 0xC2 && b <= 0xDF) {
    length = 2, least = 0x80, c = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3, least = 0x800, c = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4, least = 0x10000, c = b & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    if (!IsUtf8Continuation(bytes[k])) return 0;
    c = c << 6 | (static_cast<uint8_t>(bytes[k]) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

bool IsUtf8(std::string_view bytes) {
  uint32_t c;
  for (size_t i = 0, length; i < bytes.size(); i += length) {
    length = Utf8Sequence(bytes.substr(i), c);
    if (length == 0) return false;
  }
  return true;
}
