#include "codelist/words.h"

#include <cstring>

namespace {

struct Token {
  uint8_t byte;
  const char* word;  // as searched on compile; a trailing blank belongs to it
  size_t length;     // of word
  constexpr Token(uint8_t b, const char* w) : byte(b), word(w), length(0) {
    while (w[length] != '\0') ++length;
  }
};

// Search order matters where two words would claim the same characters.
const Token kTable200[] = {
    {0xFF, "Infinite "}, {0xFE, "Always "}, {0xFD, "Player "}, {0xFC, "Unlimited "},
    {0xFB, "Activate "}, {0xFA, "Health"},  {0xF9, "Energy"},  {0xF8, "Lives"},
    {0xF7, "Have "},     {0xF6, "Key"},
};

const Token kTable199[] = {
    {0xFF, "Infinite "}, {0xFE, "Health"},   {0xFD, "Team"},     {0xFC, "Have "},
    {0xFB, "Unlimited "}, {0xFA, "Maximum "}, {0xF9, "Missiles"},
};

struct Spelling {
  uint8_t byte;
  const char* word;
};

const Spelling kSpelled199[] = {
    {0xFF, "INFINITE "}, {'%', "INFINITE "}, {'>', "INFINITE "}, {0xFE, "HEALTH"},
    {'^', "HEALTH"},     {0xFD, "TEAM"},     {'&', "TEAM"},      {0xFC, "HAVE "},
    {'*', "HAVE "},      {0xFB, "UNLIMITED "}, {0xFA, "MAXIMUM "}, {0xF9, "MISSILES"},
    {'$', "MISSILES"},
};

// ASCII classes only: bytes from 0x80 are neither letters nor digits.
struct Classes {
  bool letter_or_digit[256];
  char upper[256];
  char lower[256];
  constexpr Classes() : letter_or_digit(), upper(), lower() {
    for (int c = 0; c < 256; ++c) {
      bool is_upper = c >= 'A' && c <= 'Z';
      bool is_lower = c >= 'a' && c <= 'z';
      letter_or_digit[c] = is_upper || is_lower || (c >= '0' && c <= '9');
      upper[c] = static_cast<char>(is_lower ? c - 32 : c);
      lower[c] = static_cast<char>(is_upper ? c + 32 : c);
    }
  }
};
constexpr Classes kClasses;

// A letter after a letter or digit is made small, any other capital.
void TitleCase(char* string) {
  bool after_word = false;
  for (unsigned char* p = reinterpret_cast<unsigned char*>(string); *p != '\0'; ++p) {
    unsigned char c = *p;
    *p = static_cast<unsigned char>(after_word ? kClasses.lower[c] : kClasses.upper[c]);
    after_word = kClasses.letter_or_digit[c];
  }
}

// After title case every word of a table starts with a capital letter that
// follows no letter or digit, and goes on in small letters: no two words
// can claim the same characters, and no two words of a table start with
// the same two letters. Replacing each occurrence in one pass from the left
// therefore gives what searching the words one after the other gives.
template <size_t N>
void Compress(char* string, const Token (&table)[N]) {
  TitleCase(string);
  char* to = string;
  for (const char* from = string; *from != '\0';) {
    const Token* found = nullptr;
    if (*from >= 'A' && *from <= 'Z') {
      for (const Token& t : table) {
        if (t.word[0] != from[0] || t.word[1] != from[1]) continue;
        if (std::strncmp(from, t.word, t.length) == 0) found = &t;
        break;
      }
    }
    if (found != nullptr) {
      *to++ = static_cast<char>(found->byte);
      from += found->length;
    } else {
      *to++ = *from++;
    }
  }
  *to = '\0';
}

}  // namespace

void Compress_String_200(char* string) { Compress(string, kTable200); }

void Compress_String_199(char* string) { Compress(string, kTable199); }

const char* Word_200(uint8_t c) {
  for (const Token& t : kTable200) {
    if (t.byte == c) return t.word;
  }
  return nullptr;
}

const char* Word_199(uint8_t c) {
  for (const Spelling& s : kSpelled199) {
    if (s.byte == c) return s.word;
  }
  return nullptr;
}
