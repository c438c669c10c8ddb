/*
 * Tests LineReader on real files, since its places are offsets into a file. Most cases go through
 * the fixture's Read, which writes the bytes, reads them back line by line and returns the lines
 * for comparison. The Seek tests drive the reader themselves, to return to a place from beyond it
 * and from the end of the text.
 */
#include "compiler/text/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

class LineReaderTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the path, so tests of this fixture do not overwrite each
    // other's file.
    path_ = testing::TempDir() + "line_reader_" +
            testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
  }
  void TearDown() override { std::remove(path_.c_str()); }

  // Reads the whole of `bytes` in `mode`, one entry per line read.
  std::vector<std::string> Read(const std::string& bytes, LineReader::Mode mode) {
    // The temporary stream is destroyed at the end of this statement, which closes the file and
    // puts all bytes in it before the reader opens it.
    std::ofstream(path_, std::ios::binary) << bytes;
    LineReader reader;
    EXPECT_TRUE(reader.Open(path_.c_str(), mode));
    std::vector<std::string> lines;
    char data[kLineSize];
    // Ended() turns true only on a read that finds no line, so it is asked after each read. A last
    // line without LF is therefore still collected.
    for (reader.ReadLine(data); !reader.Ended(); reader.ReadLine(data)) lines.push_back(data);
    EXPECT_STREQ("", data);
    return lines;
  }

  std::string path_;
};

using Lines = std::vector<std::string>;

TEST_F(LineReaderTest, SplitsAtLineFeedsAndCountsALastLineWithoutOne) {
  EXPECT_EQ(Lines({"a", "", "b"}), Read("a\n\nb", LineReader::kDosText));
  EXPECT_EQ(Lines({"a", "b"}), Read("a\nb\n", LineReader::kDosText));
  EXPECT_EQ(Lines(), Read("", LineReader::kDosText));
}

TEST_F(LineReaderTest, DosTextDropsCarriageReturnsAndEndsAtCtrlZ) {
  // The lone CR at the end is dropped before it can count as a line, so no third entry appears.
  EXPECT_EQ(Lines({"ab", "c"}), Read("a\rb\r\nc\r\n\r", LineReader::kDosText));
  EXPECT_EQ(Lines({"a", "b"}), Read("a\r\nb\x1A\nc\n", LineReader::kDosText));
  EXPECT_EQ(Lines({"a\r", "b\x1A", "c"}), Read("a\r\nb\x1A\nc\n", LineReader::kRaw));
}

TEST_F(LineReaderTest, LongLinesComeInPiecesOf79) {
  std::string l79(79, 'x');
  std::string l80(80, 'y');
  // The first read stops at 79 characters with the LF still unread, and that LF then gives the
  // empty line.
  EXPECT_EQ(Lines({l79, "", "z"}), Read(l79 + "\nz", LineReader::kDosText));
  EXPECT_EQ(Lines({l80.substr(0, 79), "y"}), Read(l80 + "\n", LineReader::kDosText));
  EXPECT_EQ(Lines({l79, l79, ""}), Read(l79 + l79 + "\r\n", LineReader::kDosText));
  EXPECT_EQ(Lines({l79}), Read(l79, LineReader::kDosText));
}

TEST_F(LineReaderTest, SeekReturnsToARememberedPlace) {
  // Enough text that the look-ahead crosses the reader's buffer.
  std::string text = "first\n";
  for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + "\n";
  std::ofstream(path_, std::ios::binary) << text;
  LineReader reader;
  ASSERT_TRUE(reader.Open(path_.c_str(), LineReader::kDosText));
  char data[kLineSize];
  reader.ReadLine(data);
  // The second round starts from a place that was itself reached by Seek, so Tell must be right
  // after a return as well.
  for (int round = 0; round < 2; ++round) {
    LineReader::Place place = reader.Tell();
    int read = 0;
    for (reader.ReadLine(data); !reader.Ended(); reader.ReadLine(data)) ++read;
    EXPECT_EQ(20000, read);
    reader.Seek(place);
    // The loop ran to the end of the text, so Seek has to take back the ended state along with the
    // offset.
    EXPECT_FALSE(reader.Ended());
    reader.ReadLine(data);
    EXPECT_STREQ("line 0", data);
    reader.Seek(place);
  }
}

TEST_F(LineReaderTest, SeekKeepsTheEndWhereItWasRemembered) {
  std::ofstream(path_, std::ios::binary) << "only";
  LineReader reader;
  ASSERT_TRUE(reader.Open(path_.c_str(), LineReader::kDosText));
  char data[kLineSize];
  reader.ReadLine(data);
  // The first read yields "only" and leaves Ended() false; this one finds nothing and sets it.
  reader.ReadLine(data);
  ASSERT_TRUE(reader.Ended());
  LineReader::Place place = reader.Tell();
  reader.ReadLine(data);
  reader.Seek(place);
  EXPECT_TRUE(reader.Ended());
}

TEST_F(LineReaderTest, AFolderCannotBeReadAndSaysSo) {
  LineReader reader;
  // Opening a folder succeeds here and the failure comes with the first read, so only Failed()
  // tells it from an empty file.
  ASSERT_TRUE(reader.Open(testing::TempDir().c_str(), LineReader::kDosText));
  char data[kLineSize];
  reader.ReadLine(data);
  EXPECT_TRUE(reader.Ended());
  EXPECT_TRUE(reader.Failed());
}

}  // namespace
