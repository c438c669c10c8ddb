#include "codelist/gs199/words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "codelist/gs200/words.h"

namespace {

struct CompressCase {
  const char* typed;
  const char* stored;
};

std::string Compressed(size_t (*compress)(char*, size_t), const std::string& typed) {
  std::vector<char> text(CompressRoom(typed.size()));
  std::copy(typed.begin(), typed.end(), text.begin());
  return std::string(text.data(), compress(text.data(), typed.size()));
}

// clang-format off
const CompressCase k200[] = {
    {"\"INFINITE HEALTH FOR PLAYER 1\"", "\"\xFF\xFA For \xFD" "1\""},
    {"\"Infinite Health\"", "\"\xFF\xFA\""},
    {"\"don't stop\"", "\"Don'T Stop\""},
    {"\"2nd player\"", "\"2nd Player\""},  // no blank after it: not the word
    {"\"x2\"", "\"X2\""},
    {"\"MAX AMMO\"", "\"Max Ammo\""},
    {"\"keyboard healthy monkey\"", "\"\xF6" "board \xFAy Monkey\""},
    {"\"Infinite\"", "\"Infinite\""},  // no blank after it: not the word
    {"\"for player\"", "\"For Player\""},
    {"\"have lives\" .off", "\"\xF7\xF8\" .Off"},
};
// clang-format on

TEST(CompressString200, TitleCasesThenTokenises) {
  for (const CompressCase& c : k200) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(c.stored, Compressed(Compress_String_200, c.typed));
  }
}

const CompressCase k199[] = {
    {"\"infinite health\"", "\"\xFF\xFE\""},
    {"\"team have maximum missiles\"", "\"\xFD \xFC\xFA\xF9\""},
    {"\"Cost $5\"", "\"Cost $5\""},
    {"\"Master Code\"", "\"Master Code\""},
    {"\"player lives\"", "\"Player Lives\""},  // GS 2.00 words are not GS 1.99 words
};

TEST(CompressString199, UsesItsOwnTable) {
  for (const CompressCase& c : k199) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(c.stored, Compressed(Compress_String_199, c.typed));
  }
}

TEST(CompressString, LeavesHighBytesAlone) {
  // 0x80 and above count as neither letter nor digit: the letter after one
  // is made upper case.
  EXPECT_EQ("\"\x80Zz\"", Compressed(Compress_String_200, "\"\x80zZ\""));
}

// The compression as the words are searched one after the other: each word
// of the table, in its order, searched from the start of the title-cased
// line and replaced until it no longer occurs.
std::string ModelCompress(const std::string& typed, const WordToken* words, size_t count) {
  std::string line = typed;
  bool after_word = false;
  for (char& c : line) {
    const bool upper = c >= 'A' && c <= 'Z', lower = c >= 'a' && c <= 'z';
    const bool word = upper || lower || (c >= '0' && c <= '9');
    if (after_word && upper) c = static_cast<char>(c + 32);
    if (!after_word && lower) c = static_cast<char>(c - 32);
    after_word = word;
  }
  for (size_t w = 0; w < count; ++w) {
    for (size_t at; (at = line.find(words[w].word)) != std::string::npos;) {
      line.replace(at, std::strlen(words[w].word), 1, static_cast<char>(words[w].byte));
    }
  }
  return line;
}

const WordToken kModel200[] = {
    {0xFF, "Infinite "}, {0xFE, "Always "}, {0xFD, "Player "}, {0xFC, "Unlimited "},
    {0xFB, "Activate "}, {0xFA, "Health"},  {0xF9, "Energy"},  {0xF8, "Lives"},
    {0xF7, "Have "},     {0xF6, "Key"},
};
const WordToken kModel199[] = {
    {0xFF, "Infinite "},  {0xFE, "Health"},   {0xFD, "Team"},     {0xFC, "Have "},
    {0xFB, "Unlimited "}, {0xFA, "Maximum "}, {0xF9, "Missiles"},
};

