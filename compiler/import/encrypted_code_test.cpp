#include "compiler/import/encrypted_code.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace {

std::string Hex(const LineBytes& line) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X%02X%02X", line[0], line[1], line[2], line[3],
                line[4], line[5]);
  return text;
}

// The encryption, written here from its description: the decryption's
// steps undone in the opposite order, each with the plain bytes it used.
LineBytes Encrypt(LineBytes c, uint8_t scheme) {
  switch (scheme) {
    case 4:  // the last byte first, from the plain bytes before it
      c[5] ^= static_cast<uint8_t>((c[4] & 0x11) + (c[3] ^ 0x12) - 0xDA + c[2] + c[1]);
      c[4] ^= static_cast<uint8_t>((c[3] & 0x11) + (c[2] ^ 0x12) - 0x82 + c[1]);
      c[3] ^= static_cast<uint8_t>((c[2] & 0x11) + (c[1] ^ 0x12) - 0x40);
      c[2] ^= static_cast<uint8_t>((c[1] & 0x11) + 0xFA);
      c[1] ^= 0x25;
      break;
    case 5: {
      const uint8_t kAdd[] = {0, 0x57, 0x42, 0x31, 0x32, 0x33};
      for (int i = 1; i < 6; ++i) c[i] = static_cast<uint8_t>(c[i] - kAdd[i]);
      break;
    }
    case 6:
      for (int i = 1; i < 6; ++i) c[i] = static_cast<uint8_t>((c[i] ^ i) - 0xAB);
      break;
    case 7:  // the first byte first, from the plain bytes after it
      c[1] = static_cast<uint8_t>(c[1] - ((c[2] & 0x73) - (c[3] ^ 0x90) + 0xF5 + c[4] + c[5]));
      c[2] = static_cast<uint8_t>(c[2] - ((c[3] & 0x73) - (c[4] ^ 0x90) + 0x16 + c[5]));
      c[3] = static_cast<uint8_t>(c[3] - ((c[4] & 0x73) - (c[5] ^ 0x90) + 0x5A));
      c[4] = static_cast<uint8_t>(c[4] - ((c[5] & 0x73) - 0x35));
      c[5] = static_cast<uint8_t>(c[5] + 0x35);
      break;
  }
  c[0] ^= scheme;
  return c;
}

// The vectors of the encrypted code fact sheet.
TEST(DecryptCodeLine, GivesThePublishedVectors) {
  const struct {
    const char* encrypted;
    const char* plain;
  } kVectors[] = {
      {"8429C0FCC18A", "800C3A1203E7"}, {"343515969CCF", "30101F450063"},
      {"742C758932FE", "70098E520100"}, {"85B5F8E1D1B4", "800C3A1203E7"},
      {"35B9DD14CE30", "30101F450063"}, {"75B24C21CFCD", "70098E520100"},
      {"86628D665C37", "800C3A1203E7"}, {"3666729B59BB", "30101F450063"},
      {"765DE1A65A5A", "70098E520100"}, {"877DBE2CD51C", "800C3A1203E7"},
      {"377AF5DED298", "30101F450063"}, {"77D3B7873635", "70098E520100"},
      {"77d3b7873635", "70098E520100"},  // lower case digits
  };
  for (const auto& v : kVectors) {
    SCOPED_TRACE(v.encrypted);
    LineBytes line{};
    ASSERT_TRUE(DecryptCodeLine(v.encrypted, line));
    EXPECT_EQ(v.plain, Hex(line));
  }
}

// Lines of our own, encrypted here by each scheme, come back as they were:
// a fixed set that reaches every carry and borrow of the byte sums.
TEST(DecryptCodeLine, UndoesTheEncryptionOfEachScheme) {
  std::mt19937 random(14);
  for (uint8_t scheme = 4; scheme <= 7; ++scheme) {
    for (int n = 0; n < 2000; ++n) {
      LineBytes plain;
      for (uint8_t& b : plain) b = static_cast<uint8_t>(random());
      plain[0] &= 0xF0;  // a type whose second digit the scheme digit replaces
      const LineBytes encrypted = Encrypt(plain, scheme);
      SCOPED_TRACE(Hex(plain) + " " + Hex(encrypted));
      LineBytes line{};
      ASSERT_TRUE(DecryptCodeLine(Hex(encrypted), line));
      EXPECT_EQ(Hex(plain), Hex(line));
    }
  }
}

TEST(DecryptCodeLine, RefusesWhatIsNoEncryptedLine) {
  for (const char* digits : {"8029C0FCC18A", "8329C0FCC18A", "8829C0FCC18A", "8F29C0FCC18A",
                             "8429C0FCC18", "8429C0FCC18A0", "8429C0FCC1 8A", "8429C0FCC1G8", ""}) {
    SCOPED_TRACE(digits);
    LineBytes line{};
    EXPECT_FALSE(DecryptCodeLine(digits, line));
  }
}

TEST(CartridgeType, KeepsTheWritesAndMakesTheConditionD0) {
  for (int device = 0; device < 256; ++device) {
    SCOPED_TRACE(device);
    uint8_t type = 0x55;
    const bool runs = CartridgeType(static_cast<uint8_t>(device), type);
    EXPECT_EQ(device == 0x80 || device == 0x30 || device == 0x70, runs);
    if (runs) {
      EXPECT_EQ(device == 0x70 ? 0xD0 : device, type);
    }
  }
}

}  // namespace
