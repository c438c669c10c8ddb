// codelist/word_tokens.h - word tokens, the bytes that stand for whole
// words in the descriptions of a binary code list, and how a compile puts
// them into a description. Each ROM type has its own table (gs200/words.h,
// gs199/words.h).
#ifndef CODELIST_WORD_TOKENS_H_
#define CODELIST_WORD_TOKENS_H_

#include <cstddef>
#include <cstdint>

struct WordToken {
  uint8_t byte;
  const char* word;  // as searched on compile, in title case; a trailing blank belongs to it
};

// A ROM type's words, in the order the compile searches them, with an index
// by their first two letters. After title case a word can only begin where
// a capital follows no letter or digit, and goes on in small letters; no two
// words of a table begin with the same two letters. So replacing each
// occurrence in one pass from the left gives what searching the words one
// after the other gives.
class WordTable {
 public:
  template <size_t N>
  constexpr explicit WordTable(const WordToken (&words)[N])
      : words_(words), count_(N), index_(), length_() {
    static_assert(N < 32, "a token table holds at most 31 words");
    for (size_t i = 0; i < N; ++i) {
      index_[words[i].word[0] - 'A'][words[i].word[1] - 'a'] = static_cast<uint8_t>(i + 1);
      size_t n = 0;
      while (words[i].word[n] != '\0') ++n;
      length_[i] = static_cast<uint8_t>(n);
    }
  }

  // The word that begins with the letters `first` (a capital) and `second`
  // (a small letter), or null.
  const WordToken* Starting(unsigned char first, unsigned char second) const {
    unsigned f = first - 'A', s = second - 'a';
    if (f >= 26 || s >= 26 || index_[f][s] == 0) return nullptr;
    return &words_[index_[f][s] - 1];
  }
  // The length of a word of this table, one that Starting gave.
  size_t Length(const WordToken* word) const { return length_[word - words_]; }
  const WordToken* begin() const { return words_; }
  const WordToken* end() const { return words_ + count_; }

 private:
  const WordToken* words_;
  size_t count_;
  uint8_t index_[26][26];  // 1 + the word's place in words_, or 0
  uint8_t length_[32];
};

// Title-cases the `length` bytes at `text` in place, as a compile does: a
// letter after a letter or digit is made lower case, any other letter upper
// case; the byte before the first counts as no letter; only the ASCII
// letters change, and bytes from 0x80 are neither letters nor digits.
void TitleCase(char* text, size_t length);

// The bytes that CompressWords may read and write for a text of `length`
// bytes: whole blocks of 16.
constexpr size_t CompressRoom(size_t length) { return (length + 15) / 16 * 16; }

// Rewrites the `length` bytes at `text` in place: TitleCase, then each
// word of `table` replaced by its token byte. Returns the new length, never
// more than `length`. The buffer at `text` must hold CompressRoom(length)
// bytes; those after the text keep their values.
size_t CompressWords(char* text, size_t length, const WordTable& table);

// The word that byte c stands for in `table`, or null.
const char* WordOf(const WordTable& table, uint8_t c);

#endif  // CODELIST_WORD_TOKENS_H_
