#include "codelist/gs199/words.h"

#include <cstring>
#include <string>

#include "codelist/characters.h"

namespace {

// Search order matters where two words would claim the same characters.
constexpr WordToken kTable199[] = {
    {0xFF, "Infinite "},  {0xFE, "Health"},   {0xFD, "Team"},     {0xFC, "Have "},
    {0xFB, "Unlimited "}, {0xFA, "Maximum "}, {0xF9, "Missiles"},
};

// Written back in capitals, and six characters too.
const WordToken kSpelled199[] = {
    {0xFF, "INFINITE "}, {'%', "INFINITE "},   {'>', "INFINITE "}, {0xFE, "HEALTH"},
    {'^', "HEALTH"},     {0xFD, "TEAM"},       {'&', "TEAM"},      {0xFC, "HAVE "},
    {'*', "HAVE "},      {0xFB, "UNLIMITED "}, {0xFA, "MAXIMUM "}, {0xF9, "MISSILES"},
    {'$', "MISSILES"},
};

const WordTable kWords199(kTable199);

}  // namespace

size_t Compress_String_199(char* text, size_t length) {
  return CompressWords(text, length, kWords199);
}

const char* Word_199(uint8_t c) {
  for (const WordToken& s : kSpelled199) {
    if (s.byte == c) return s.word;
  }
  return nullptr;
}

namespace {

// Whether `line` holds the heading once compressed.
bool HoldsHeadingCompressed(std::string_view line) {
  std::string copy(line);
  copy.resize(CompressRoom(copy.size()));
  copy.resize(Compress_String_199(copy.data(), line.size()));
  return copy.find(kMasterHeading) != std::string::npos;
}

}  // namespace

bool Is_Master_Heading_199(std::string_view line, bool case_sensitive) {
  if (case_sensitive) return line.find(kMasterHeading) != std::string_view::npos;
  // The heading as lists write it, in quotes and nothing else, is
  // compressed once: a list of many games has one in every few games.
  constexpr size_t kHeading = sizeof kMasterHeading - 1;
  if (line.size() == kHeading + 2 && line.front() == '"' && line.back() == '"' &&
      line.substr(1, kHeading) == kMasterHeading) {
    static const bool kHolds = HoldsHeadingCompressed(line);
    return kHolds;
  }
  // Title case changes only the letters' case, and a token takes the place
  // of a word without joining what stands around it: the line holds the
  // heading after them only if it holds it in some letter case.
  if (FindNoCase(line, kMasterHeading) == std::string_view::npos) return false;
  return HoldsHeadingCompressed(line);
}
