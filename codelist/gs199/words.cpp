#include "codelist/gs199/words.h"

namespace {

// Search order matters where two words would claim the same characters.
constexpr WordToken kTable199[] = {
    {0xFF, "Infinite "},  {0xFE, "Health"},   {0xFD, "Team"},     {0xFC, "Have "},
    {0xFB, "Unlimited "}, {0xFA, "Maximum "}, {0xF9, "Missiles"},
};

// Written back in capitals, and six characters too.
const WordToken kSpelled199[] = {
    {0xFF, "INFINITE "},  {'%', "INFINITE "}, {'>', "INFINITE "}, {0xFE, "HEALTH"},
    {'^', "HEALTH"},      {0xFD, "TEAM"},     {'&', "TEAM"},      {0xFC, "HAVE "},
    {'*', "HAVE "},       {0xFB, "UNLIMITED "}, {0xFA, "MAXIMUM "}, {0xF9, "MISSILES"},
    {'$', "MISSILES"},
};

const WordTable kWords199(kTable199);

}  // namespace

void Compress_String_199(char* string) { CompressWords(string, kWords199); }

size_t Compress_String_199(char* text, size_t length) { return CompressWords(text, length, kWords199); }

const char* Word_199(uint8_t c) {
  for (const WordToken& s : kSpelled199) {
    if (s.byte == c) return s.word;
  }
  return nullptr;
}
