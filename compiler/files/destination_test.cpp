#include "compiler/files/destination.h"

#include <gtest/gtest.h>

#include <cstdio>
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

}  // namespace
