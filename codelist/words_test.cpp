#include "codelist/gs199/words.h"
#include "codelist/gs200/words.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct CompressCase {
  const char* typed;
  const char* stored;
};

std::string Compressed(void (*compress)(char*), const char* typed) {
  char line[80];
  std::strcpy(line, typed);
  compress(line);
  return line;
}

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

std::string Spelled(const char* (*word)(uint8_t), const std::string& stored) {
  std::string text;
  for (char c : stored) {
    const char* w = word(static_cast<uint8_t>(c));
    text += w != nullptr ? std::string(w) : std::string(1, c);
  }
  return text;
}

TEST(Words, SpellTokensBack) {
  EXPECT_EQ("Infinite Health For Player 1", Spelled(Word_200, "\xFF\xFA For \xFD" "1"));
  EXPECT_EQ("Lives", Spelled(Word_200, "\xF8"));
  EXPECT_EQ("$%&", Spelled(Word_200, "$%&"));
  EXPECT_EQ("INFINITE HEALTH", Spelled(Word_199, "\xFF\xFE"));
  EXPECT_EQ("MISSILES TEAM HAVE  INFINITE  INFINITE  HEALTH", Spelled(Word_199, "$ & * % > ^"));
  EXPECT_EQ("Cost MISSILES5", Spelled(Word_199, "Cost $5"));
  EXPECT_EQ("\xF8\xF7\xF6", Spelled(Word_199, "\xF8\xF7\xF6"));
}

}  // namespace
