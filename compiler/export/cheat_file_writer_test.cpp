/*
 * Compares the text that WriteCheatFile builds with the exact bytes expected for an enabled and a
 * disabled code, then checks the numbering on a longer list.
 */
#include "compiler/export/cheat_file_writer.h"

#include <gtest/gtest.h>

namespace {

TEST(WriteCheatFile, WritesEachCodeAsItsThreeKeys) {
  const std::vector<ExportCode> codes = {
      {"Infinite Health", "80012345+03E7+D0012346+0001+80012348+0063", true},
      {"Max Money", "30045678+00FF", false},
  };
  EXPECT_EQ(
      "cheats = 2\n"
      "\n"
      "cheat0_desc = \"Infinite Health\"\n"
      "cheat0_code = \"80012345+03E7+D0012346+0001+80012348+0063\"\n"
      "cheat0_enable = true\n"
      "\n"
      "cheat1_desc = \"Max Money\"\n"
      "cheat1_code = \"30045678+00FF\"\n"
      "cheat1_enable = false\n",
      WriteCheatFile(codes));
}

TEST(WriteCheatFile, NumbersTheEntriesPastOneDigit) {
  // Eleven entries are numbered 0 to 10: the last key needs two digits, and cheat11 must not
  // occur.
  std::vector<ExportCode> codes(11, {"C", "80000000+0000", true});
  const std::string file = WriteCheatFile(codes);
  // A find result of 0 ties the count line to the very start.
  EXPECT_EQ(0u, file.find("cheats = 11\n\ncheat0_desc"));
  EXPECT_NE(std::string::npos, file.find("\n\ncheat10_desc = \"C\"\n"));
  EXPECT_EQ(std::string::npos, file.find("cheat11"));
}

}  // namespace
