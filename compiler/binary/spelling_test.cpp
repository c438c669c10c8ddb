/*
 * Checks SpellCode against a plain byte-by-byte model on seeded random descriptions, then against
 * fixed lines for each word table. The model asks the word function directly, while SpellCode
 * reads the slots that Spelling built from that same function, so a mismatch can come from either
 * one.
 */
#include "compiler/binary/spelling.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "codelist/gs199/words.h"
#include "codelist/gs200/words.h"

namespace {

// The plain form of a code line: every byte spelled one by one.
std::string ModelLine(const std::vector<uint8_t>& description, bool off,
                      const char* (*word_of)(uint8_t)) {
  std::string line = "\"";
  for (uint8_t c : description) {
    const char* word = word_of(c);
    if (word == nullptr) {
      line += static_cast<char>(c);
    } else {
      line += word;
    }
  }
  line += off ? "\" .off\r\n" : "\"\r\n";
  return line;
}

// The buffer has exactly the room SpellCode asks for, 16 bytes per description byte and 24 more,
// and is then cut to the returned length.
std::string Spelled(const std::vector<uint8_t>& description, bool off, const Spelling& words) {
  std::string line(16 * description.size() + 24, '\0');
  line.resize(SpellCode(&line[0], description.data(), description.size(), off, words));
  return line;
}

const char* NoWords(uint8_t) { return nullptr; }
// A word for a letter clears plain_letters, so SpellCode must take its byte loop at every length.
const char* LowWord(uint8_t c) { return c == 'a' ? "Apple " : nullptr; }

// Descriptions of every length up to 40, from letters, digits, blanks,
// the bytes next to them, bytes with words and any byte, at every place of
// the eight bytes that are read at once.
TEST(SpellCode, SpellsEachByteAsThePlainFormDoes) {
  const char* (*const kTables[])(uint8_t) = {Word_200, Word_199, NoWords, LowWord};
  std::mt19937 rng(7);
  for (auto word_of : kTables) {
    const Spelling words(word_of);
    // Lengths below 8 also take the byte loop; 13 plain bytes can go as one block of eight and a
    // tail of five.
    for (size_t length = 0; length <= 40; ++length) {
      for (int pick = 0; pick < 20; ++pick) {
        std::vector<uint8_t> description(length);
        for (uint8_t& c : description) {
          static const char kOthers[] = "$%&*>^@[`{ 09AZaz";
          switch (rng() % 12) {
            case 0: c = static_cast<uint8_t>(0xF0 + rng() % 16); break;  // tokens
            case 1: c = static_cast<uint8_t>(rng() % 256); break;
            case 2: c = static_cast<uint8_t>(kOthers[rng() % (sizeof kOthers - 1)]); break;
            case 3: c = static_cast<uint8_t>('A' + rng() % 26); break;
            case 4: c = static_cast<uint8_t>('0' + rng() % 10); break;
            case 5: c = ' '; break;
            // Six of the twelve draws land here, which makes runs of plain bytes common.
            default: c = static_cast<uint8_t>('a' + rng() % 26);
          }
        }
        const bool off = pick % 2 == 1;
        ASSERT_EQ(ModelLine(description, off, word_of), Spelled(description, off, words))
            << "length " << length << " pick " << pick;
      }
    }
  }
}

TEST(SpellCode, SpellsTheWordsOfEachRomType) {
  EXPECT_EQ("\"Infinite Health\"\r\n", Spelled({0xFF, 0xFA}, false, Spelling(Word_200)));
  EXPECT_EQ(
      "\"Max Money Key\" .off\r\n",
      Spelled({'M', 'a', 'x', ' ', 'M', 'o', 'n', 'e', 'y', ' ', 0xF6}, true, Spelling(Word_200)));
  // The byte that spelled "Key" above has no word in this table and comes back as itself.
  EXPECT_EQ("\"\xF6\"\r\n", Spelled({0xF6}, false, Spelling(Word_199)));
}

}  // namespace
