#include "compiler/line/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "codelist/byte_input.h"
#include "test_support/temp_dir.h"

namespace {

class LineReaderTest : public testing::Test {
 protected:
  // A folder of the test's own: ctest runs tests side by side, and other
  // builds run the same tests at the same time.
  void SetUp() override { path_ = dir_.File("list.txt"); }

  // Reads the whole of `bytes`, one entry per line read, from a file; the
  // same bytes read from memory must give the same lines.
  std::vector<std::string> Read(const std::string& bytes) {
    std::ofstream(path_, std::ios::binary) << bytes;
    LineReader reader;
    EXPECT_TRUE(reader.Open(path_.c_str()));
    std::vector<std::string> lines = ReadAll(reader);
    reader.OpenBytes(bytes.data(), bytes.size());
    EXPECT_EQ(lines, ReadAll(reader)) << "read from memory";
    return lines;
  }

  static std::vector<std::string> ReadAll(LineReader& reader) {
    std::vector<std::string> lines;
    std::string_view line;
    for (line = reader.ReadLine(); !reader.Ended(); line = reader.ReadLine())
      lines.emplace_back(line);
    EXPECT_EQ("", line);
    return lines;
  }

  TempDir dir_;
  std::string path_;
};

using Lines = std::vector<std::string>;

TEST_F(LineReaderTest, SplitsAtLineFeedsAndCountsALastLineWithoutOne) {
  EXPECT_EQ(Lines({"a", "", "b"}), Read("a\n\nb"));
  EXPECT_EQ(Lines({"a", "b"}), Read("a\nb\n"));
  EXPECT_EQ(Lines(), Read(""));
}

TEST_F(LineReaderTest, DropsCarriageReturnsAndEndsAtCtrlZ) {
  EXPECT_EQ(Lines({"ab", "c"}), Read("a\rb\r\nc\r\n\r"));
  EXPECT_EQ(Lines({"a", "b"}), Read("a\r\nb\x1A\nc\n"));
}

TEST_F(LineReaderTest, LongLinesComeInPiecesOf79) {
  std::string l79(79, 'x');
  std::string l80(80, 'y');
  EXPECT_EQ(Lines({l79, "", "z"}), Read(l79 + "\nz"));
  EXPECT_EQ(Lines({l80.substr(0, 79), "y"}), Read(l80 + "\n"));
  EXPECT_EQ(Lines({l79, l79, ""}), Read(l79 + l79 + "\r\n"));
  EXPECT_EQ(Lines({l79}), Read(l79));
}

// The rules one byte at a time, as a model of the reader.
Lines ModelLines(const std::string& bytes, std::vector<bool>& nuls) {
  Lines lines;
  size_t i = 0;
  bool over = false;
  for (;;) {
    std::string line;
    bool found = false, nul = false;
    while (!over && line.size() < 79) {
      if (i == bytes.size()) {
        over = true;
        break;
      }
      char c = bytes[i];
      if (c == '\x1A') {
        over = true;
        break;
      }
      ++i;
      if (c == '\r') continue;
      found = true;
      if (c == '\n') break;
      if (c == '\0') nul = true;
      line += c;
    }
    if (!found) return lines;
    lines.push_back(line.substr(0, line.find('\0')));
    nuls.push_back(nul);
  }
}

// The reader against the model on the whole of `bytes`.
void ExpectModelLines(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
  std::vector<bool> model_nuls;
  Lines model = ModelLines(bytes, model_nuls);
  LineReader reader;
  ASSERT_TRUE(reader.Open(path.c_str()));
  size_t k = 0;
  for (std::string_view line = reader.ReadLine(); !reader.Ended(); line = reader.ReadLine(), ++k) {
    ASSERT_LT(k, model.size());
    ASSERT_EQ(model[k], line) << "line " << k + 1;
    ASSERT_EQ(model_nuls[k], reader.HadNul()) << "line " << k + 1;
  }
  EXPECT_EQ(model.size(), k);
}

TEST_F(LineReaderTest, GivesTheSameLinesWhereverTheFileIsCutIntoReads) {
  // Lines of every length from short to past 79 with CR, NUL and LF at
  // random places, over several of the reader's 64 KiB reads.
  std::string bytes;
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
  const char pick[] = "ab\r\r\n\n\n\0 \"#.";
  while (bytes.size() < 300000) {
    size_t run = next() % 120;
    for (size_t k = 0; k < run; ++k) bytes += 'x';
    bytes += pick[next() % (sizeof pick - 1)];
  }
  ExpectModelLines(path_, bytes + "\x1A" + "after\n");
}

TEST_F(LineReaderTest, EachSpecialByteAtEachPlaceOfALineAndOfTheBuffersEdge) {
  // Lines of 0 to 90 characters ended by each line end and special byte,
  // then ordinary lines, so that most are read with more of the file
  // behind them; the whole runs over the edges of the reader's buffer.
  const std::string ends[] = {
      "\n",  "\r\n", "\r\r\n", "\r", "\rz\n", std::string("\0\n", 2), std::string("\0z\r\n", 4),
      "\n\n"};
  std::string table;
  for (const std::string& end : ends) {
    for (size_t length = 0; length <= 90; ++length) table += std::string(length, 'x') + end;
  }
  for (size_t edge : {size_t{0}, size_t{7}, size_t{13000}}) {
    SCOPED_TRACE(edge);
    std::string before;
    const size_t buffer = ByteInput::kBufferSize;
    while (before.size() + 80 < buffer - edge) before += std::string(78, 'a') + "\r\n";
    before += std::string(buffer - edge - before.size() - 1, 'b') + "\n";
    ExpectModelLines(path_, before + table + table + std::string(200, 'c') + "\n");
  }
  // Ctrl-Z ends the text at every place of a line.
  for (size_t at = 0; at <= 90; ++at) {
    SCOPED_TRACE(at);
    ExpectModelLines(path_, "a\n" + std::string(at, 'x') + "\x1A" + std::string(200, 'y') + "\n");
  }
}

TEST_F(LineReaderTest, AFolderCannotBeReadAndSaysSo) {
  LineReader reader;
  ASSERT_TRUE(reader.Open(dir_.path().c_str()));
  EXPECT_EQ("", reader.ReadLine());
  EXPECT_TRUE(reader.Ended());
  EXPECT_TRUE(reader.Failed());
}

}  // namespace
