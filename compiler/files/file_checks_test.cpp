#include "compiler/files/file_checks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "test_support/temp_dir.h"

namespace {

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

TEST(CreateFolders, MakesEachMissingFolderAndRefusesAFileOnTheWay) {
  TempDir dir;
  dir.Write("file", "a file");
  struct Case {
    const char* path;  // in the test folder
    bool made;
  };
  const Case cases[] = {
      {"one/", true},             // as an export names its folder
      {"deep/er/still", true},    // every level, no slash at the end
      {"deep/er/", true},         // there already
      {"twice//slashed/", true},  // an empty name between two slashes
      {"file", false},            // a file where the folder should be
      {"file/under/", false},     // and above it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.made, CreateFolders(dir.File(c.path)));
    EXPECT_EQ(c.made, IsFolder(dir.File(c.path)));
  }
  EXPECT_EQ("a file", dir.Read("file"));
}

}  // namespace
