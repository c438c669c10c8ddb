#include "compiler/import/game_list.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "test_support/cheat_codes.h"

namespace {

// A list of many games made without its text is the list made with it, but
// for the text: the games' lines, the counts, the size and every line named
// (codes and options left out, games out for room, files without codes).
// The lines of the codes left out given away as they are made are those
// the list keeps, given once the files without codes and the games out
// for room are all known.
TEST(GameListWriter, AListWithoutItsTextSaysWhatTheListWithItSays) {
  GameList lists[3];
  std::string given;
  std::vector<size_t> known_then;  // files without codes and games out, at each block
  for (int made = 0; made < 3; ++made) {
    GameListWriter writer(2);
    const auto file = [&](size_t game, const char* name, const std::vector<CheatEntry>& entries) {
      writer.Begin(game, {name, "", 0});
      for (const CheatEntry& entry : entries) writer.Add(entry);
      writer.End();
    };
    CheatEntry options{"Level", "80010000 00??"};
    for (int k = 0; k < 12000; ++k) options.options.push_back("Stage " + std::to_string(k) + ":1");
    options.options.push_back("No Value");
    file(0, "alpha.cht", {{"Inf Health", Lines(3)}, {"Broken", "8001"}, options});
    file(1, "beta.cht", {{"Max Gold", Lines(2000)}, {"Lives", Lines(1)}});
    file(2, "gamma.cht", {{"Nothing", ""}});
    file(3, "delta.cht", {{"Too Much", Lines(9000)}});
    const auto give = [&](const GameList& so_far, std::string_view lines) {
      given += lines;
      known_then.push_back(so_far.without_codes.size() + so_far.for_room.size());
    };
    ASSERT_TRUE(writer.Write({{"Alpha", ""}, {"Beta", "U"}, {"Gamma", ""}, {"Delta", ""}},
                             lists[made], /*text=*/made == 1,
                             made == 2 ? GameListWriter::LeftOutLines(give) : nullptr));
  }
  const GameList& with = lists[1];
  EXPECT_FALSE(with.text.empty());
  for (const GameList* without : {&lists[0], &lists[2]}) {
    EXPECT_TRUE(without->text.empty());
    EXPECT_EQ(with.games_text, without->games_text);
    EXPECT_EQ(with.codes_kept, without->codes_kept);
    EXPECT_EQ(with.codes_left_out, without->codes_left_out);
    EXPECT_EQ(with.codes_from_options, without->codes_from_options);
    EXPECT_EQ(with.codes_with_options, without->codes_with_options);
    EXPECT_EQ(with.games, without->games);
    EXPECT_EQ(with.size, without->size);
    EXPECT_EQ(with.for_room, without->for_room);
    ASSERT_EQ(with.without_codes.size(), without->without_codes.size());
    for (size_t i = 0; i < with.without_codes.size(); ++i) {
      EXPECT_EQ(with.without_codes[i].source, without->without_codes[i].source);
      EXPECT_EQ(with.without_codes[i].left_out, without->without_codes[i].left_out);
    }
  }
  EXPECT_EQ(with.left_out, lists[0].left_out);
  EXPECT_TRUE(lists[2].left_out.empty());
  std::string kept;
  for (const std::string& block : with.left_out) kept += block;
  EXPECT_EQ(kept, given);
  // More than one block, each given with all that the list names besides.
  EXPECT_GT(known_then.size(), 1u);
  for (size_t known : known_then) {
    EXPECT_EQ(with.without_codes.size() + with.for_room.size(), known);
  }
  // The list is one that leaves out what each of these names.
  EXPECT_FALSE(with.for_room.empty());
  EXPECT_FALSE(with.left_out.empty());
  EXPECT_EQ(1u, with.without_codes.size());
}

}  // namespace
