#include "compiler/files/destination.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support/temp_dir.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Bytes that tell their place in the file apart.
std::string Pattern(size_t from, size_t count) {
  std::string bytes(count, '\0');
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((from + i) * 7 % 251);
  return bytes;
}

// Writes of every size and kind, in rows that pass the buffer's size (32 kB
// at first, doubled by each flush to a quarter of a megabyte) several times: pieces that fill it up
// and split across a flush, blocks that go to the file past it, bytes written into its room, and
// the rest written last, as it is or after bytes held. The file gets them all, in order.
TEST(Destination, WritesOfEverySizeArriveWholeAndInOrder) {
  TempDir dir;  // of its own: other builds run this test at the same time
  const std::string path = dir.File("writes.txt");
  enum Kind { kWrite, kRoom, kRest };
  struct Step {
    Kind kind;
    size_t count;
    int times;
  };
  const std::vector<std::vector<Step>> rows = {
      {{kWrite, 1000, 600}, {kWrite, 1, 3}, {kWrite, 999, 300}},        // small pieces only
      {{kWrite, 16383, 40}, {kWrite, 16384, 40}, {kWrite, 16385, 40}},  // at the block size
      {{kRoom, 1, 5}, {kWrite, 300000, 1}, {kWrite, 5, 1}, {kWrite, 1 << 20, 1}},
      {{kRoom, 4096, 200}, {kWrite, 70000, 3}, {kRoom, 100, 3000}},
      {{kWrite, 0, 2}, {kWrite, 3 * 256 * 1024 + 5, 1}},  // one block, three buffers long
      {{kRest, 630, 1}},                                  // nothing held: as it is
      {{kRest, 0, 1}},
      {{kWrite, 100, 3}, {kRest, 5000, 1}},      // after the bytes held
      {{kWrite, 40000, 1}, {kRest, 300000, 1}},  // after a flush, past the buffer
      {{kRoom, 10, 1}, {kRest, 1, 1}},
  };
  for (size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    std::string expect;
    {
      Destination out;
      std::string console;
      ASSERT_EQ(0, out.Open(Console(console), path.c_str())) << console;
      for (const Step& step : rows[r]) {
        for (int i = 0; i < step.times; ++i) {
          const std::string bytes = Pattern(expect.size(), step.count);
          if (step.kind == kWrite) out.Write(bytes);
          if (step.kind == kRest) out.WriteRest(bytes);
          if (step.kind == kRoom) {
            std::memcpy(out.Room(step.count), bytes.data(), step.count);
            out.Used(step.count);
          }
          expect += bytes;
        }
      }
      EXPECT_EQ(0, out.Commit());
    }
    EXPECT_TRUE(expect == ReadAll(path)) << "the file differs from the bytes written";
  }
}

}  // namespace
