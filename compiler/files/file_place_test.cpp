#include "compiler/files/file_place.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "test_support/temp_dir.h"

namespace {

// Where each name leads, in a folder of links: the place found, and for a
// file or a new one, its folder (as a path in the test folder) and name.
TEST(FilePlace, FollowsEachLinkFromItsOwnFolder) {
  TempDir dir;
  ASSERT_EQ(0, mkdir(dir.File("lists").c_str(), 0755));
  ASSERT_EQ(0, mkdir(dir.File("lists/old").c_str(), 0755));
  dir.Write("lists/real.bin", "real");
  // clang-format off
  const std::vector<std::pair<const char*, const char*>> links = {
      {"file.bin", "lists/real.bin"},
      {"lists/up.bin", "../file.bin"},      // a chain, relative to each link
      {"dangling.bin", "lists/old/new.bin"},
      {"absolute.bin", nullptr},            // an absolute target, set below
      {"self.bin", "self.bin"},
      {"ping.bin", "pong.bin"},
      {"pong.bin", "ping.bin"},
      {"nowhere.bin", "missing/new.bin"},
  };
  // clang-format on
  for (const auto& link : links) {
    // The null entry gets its target here, as the temporary folder's path is known only at run
    // time.
    const std::string target = link.second != nullptr ? link.second : dir.File("lists/real.bin");
    // symlink does not look at its target, so links to missing names, to themselves or to links
    // made later can be created in any order.
    ASSERT_EQ(0, symlink(target.c_str(), dir.File(link.first).c_str()));
  }
  struct Case {
    std::string name;
    PlaceFound found;
    const char* folder;  // the folder found, for kFile and kNew
    const char* file;
  };
  // "lists/up.bin" leads to "../file.bin" counted from "lists", and that to "lists/real.bin"
  // counted from the folder above. "dangling.bin" is kNew because "lists/old" exists, while
  // "nowhere.bin" is kCannotReach because "missing" does not. In "self.bin/a.bin" the loop is met
  // while opening the folder, not at the last name. The name of 256 letters is one byte longer
  // than usual file systems take.
  const Case cases[] = {
      {dir.File("lists/real.bin"), PlaceFound::kFile, "lists", "real.bin"},
      {dir.File("file.bin"), PlaceFound::kFile, "lists", "real.bin"},
      {dir.File("lists/up.bin"), PlaceFound::kFile, "lists", "real.bin"},
      {dir.File("absolute.bin"), PlaceFound::kFile, "lists", "real.bin"},
      {dir.File("new.bin"), PlaceFound::kNew, "", "new.bin"},
      {dir.File("dangling.bin"), PlaceFound::kNew, "lists/old", "new.bin"},
      {dir.File("lists"), PlaceFound::kFile, "", "lists"},
      {dir.File("self.bin"), PlaceFound::kLinkLoop, nullptr, nullptr},
      {dir.File("ping.bin"), PlaceFound::kLinkLoop, nullptr, nullptr},
      {dir.File("self.bin/a.bin"), PlaceFound::kLinkLoop, nullptr, nullptr},
      {dir.File("nowhere.bin"), PlaceFound::kCannotReach, nullptr, nullptr},
      {dir.File("missing/new.bin"), PlaceFound::kCannotReach, nullptr, nullptr},
      {dir.File(std::string(256, 'n')), PlaceFound::kCannotReach, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilePlace place(c.name.c_str());
    EXPECT_EQ(static_cast<int>(c.found), static_cast<int>(place.found()));
    if (c.folder == nullptr) continue;
    EXPECT_EQ(c.file, place.name());
    struct stat found, expected;
    ASSERT_EQ(0, fstat(place.folder(), &found));
    ASSERT_EQ(0, stat(dir.File(c.folder).c_str(), &expected));
    // The place holds an open descriptor and no path, so the folders are matched by inode.
    EXPECT_EQ(expected.st_ino, found.st_ino);
  }
}

}  // namespace
