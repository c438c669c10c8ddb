#include "compiler/import/size_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// Lists of codes of these text sizes, in the order they leave, whose
// compiled size each shape gives; the search must find what trying every
// count finds.
struct Shape {
  const char* name;
  // The size without the first k codes, of the text they take and the
  // whole text.
  uint64_t (*size)(uint64_t text_out, uint64_t text_all, size_t k);
  size_t most_tries = 0;  // 0: twice the tries that halving takes
};

const Shape kShapes[] = {
    // Compiled bytes that follow the text.
    {"follows the text", [](uint64_t out, uint64_t all, size_t) { return (all - out) * 2 / 5; }, 3},
    // A game's record less for every 50 codes that leave, up to 3 games.
    {"falls in steps",
     [](uint64_t out, uint64_t all, size_t k) {
       return (all - out) / 2 + 300 * (3 - std::min<uint64_t>(k / 50, 3));
     }},
    // Far over the limit until the very last codes leave.
    {"one code holds it all",
     [](uint64_t out, uint64_t all, size_t) { return out + 40 >= all ? 0 : 100000 + all - out; }},
    // Just over the limit until most of the text has left: the sizes put
    // the limit right after the codes already out, try after try.
    {"just over for long", [](uint64_t out, uint64_t all,
                              size_t) { return uint64_t{10 * out < 9 * all ? 5001u : 5000u}; }},
    // Fits as soon as the first code leaves.
    {"the first one is enough",
     [](uint64_t, uint64_t, size_t k) { return uint64_t{k == 0 ? 5001u : 5000u}; }},
};

TEST(FewestLeftOut, FindsTheFewestWithFewTries) {
  const uint64_t kLimit = 5000;
  for (size_t codes : {1u, 2u, 3u, 17u, 400u, 3000u}) {
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(std::to_string(codes) + " codes, " + shape.name);
      std::vector<uint64_t> text_out(codes + 1, 0);
      for (size_t k = 0; k < codes; ++k) text_out[k + 1] = text_out[k] + 20 + (k * 7919) % 61;
      const uint64_t all = text_out.back();
      auto size_of = [&](size_t k) { return shape.size(text_out[k], all, k); };
      const uint64_t size_none = std::max(size_of(0), kLimit + 1);
      size_t want = 1;
      while (want < codes && size_of(want) > kLimit) ++want;

      std::set<size_t> tried;
      size_t tries = 0;
      size_t got = FewestLeftOut(text_out, kLimit, size_none, [&](size_t k) {
        ++tries;
        EXPECT_TRUE(tried.insert(k).second) << k << " measured twice";
        EXPECT_TRUE(k > 0 && k < codes) << k;
        return size_of(k);
      });
      EXPECT_EQ(want, got);
      const size_t halving = static_cast<size_t>(std::ceil(std::log2(codes)));
      EXPECT_LE(tries, shape.most_tries != 0 ? shape.most_tries : 2 * halving);
    }
  }
}

}  // namespace
