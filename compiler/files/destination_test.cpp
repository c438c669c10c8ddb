#include "compiler/files/destination.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr size_t kBuffer = 64 * 1024;  // what the destination holds before a write

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(Destination, BytesSplitByTheFlushArriveWholeAndInOrder) {
  const std::string path = testing::TempDir() + "destination_flush.txt";
  const std::string lines = "D00A9F3C 00FF\r\n\"Word Key\"\r\n";
  for (size_t filler = kBuffer - lines.size() - 1; filler <= kBuffer + 1; ++filler) {
    SCOPED_TRACE(filler);
    testing::internal::CaptureStdout();
    {
      Destination out;
      ASSERT_EQ(0, out.Open(path.c_str()));
      out.Write(std::string(filler, 'f'));
      out.Write(lines.data(), 15);
      out.Put('"');
      out.Write(lines.substr(16));
      EXPECT_EQ(filler + lines.size(), out.Size());
      EXPECT_EQ(0, out.Commit());
    }
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ(std::string(filler, 'f') + lines, ReadAll(path));
  }
  // A write larger than the buffer.
  {
    Destination out;
    ASSERT_EQ(0, out.Open(path.c_str()));
    out.Write(std::string(3 * kBuffer + 5, 'w'));
    EXPECT_EQ(0, out.Commit());
  }
  EXPECT_EQ(std::string(3 * kBuffer + 5, 'w'), ReadAll(path));
  std::remove(path.c_str());
}

// A long file goes through the writing thread: every byte in order, by
// each way of writing, however the buffers split them.
TEST(Destination, ALongFileArrivesWholeAndInOrder) {
  const std::string path = testing::TempDir() + "destination_long.txt";
  std::string expected;
  {
    Destination out;
    ASSERT_EQ(0, out.Open(path.c_str()));
    for (uint32_t i = 0; expected.size() < 5 * 1024 * 1024 + 7; ++i) {
      const std::string piece = std::to_string(i * 2654435761u) + ",";
      switch (i % 3) {
        case 0:
          out.Write(piece);
          break;
        case 1:
          for (char c : piece) out.Put(static_cast<uint8_t>(c));
          break;
        default: {
          uint8_t* room = out.Room(piece.size());
          std::memcpy(room, piece.data(), piece.size());
          out.Used(piece.size());
        }
      }
      expected += piece;
      if (i % 1000 == 0) {
        out.Write(std::string(100 * 1024, 'x'));
        expected += std::string(100 * 1024, 'x');
      }
    }
    EXPECT_EQ(expected.size(), out.Size());
    EXPECT_EQ(0, out.Commit());
  }
  EXPECT_EQ(expected, ReadAll(path));
  // Abandoned, it leaves the file as it was.
  {
    Destination out;
    ASSERT_EQ(0, out.Open(path.c_str()));
    out.Write(std::string(3 * 1024 * 1024, 'a'));
    out.Abandon();
  }
  EXPECT_EQ(expected, ReadAll(path));
  std::remove(path.c_str());
}

// A device that takes no byte: the failed writes of the thread are told
// at the commit.
TEST(Destination, AFailedWriteOfTheThreadIsToldAtTheCommit) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  std::fclose(full);
  testing::internal::CaptureStdout();
  int status;
  {
    Destination out;
    ASSERT_EQ(0, out.Open("/dev/full"));
    out.Write(std::string(3 * 1024 * 1024, 'f'));
    status = out.Commit();
  }
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(1, status);
  EXPECT_NE(std::string::npos, printed.find("Cannot Write To")) << printed;
}

}  // namespace
