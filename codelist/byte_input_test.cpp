#include "codelist/byte_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "test_support/temp_dir.h"

namespace {

// The reads that cross the refill of a file's buffer.
constexpr size_t kBuffer = ByteInput::kBufferSize;

class ByteInputTest : public testing::Test {
 protected:
  // A folder of the test's own: ctest runs tests side by side, and other
  // builds run the same tests at the same time.
  void SetUp() override { path_ = dir_.File("bytes"); }

  void Write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }

  TempDir dir_;
  std::string path_;
};

std::string Bytes(const uint8_t* bytes, size_t length) {
  return std::string(reinterpret_cast<const char*>(bytes), length);
}

// A string, the two bytes read after it, then a record of 6 bytes, read
// from a file (wherever the refill falls among them) and from memory.
TEST_F(ByteInputTest, StringsAndRecordsSplitByTheRefillReadWhole) {
  const std::string item = std::string("AB\xF6\x42\0\x7A\x7B\x80\x01\x23\x45\xFF\xFE", 13);
  for (size_t prefix = kBuffer - item.size() - 2; prefix <= kBuffer + 1; ++prefix) {
    SCOPED_TRACE(prefix);
    const std::string file = std::string(prefix, 'p') + item;
    Write(file);
    ByteInput from_file;
    ASSERT_TRUE(from_file.Open(path_.c_str()));
    ByteInput from_memory;
    from_memory.OpenBytes(reinterpret_cast<const uint8_t*>(file.data()), file.size());
    for (ByteInput* in : {&from_file, &from_memory}) {
      size_t got = 0;
      for (size_t skipped = 0; skipped < prefix; skipped += got) {
        in->Read(
            prefix - skipped < ByteInput::kMaxRecord ? prefix - skipped : ByteInput::kMaxRecord,
            got);
        ASSERT_GT(got, 0u);
      }
      const uint8_t* bytes = nullptr;
      size_t length = 0;
      ASSERT_TRUE(in->ReadString(in->Get(), 2, bytes, length));
      const int count = in->Get();
      const int on_off = in->Get();
      // The string stays valid over the two bytes read after it.
      EXPECT_EQ("AB\xF6\x42", Bytes(bytes, length));
      EXPECT_EQ(0x7A, count);
      EXPECT_EQ(0x7B, on_off);
      EXPECT_EQ("\x80\x01\x23\x45\xFF\xFE", Bytes(in->Read(6, got), 6));
      EXPECT_EQ(6u, got);
      EXPECT_EQ(prefix + item.size(), in->Tell());
      EXPECT_EQ(ByteInput::kEnd, in->Get());
      EXPECT_FALSE(in->Failed());
    }
  }
}

// Strings of every length up to 50, of any bytes but 0x00, one after the
// other in memory: each is found whole, as a search byte by byte finds it.
TEST_F(ByteInputTest, EachStringEndsAtItsFirstZeroByte) {
  std::mt19937 rng(3);
  std::string bytes;
  std::vector<std::string> strings;
  for (int round = 0; round < 8; ++round) {
    for (size_t length = 1; length <= 50; ++length) {
      std::string s;
      for (size_t i = 0; i < length; ++i) s += static_cast<char>(1 + rng() % 255);
      // Bytes 0x01 and 0x80, next to what the search looks for.
      if (length > 3) s[rng() % length] = static_cast<char>(rng() % 2 ? 0x01 : 0x80);
      strings.push_back(s);
      bytes += s;
      bytes += '\0';
    }
  }
  ByteInput in;
  in.OpenBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  for (const std::string& s : strings) {
    const uint8_t* got = nullptr;
    size_t length = 0;
    ASSERT_TRUE(in.ReadString(in.Get(), 0, got, length));
    ASSERT_EQ(s, Bytes(got, length));
  }
  EXPECT_EQ(ByteInput::kEnd, in.Get());
}

TEST_F(ByteInputTest, ARecordOrStringCutByTheEndGivesWhatThereWas) {
  const std::string item = std::string("D\0\x80\x01\x23\x45\xFF\xFE", 8);
  for (size_t cut = 1; cut < item.size(); ++cut) {
    SCOPED_TRACE(cut);
    const size_t prefix = kBuffer - 5;  // the item starts 5 bytes before the refill
    Write(std::string(prefix, 'p') + item.substr(0, cut));
    ByteInput in;
    ASSERT_TRUE(in.Open(path_.c_str()));
    size_t got = 0;
    for (size_t skipped = 0; skipped < prefix; skipped += got) in.Read(1, got);
    const uint8_t* bytes = nullptr;
    size_t length = 0;
    EXPECT_EQ(cut > 1, in.ReadString(in.Get(), 0, bytes, length));
    EXPECT_EQ("D", Bytes(bytes, length));
    if (cut > 2) {
      in.Read(6, got);
      EXPECT_EQ(cut - 2, got);
    }
    EXPECT_EQ(prefix + cut, in.Tell());
  }
}

TEST_F(ByteInputTest, AStringLongerThanTheBufferIsGatheredWhole) {
  const std::string text(3 * kBuffer + 17, 's');
  Write(text + std::string(1, '\0') + "t");
  ByteInput in;
  ASSERT_TRUE(in.Open(path_.c_str()));
  const uint8_t* bytes = nullptr;
  size_t length = 0;
  ASSERT_TRUE(in.ReadString(in.Get(), 1, bytes, length));
  EXPECT_EQ(text, Bytes(bytes, length));
  EXPECT_EQ('t', in.Get());
}

// Peek gives the next bytes, from the start or across a refill, and the
// reads after it give them again; at the end it gives what there is.
TEST_F(ByteInputTest, PeekedBytesAreReadAgain) {
  for (size_t prefix : {size_t{0}, kBuffer - 7}) {
    SCOPED_TRACE(prefix);
    Write(std::string(prefix, 'p') + "0123456789abcdefghij");
    ByteInput in;
    ASSERT_TRUE(in.Open(path_.c_str()));
    size_t got = 0;
    for (size_t skipped = 0; skipped < prefix; skipped += got) in.Read(1, got);
    auto peek = [&in](size_t size) {
      size_t got = 0;
      const uint8_t* bytes = in.Peek(size, got);
      return Bytes(bytes, got);
    };
    EXPECT_EQ("0123456789abcdefghi", peek(19));
    EXPECT_EQ(prefix, in.Tell());
    const uint8_t* read = in.Read(10, got);
    EXPECT_EQ("0123456789", Bytes(read, got));
    EXPECT_EQ("abcdefghij", peek(19));
    EXPECT_EQ('a', in.Get());
    EXPECT_EQ(prefix + 11, in.Tell());
  }
}

TEST_F(ByteInputTest, AFolderCannotBeReadAndSaysSo) {
  ByteInput in;
  ASSERT_TRUE(in.Open(dir_.path().c_str()));
  EXPECT_EQ(ByteInput::kEnd, in.Get());
  EXPECT_TRUE(in.Failed());
}

}  // namespace
