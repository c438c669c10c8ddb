#include "codelist/gs200/words.h"

namespace {

// Search order matters where two words would claim the same characters.
constexpr WordToken kTable200[] = {
    {0xFF, "Infinite "}, {0xFE, "Always "}, {0xFD, "Player "}, {0xFC, "Unlimited "},
    {0xFB, "Activate "}, {0xFA, "Health"},  {0xF9, "Energy"},  {0xF8, "Lives"},
    {0xF7, "Have "},     {0xF6, "Key"},
};

const WordTable kWords200(kTable200);

}  // namespace

size_t Compress_String_200(char* text, size_t length) {
  return CompressWords(text, length, kWords200);
}

const char* Word_200(uint8_t c) { return WordOf(kWords200, c); }