TEST(CompressString, AgreesWithTheWordsSearchedOneAfterTheOther) {
  // Texts made of the tables' words in every letter case, cut and glued,
  // with blanks, digits, quotes and high bytes, of every length up to past
  // the blocks of 16 and past the longest text marked at once.
  const char* const pieces[] = {
      "infinite ", "HEALTH",    "Team",   "have ", "unlimited", "MAXIMUM ", "missiles", "always ",
      "Player ",   "activate ", "energy", "lives", "key",       "keyboard", "x",        "2",
      " ",         "\"",        "'",      "\xE9",  "In",        "He"};
  uint32_t seed = 3;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
  for (int n = 0; n < 30000; ++n) {
    std::string typed;
    const size_t length = n % 50 == 0 ? 200 + next() % 200 : next() % 80;
    while (typed.size() < length) typed += pieces[next() % (sizeof pieces / sizeof pieces[0])];
    SCOPED_TRACE(typed);
    struct Form {
      size_t (*counted)(char*, size_t);
      const WordToken* words;
      size_t count;
    };
    for (const Form& f :
         {Form{Compress_String_200, kModel200, 10}, Form{Compress_String_199, kModel199, 7}}) {
      const std::string want = ModelCompress(typed, f.words, f.count);
      // with bytes after the text that must keep their values
      std::vector<char> text(CompressRoom(typed.size()) + 16, 'q');
      std::copy(typed.begin(), typed.end(), text.begin());
      const size_t got = f.counted(text.data(), typed.size());
      ASSERT_EQ(want, std::string(text.data(), got));
      ASSERT_EQ(std::string(text.size() - typed.size(), 'q'),
                std::string(text.begin() + typed.size(), text.end()));
    }
  }
}

// Title case letter by letter, as plainly as it can be said.
std::string ModelTitleCase(const std::string& typed) {
  std::string text = typed;
  for (size_t i = 0; i < text.size(); ++i) {
    const char before = i == 0 ? ' ' : typed[i - 1];
    const bool after_word = (before >= 'A' && before <= 'Z') || (before >= 'a' && before <= 'z') ||
                            (before >= '0' && before <= '9');
    if (after_word && text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] + 32);
    if (!after_word && text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 32);
  }
  return text;
}

// TitleCase, and the title case in blocks of 16 that the compression of a
// short text does (seen through a table whose one word no text holds),
// against the model: texts of every byte and of every length up to past the
// longest text marked at once.
TEST(TitleCase, BothFormsAgreeWithTheModel) {
  constexpr WordToken kNoWord[] = {{0xF0, "Zz\x01"}};
  const WordTable no_word(kNoWord);
  uint32_t seed = 5;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
  const char kSome[] = "aZ9 _\x80\xE9'\"-";
  for (int n = 0; n < 20000; ++n) {
    std::string typed(next() % 300, ' ');
    for (char& c : typed) {
      c = n % 2 == 0 ? static_cast<char>(next() % 256) : kSome[next() % (sizeof kSome - 1)];
      if (c == '\x01') c = 'q';
    }
    SCOPED_TRACE(typed);
    const std::string want = ModelTitleCase(typed);
    std::string plain = typed;
    TitleCase(&plain[0], plain.size());
    ASSERT_EQ(want, plain);
    std::vector<char> text(CompressRoom(typed.size()));
    std::copy(typed.begin(), typed.end(), text.begin());
    ASSERT_EQ(typed.size(), CompressWords(text.data(), typed.size(), no_word));
    ASSERT_EQ(want, std::string(text.data(), typed.size()));
  }
}

std::string Spelled(const char* (*word)(uint8_t), const std::string& stored) {
  std::string text;
  for (char c : stored) {
    const char* w = word(static_cast<uint8_t>(c));
    text += w != nullptr ? std::string(w) : std::string(1, c);
  }
  return text;
}

TEST(Words, SpellTokensBack) {
  // clang-format off
  EXPECT_EQ("Infinite Health For Player 1", Spelled(Word_200, "\xFF\xFA For \xFD" "1"));
  // clang-format on
  EXPECT_EQ("Lives", Spelled(Word_200, "\xF8"));
  EXPECT_EQ("$%&", Spelled(Word_200, "$%&"));
  EXPECT_EQ("INFINITE HEALTH", Spelled(Word_199, "\xFF\xFE"));
  EXPECT_EQ("MISSILES TEAM HAVE  INFINITE  INFINITE  HEALTH", Spelled(Word_199, "$ & * % > ^"));
  EXPECT_EQ("Cost MISSILES5", Spelled(Word_199, "Cost $5"));
  EXPECT_EQ("\xF8\xF7\xF6", Spelled(Word_199, "\xF8\xF7\xF6"));
}

}  // namespace
