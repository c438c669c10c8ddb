#include "codelist/characters.h"

#include <cstring>

std::string UpperCase(std::string text) {
  for (char& c : text) c = Upper(c);
  return text;
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = Lower(c);
  return text;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

size_t FindNoCase(std::string_view text, std::string_view word, size_t from) {
  if (word.empty()) return from <= text.size() ? from : std::string_view::npos;
  if (from > text.size() || text.size() - from < word.size()) return std::string_view::npos;
  const size_t last = text.size() - word.size();  // the last place the word may start at
  const char first = Lower(word[0]);              // the whole word compared only where it may start
  size_t at = from;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  if (IsLower(first)) {
    // Eight bytes at a time: a byte with 0x20 set is the letter in either
    // case exactly when it is the small letter. Each place found is
    // compared whole, so that a byte marked wrongly (above one that is the
    // letter) costs a comparison only.
    constexpr uint64_t kEachByte = 0x0101010101010101u;
    const uint64_t letter = kEachByte * static_cast<uint8_t>(first);
    for (; at <= last && text.size() - at >= 8; at += 8) {
      uint64_t eight;
      std::memcpy(&eight, text.data() + at, 8);
      const uint64_t v = (eight | (0x20 * kEachByte)) ^ letter;
      for (uint64_t zero = (v - kEachByte) & ~v & (0x80 * kEachByte); zero != 0; zero &= zero - 1) {
        const size_t place = at + static_cast<size_t>(__builtin_ctzll(zero)) / 8;
        if (place > last) return std::string_view::npos;
        if (StartsWithNoCase(text.substr(place), word)) return place;
      }
    }
  }
#endif
  for (; at <= last; ++at) {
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
