#include "compiler/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/globals.h"

namespace {

struct ArgsCase {
  std::vector<const char*> args;  // after the program name
  int rom_type;
  const char* file1;
  const char* file2;
  int case_sens;
  int direction;
};

const ArgsCase kArgs[] = {
    {{"codes.txt", "codes.bin", "2"}, 2, "codes.txt", "codes.bin", 0, kTxtToBin},
    {{"codes.bin", "codes.txt", "1"}, 1, "codes.bin", "codes.txt", 0, kBinToTxt},
    {{"2", "codes.txt", "codes.bin"}, 2, "codes.txt", "codes.bin", 0, kTxtToBin},
    {{"CODES.TXT", "Codes.Bin", "2"}, 2, "CODES.TXT", "Codes.Bin", 0, kTxtToBin},
    {{"codestxt", "codesbin", "2"}, 2, "codestxt", "codesbin", 0, kTxtToBin},
    {{"a.txt", "mid.bin", "b.bin", "2"}, 2, "a.txt", "b.bin", 0, kTxtToBin},
    {{"a.txt", "b.bin", "1", "3"}, 3, "a.txt", "b.bin", 0, kTxtToBin},
    {{"a.txt", "b.bin", "/"}, '/' - '0', "a.txt", "b.bin", 0, kTxtToBin},
    {{"a.txt", "b.bin", "/case", "2"}, 2, "a.txt", "b.bin", 1, kTxtToBin},
    {{"a.txt", "/Case", "b.bin", "2"}, 2, "a.txt", "b.bin", 1, kTxtToBin},
    {{"/NOCASE", "a.txt", "b.bin", "2"}, 2, "a.txt", "b.bin", 1, kTxtToBin},
    {{"a.txt", "b.bin", "/X", "2"}, 2, "a.txt", "b.bin", 0, kTxtToBin},
    // A second "/" makes an absolute path, not a switch.
    {{"/home/me/codes.txt", "/tmp/out.bin", "2"}, 2, "/home/me/codes.txt", "/tmp/out.bin", 0,
     kTxtToBin},
    {{"/case/codes.txt", "b.bin", "2"}, 2, "/case/codes.txt", "b.bin", 0, kTxtToBin},
    {{"a.txt", "b.bin", "/CASE/", "2"}, 2, "a.txt", "/CASE/", 0, kNoDirection},
    {{"a.txt", "b.bin"}, 0, "a.txt", "b.bin", 0, kTxtToBin},
    {{"a.txt", "2", "10"}, 2, "a.txt", "10", 0, kNoDirection},
    {{"a.txt", "b.tx", "2"}, 2, "a.txt", "b.tx", 0, kNoDirection},
    {{"a.txt", "b.txt", "2"}, 2, "a.txt", "b.txt", 0, kNoDirection},
    {{"a.bin", "b.bin", "2"}, 2, "a.bin", "b.bin", 0, kNoDirection},
    {{"a.txt", "2", "1"}, 1, "a.txt", nullptr, 0, kNoDirection},
    {{"a.txt", "bn", "2"}, 2, "a.txt", "bn", 0, kNoDirection},
    {{"a.tbt", "b.bin", "2"}, 2, "a.tbt", "b.bin", 0, kNoDirection},  // scores 5: no type
    {{"Game.CHT", "game.txt", "1"}, 1, "Game.CHT", "game.txt", 0, kChtToTxt},
    {{"gamecht", "gametxt", "2"}, 2, "gamecht", "gametxt", 0, kChtToTxt},
    {{"game.cht", "game.bin", "2"}, 2, "game.cht", "game.bin", 0, kNoDirection},
    {{"game.txt", "game.cht", "2"}, 2, "game.txt", "game.cht", 0, kNoDirection},
};

TEST(ReadArguments, ClassifiesAndFindsTheDirection) {
  for (const ArgsCase& c : kArgs) {
    std::string trace;
    for (const char* a : c.args) trace += std::string(a) + " ";
    SCOPED_TRACE(trace);
    reset_state();
    std::vector<char*> pass = {const_cast<char*>("tallix2")};
    for (const char* a : c.args) pass.push_back(const_cast<char*>(a));
    EXPECT_EQ(c.rom_type, ReadArguments(static_cast<int>(pass.size()), pass.data()));
    EXPECT_STREQ(c.file1, File1);
    EXPECT_STREQ(c.file2, File2);
    EXPECT_EQ(c.case_sens, CaseSens);
    EXPECT_EQ(c.direction, ConvertType());
  }
}

}  // namespace
