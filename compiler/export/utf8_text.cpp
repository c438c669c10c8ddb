/*
 * The whole string is checked once, and that answer decides how every byte from 0x80 up is
 * treated: copied as it is, or widened to two bytes as Latin-1. A single malformed byte therefore
 * turns all the others into Latin-1 too.
 */
#include "compiler/export/utf8_text.h"

#include <cstddef>

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// True when `bytes` is well-formed UTF-8: no stray or missing continuation
// byte, no overlong form, no surrogate, nothing above U+10FFFF.
bool IsUtf8(const std::string& bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    size_t more;
    unsigned long value;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
      value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      value = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      value = c & 0x07;
    } else {
      return false;
    }
    // Keeps `bytes[i + k]` below inside the string when a character is cut short at the end.
    if (bytes.size() - i <= more) return false;
    for (size_t k = 1; k <= more; ++k) {
      const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
      if (!IsContinuation(next)) return false;
      value = (value << 6) | (next & 0x3F);
    }
    // The smallest value that needs each length, by number of continuation bytes. E0 80 80 decodes
    // to 0, below 0x800, so it is overlong.
    const unsigned long least[] = {0, 0x80, 0x800, 0x10000};
    if (value < least[more] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      return false;
    }
    i += more + 1;
  }
  return true;
}

}  // namespace

std::string ToUtf8(const std::string& bytes, char control) {
  const bool utf8 = IsUtf8(bytes);
  std::string text;
  for (char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) {
      text += control;
    } else if (c < 0x80 || utf8) {
      text += ch;
    } else {
      // A Latin-1 byte is its own code point: 0xE9 gives 0xC3, then 0xA9.
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}
