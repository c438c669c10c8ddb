#include "compiler/text/words.h"

#include <cstring>

namespace {

struct Token {
  uint8_t byte;
  const char* word;  // as searched on compile; a trailing blank belongs to it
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
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsLetterOrDigit(unsigned char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }
char Upper(unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); }
char Lower(unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); }

void TitleCase(char* string) {
  if (string[0] == '\0') return;
  string[0] = Upper(static_cast<unsigned char>(string[0]));
  for (char* p = string + 1; *p != '\0'; ++p) {
    unsigned char before = static_cast<unsigned char>(p[-1]);
    *p = IsLetterOrDigit(before) ? Lower(static_cast<unsigned char>(*p))
                                 : Upper(static_cast<unsigned char>(*p));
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
        size_t length = std::strlen(t.word);
        if (std::strncmp(from, t.word, length) == 0) found = &t;
        break;
      }
    }
    if (found != nullptr) {
      *to++ = static_cast<char>(found->byte);
      from += std::strlen(found->word);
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
