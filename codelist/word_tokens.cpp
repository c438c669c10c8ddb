#include "codelist/word_tokens.h"

#include <cstring>

namespace {

// Title case by table: kTitle[after_word][c] is what c becomes, and
// kWordByte[c] whether a letter after c is made small.
struct Classes {
  bool word_byte[256];
  unsigned char title[2][256];
  constexpr Classes() : word_byte(), title() {
    for (int c = 0; c < 256; ++c) {
      bool is_upper = c >= 'A' && c <= 'Z';
      bool is_lower = c >= 'a' && c <= 'z';
      word_byte[c] = is_upper || is_lower || (c >= '0' && c <= '9');
      title[0][c] = static_cast<unsigned char>(is_lower ? c - 32 : c);
      title[1][c] = static_cast<unsigned char>(is_upper ? c + 32 : c);
    }
  }
};
constexpr Classes kClasses;

}  // namespace

void CompressWords(char* line, const WordTable& table) {
  unsigned char* p = reinterpret_cast<unsigned char*>(line);
  size_t length = 0;
  unsigned after_word = 0;
  for (; p[length] != '\0'; ++length) {
    const unsigned char c = p[length];
    p[length] = kClasses.title[after_word][c];
    after_word = kClasses.word_byte[c];
  }
  unsigned char* to = p;
  const unsigned char* from = p;
  const unsigned char* const end = p + length;
  while (from < end) {
    const WordToken* found = table.Starting(from[0], from[1]);
    size_t n = 0;
    if (found != nullptr) {
      n = std::strlen(found->word);
      if (static_cast<size_t>(end - from) < n || std::memcmp(from, found->word, n) != 0) n = 0;
    }
    if (n > 0) {
      *to++ = found->byte;
      from += n;
    } else {
      *to++ = *from++;
    }
  }
  *to = '\0';
}

const char* WordOf(const WordTable& table, uint8_t c) {
  for (const WordToken& t : table) {
    if (t.byte == c) return t.word;
  }
  return nullptr;
}
