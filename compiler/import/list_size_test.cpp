#include "compiler/import/list_size.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "compiler/gs199/txt_to_bin.h"
#include "compiler/line/line_reader.h"

namespace {

// A text list shaped as the import writes them, made from `seed`, and its
// size as the counter counts it: one to four games (some over the size
// limit), names and descriptions of every length from 1 to 30, master
// codes of a few lines, on and off codes of 1 to 207 lines.
struct Shaped {
  std::string text;
  uint64_t counted;
};

Shaped ShapedList(unsigned seed) {
  std::mt19937 random(seed);
  auto below = [&](unsigned n) { return static_cast<size_t>(random() % n); };
  auto name = [&] {
    std::string text(1 + below(30), 'x');
    for (char& c : text) c = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[below(63)];
    text.front() = 'N';  // no blank at either end, and never the master code heading
    text.back() = 'e';
    return text;
  };
  auto lines = [&](size_t count, std::string& text) {
    for (size_t l = 0; l < count; ++l) {
      char line[32];
      std::snprintf(line, sizeof line, "80%06zX %04zX\r\n", 2 * below(0x80000), below(0x10000));
      text += line;
    }
  };
  Shaped shaped;
  ListSize199 size;
  const size_t games = 1 + below(4);
  for (size_t g = 0; g < games; ++g) {
    std::string game = name();
    shaped.text += "\"" + game + "\"\r\n";
    size.Game(game.size());
    if (below(3) == 0) {
      shaped.text += "\"Master Code\"\r\n";
      const size_t master = 1 + below(4);
      lines(master, shaped.text);
      for (size_t l = 0; l < master; ++l) size.MasterLine();
    }
    const size_t codes = below(8) == 0 ? 150 + below(58) : below(40);
    for (size_t c = 0; c < codes; ++c) {
      std::string description = name();
      const size_t count = below(20) == 0 ? 1 + below(207) : 1 + below(6);
      shaped.text += "\"" + description + "\"" + (below(4) == 0 ? " .off" : "") + "\r\n";
      lines(count, shaped.text);
      size.Code(description.size(), count);
    }
    shaped.text += ".end\r\n\r\n";
  }
  shaped.counted = size.Total();
  return shaped;
}

TEST(ListSize199, CountsWhatTheCompileWrites) {
  for (unsigned seed = 0; seed < 1000; ++seed) {
    const Shaped shaped = ShapedList(seed);
    LineReader in;
    in.OpenBytes(shaped.text.data(), shaped.text.size());
    ASSERT_EQ(Compile_19_Text(in, true).result.size, shaped.counted) << "seed " << seed;
  }
}

TEST(ListSize199, CountsPaddingBeforeEachCodesLines) {
  // New Game (19), "Ab" (2 + 3) to 24; code "X" (1 + 3) to 28, no padding,
  // its line to 36; code "Xy" (2 + 3) to 41, 3 bytes of padding, its line
  // to 52; the end marker (14).
  ListSize199 size;
  size.Game(2);
  size.Code(1, 1);
  size.Code(2, 1);
  EXPECT_EQ(size.Total(), 66u);
}

}  // namespace
