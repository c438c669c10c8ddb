#include "codelist/word_tokens.h"

#include <cstring>

#include "codelist/characters.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Title case by table: title[after_word][c] is what c becomes, and
// word_byte[c] whether a letter after c is made small.
struct Classes {
  bool word_byte[256];
  unsigned char title[2][256];
  constexpr Classes() : word_byte(), title() {
    for (int c = 0; c < 256; ++c) {
      const char ch = static_cast<char>(c);
      word_byte[c] = IsLetterOrDigit(ch);
      title[0][c] = static_cast<unsigned char>(Upper(ch));
      title[1][c] = static_cast<unsigned char>(Lower(ch));
    }
  }
};
constexpr Classes kClasses;

// Title-cases the `length` bytes at p and marks where a word may begin: bit
// i of starts[i / 64] is set when byte i is now a capital, which only a
// letter after no letter or digit becomes. The text is at most 64 * 4 bytes.
constexpr size_t kMarkedBytes = 64 * 4;

#if defined(__SSE2__)
// 0xFF in each byte of v from lo to hi (both ASCII), else 0. Bytes from
// 0x80 compare as negative and are in no range.
inline __m128i InRange(__m128i v, char lo, char hi) {
  return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(lo - 1))),
                       _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(hi + 1))));
}

void MarkedTitleCase(unsigned char* p, size_t length, uint64_t* starts) {
  __m128i before = _mm_setzero_si128();  // the block before, for its last byte
  for (size_t at = 0; at < length; at += 16) {
    const size_t n = length - at < 16 ? length - at : 16;
    __m128i* block = reinterpret_cast<__m128i*>(p + at);
    const __m128i c = _mm_loadu_si128(block);
    const __m128i prev = _mm_or_si128(_mm_slli_si128(c, 1), _mm_srli_si128(before, 15));
    const __m128i prev_word = _mm_or_si128(
        _mm_or_si128(InRange(prev, 'A', 'Z'), InRange(prev, 'a', 'z')), InRange(prev, '0', '9'));
    const __m128i upper = InRange(c, 'A', 'Z');
    const __m128i lower = InRange(c, 'a', 'z');
    // A capital after a word byte is made small, a small letter after any
    // other byte a capital: either way its 0x20 bit flips. The bytes after
    // the text stay as they are.
    const __m128i in_text =
        _mm_cmplt_epi8(_mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                       _mm_set1_epi8(static_cast<char>(n)));
    const __m128i start =
        _mm_and_si128(in_text, _mm_andnot_si128(prev_word, _mm_or_si128(upper, lower)));
    const __m128i flip = _mm_and_si128(
        in_text, _mm_or_si128(_mm_and_si128(prev_word, upper), _mm_andnot_si128(prev_word, lower)));
    _mm_storeu_si128(block, _mm_xor_si128(c, _mm_and_si128(flip, _mm_set1_epi8(0x20))));
    starts[at / 64] |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(start)))
                       << (at % 64);
    before = c;
  }
}
#else
void MarkedTitleCase(unsigned char* p, size_t length, uint64_t* starts) {
  TitleCase(reinterpret_cast<char*>(p), length);
  for (size_t i = 0; i < length; ++i) {
    starts[i / 64] |= static_cast<uint64_t>(static_cast<unsigned>(p[i] - 'A') < 26u) << (i % 64);
  }
}
#endif

// Moves the n bytes at p + from to p + to, to at most from: a description's
// pieces are too short for a call to pay.
inline void MoveDown(unsigned char* p, size_t to, size_t from, size_t n) {
  if (to == from) return;
  for (size_t k = 0; k < n; ++k) p[to + k] = p[from + k];
}

// Whether the n bytes at p are `word`; its first two letters are known to be.
inline bool Matches(const unsigned char* p, const char* word, size_t n) {
  for (size_t k = 2; k < n; ++k) {
    if (p[k] != static_cast<unsigned char>(word[k])) return false;
  }
  return true;
}

// The same as CompressWords for a text of any length, a byte at a time.
size_t CompressLong(unsigned char* p, size_t length, const WordTable& table) {
  TitleCase(reinterpret_cast<char*>(p), length);
  size_t to = 0, from = 0;
  while (from < length) {
    const WordToken* found = from + 1 < length ? table.Starting(p[from], p[from + 1]) : nullptr;
    const size_t n = found != nullptr ? table.Length(found) : 0;
    if (n > 0 && length - from >= n && std::memcmp(p + from, found->word, n) == 0) {
      p[to++] = found->byte;
      from += n;
    } else {
      p[to++] = p[from++];
    }
  }
  return to;
}

}  // namespace

void TitleCase(char* text, size_t length) {
  unsigned char* p = reinterpret_cast<unsigned char*>(text);
  unsigned after_word = 0;
  for (size_t i = 0; i < length; ++i) {
    const unsigned char c = p[i];
    p[i] = kClasses.title[after_word][c];
    after_word = kClasses.word_byte[c];
  }
}

size_t CompressWords(char* text, size_t length, const WordTable& table) {
  unsigned char* p = reinterpret_cast<unsigned char*>(text);
  if (length > kMarkedBytes) return CompressLong(p, length, table);
  uint64_t starts[kMarkedBytes / 64] = {};
  MarkedTitleCase(p, length, starts);
  // Only the capitals are looked up; the text between the words found is
  // moved down in one piece.
  size_t to = 0, from = 0;
  for (size_t w = 0; w < kMarkedBytes / 64; ++w) {
    for (uint64_t bits = starts[w]; bits != 0; bits &= bits - 1) {
      const size_t at = w * 64 + static_cast<size_t>(__builtin_ctzll(bits));
      if (at < from || at + 1 >= length) continue;  // inside a word replaced, or the last byte
      const WordToken* found = table.Starting(p[at], p[at + 1]);
      if (found == nullptr) continue;
      const size_t n = table.Length(found);
      if (length - at < n || !Matches(p + at, found->word, n)) continue;
      MoveDown(p, to, from, at - from);
      to += at - from;
      p[to++] = found->byte;
      from = at + n;
    }
  }
  MoveDown(p, to, from, length - from);
  return to + length - from;
}

const char* WordOf(const WordTable& table, uint8_t c) {
  for (const WordToken& t : table) {
    if (t.byte == c) return t.word;
  }
  return nullptr;
}
