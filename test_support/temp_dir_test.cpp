/*
 * Checks TempDir on the real file system, through its own methods and direct chmod, mkfifo and
 * symlink calls. Set-up steps use ASSERT, since the later checks mean nothing without them;
 * results use EXPECT.
 */
#include "test_support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// Whatever a test leaves in the folder goes with it, but not what a link
// in it points to.
TEST(TempDir, RemovesEverythingInItButNotWhatItsLinksPointTo) {
  TempDir outside;
  ASSERT_TRUE(outside.Write("kept.bin", "kept"));
  std::string path;
  {
    // The inner scope runs dir's destructor before the last checks, while outside still exists;
    // path is a copy because dir is gone by then.
    TempDir dir;
    path = dir.path();
    ASSERT_TRUE(std::filesystem::create_directories(dir.File("lists/old")));
    ASSERT_TRUE(dir.Write("lists/old/codes.bin", "bytes"));
    ASSERT_EQ(0, chmod(dir.File("lists/old/codes.bin").c_str(), 0444));
    ASSERT_EQ(0, mkfifo(dir.File("pipe").c_str(), 0600));
    ASSERT_EQ(0, symlink(outside.path().c_str(), dir.File("outside").c_str()));
    ASSERT_EQ(0, symlink(outside.File("kept.bin").c_str(), dir.File("lists/kept.bin").c_str()));
    EXPECT_EQ("bytes", dir.Read("lists/old/codes.bin"));
    EXPECT_EQ("kept", dir.Read("outside/kept.bin"));
  }
  // symlink_status does not follow links, so even a dangling link left at path would count as
  // existing.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
  EXPECT_EQ("kept", outside.Read("kept.bin"));
}

TEST(TempDir, TellsAMissingFileFromAnEmptyOne) {
  TempDir dir;
  ASSERT_TRUE(dir.Write("empty.bin", ""));
  // A relative target is looked up from the link's own folder, which holds no nowhere.bin.
  ASSERT_EQ(0, symlink("nowhere.bin", dir.File("dangling.bin").c_str()));
  EXPECT_EQ("", dir.Read("empty.bin"));
  EXPECT_EQ(kMissing, dir.Read("absent.bin"));
  EXPECT_EQ(kMissing, dir.Read("dangling.bin"));
  EXPECT_TRUE(dir.Exists("empty.bin"));
  EXPECT_TRUE(dir.Exists("dangling.bin"));
  EXPECT_FALSE(dir.Exists("absent.bin"));
  EXPECT_FALSE(dir.Write("no/such/folder.bin", "x"));
}

}  // namespace
