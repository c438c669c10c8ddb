#include "compiler/binary/spelling.h"

#include <cstring>

#include "codelist/characters.h"
#include "codelist/text_form.h"

namespace {

constexpr uint64_t kEachByte = 0x0101010101010101u;
constexpr uint64_t kHighBits = 0x8080808080808080u;

// The high bit of each byte of `x` (high bits clear) from `lo` to `hi`.
uint64_t Between(uint64_t x, unsigned lo, unsigned hi) {
  return (x + (0x80 - lo) * kEachByte) & ~(x + (0x7F - hi) * kEachByte) & kHighBits;
}

// The high bit of each byte of `x` that is a letter, a digit or a blank.
uint64_t LettersDigitsBlanks(uint64_t x) {
  const uint64_t low = x & ~kHighBits;
  const uint64_t plain =
      Between(low | 0x20 * kEachByte, 'a', 'z') | Between(low, '0', '9') | Between(low, ' ', ' ');
  return plain & ~x;
}

}  // namespace

size_t SpellCode(char* to, const uint8_t* description, size_t length, bool off,
                 const Spelling& words) {
  const size_t slot = sizeof words.text[0];
  char* const start = to;
  *to++ = txt::kQuote;
  size_t i = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Letters, digits and blanks, which stand for no word, eight at a time;
  // each other byte by its slot.
  if (words.plain_letters && length >= 8) {
    while (i < length) {
      // The next eight bytes, or the last ones, fewer: the last eight of
      // the description read again, those before them shifted out.
      uint64_t eight;
      size_t count = 8;
      if (i + 8 <= length) {
        std::memcpy(&eight, description + i, 8);
      } else {
        count = length - i;
        std::memcpy(&eight, description + length - 8, 8);
        eight >>= 8 * (8 - count);
      }
      std::memcpy(to, &eight, 8);
      const uint64_t other = ~LettersDigitsBlanks(eight) & (kHighBits >> 8 * (8 - count));
      if (other == 0) {
        to += count;
        i += count;
        continue;
      }
      const size_t plain = static_cast<size_t>(__builtin_ctzll(other)) / 8;
      to += plain;
      i += plain;
      const uint8_t c = description[i++];
      std::memcpy(to, words.text[c], slot);
      to += words.length[c];
    }
  }
#endif
  for (; i < length; ++i) {
    std::memcpy(to, words.text[description[i]], slot);
    to += words.length[description[i]];
  }
  *to++ = txt::kQuote;
  if (off) {
    std::memcpy(to, txt::kOffTail, txt::kOffTailLength);
    to += txt::kOffTailLength;
  }
  std::memcpy(to, txt::kLineEnd, txt::kLineEndLength);
  to += txt::kLineEndLength;
  return static_cast<size_t>(to - start);
}

Spelling::Spelling(const char* (*word_of)(uint8_t)) : text(), length(), plain_letters(true) {
  for (int c = 0; c < 256; ++c) {
    const char* word = word_of(static_cast<uint8_t>(c));
    const char ch = static_cast<char>(c);
    if (word != nullptr && (IsLetterOrDigit(ch) || ch == ' ')) plain_letters = false;
    if (word == nullptr) {
      text[c][0] = static_cast<char>(c);
      length[c] = 1;
    } else {
      // The words of both tables are far shorter than a slot.
      size_t n = std::strlen(word);
      if (n > sizeof text[c]) n = sizeof text[c];
      std::memcpy(text[c], word, n);
      length[c] = static_cast<uint8_t>(n);
    }
  }
}
