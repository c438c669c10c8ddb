// The Windows bodies of the destination and the file checks, in the
// process: built for Windows only, run under Wine.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "compiler/console/print.h"
#include "compiler/files/destination.h"
#include "compiler/files/file_checks.h"
#include "system/wide_path.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for each test, the working folder while the test runs.
class FilesWin : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("files_win_test-" + std::to_string(GetCurrentProcessId()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(fs::u8path(name), std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(fs::u8path(name), std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names in the folder, but for `except`.
  static size_t Others(const std::string& except) {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(".")) {
      n += entry.path().filename().u8string() == except ? 0 : 1;
    }
    return n;
  }

  fs::path folder_, previous_;
  std::string said_;  // what the destination reports
  const Console console_{said_};
};

TEST_F(FilesWin, ADestinationIsReplacedWholeOrNotAtAll) {
  Write("out.bin", "old");
  {
    Destination out;
    ASSERT_EQ(0, out.Open(console_, "out.bin"));
    EXPECT_TRUE(out.Replaces());
    out.Write("new\r\nbytes\n");
    EXPECT_EQ("old", Read("out.bin"));
    ASSERT_EQ(0, out.Commit());
  }
  EXPECT_EQ("new\r\nbytes\n", Read("out.bin"));  // binary: no CR added
  EXPECT_EQ(0u, Others("out.bin"));
  {
    Destination out;
    ASSERT_EQ(0, out.Open(console_, "out.bin"));
    out.Write("half");
  }  // never committed
  EXPECT_EQ("new\r\nbytes\n", Read("out.bin"));
  EXPECT_EQ(0u, Others("out.bin"));
}

// As on Linux, where the folder decides and the mode is kept: a read-only or
// hidden file is replaced, and the new one is read-only or hidden too.
TEST_F(FilesWin, AReplacedFileKeepsItsAttributes) {
  for (DWORD kept : {DWORD{FILE_ATTRIBUTE_READONLY}, DWORD{FILE_ATTRIBUTE_HIDDEN}}) {
    SCOPED_TRACE(kept);
    Write("old.bin", "old");
    ASSERT_TRUE(SetFileAttributesW(L"old.bin", kept));
    {
      Destination out;
      ASSERT_EQ(0, out.Open(console_, "old.bin"));
      out.Write("new");
      ASSERT_EQ(0, out.Commit());
    }
    EXPECT_EQ("new", Read("old.bin"));
    EXPECT_EQ(kept, GetFileAttributesW(L"old.bin") & kept);
    ASSERT_TRUE(SetFileAttributesW(L"old.bin", FILE_ATTRIBUTE_NORMAL));
  }
  // A new file gets none of them.
  Destination out;
  ASSERT_EQ(0, out.Open(console_, "new.bin"));
  ASSERT_EQ(0, out.Commit());
  EXPECT_EQ(0u, GetFileAttributesW(L"new.bin") & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
}

TEST_F(FilesWin, AFileHeldOpenWithoutSharingItsDeletionIsRefusedAndKept) {
  Write("held.bin", "old");
  HANDLE held = CreateFileW(L"held.bin", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  {
    Destination out;
    if (out.Open(console_, "held.bin") == 0) {
      out.Write("new");
      EXPECT_EQ(1, out.Commit());
    }
  }
  CloseHandle(held);
  EXPECT_EQ("Error: Cannot Replace held.bin: Another Program Holds It Open!!\n", said_);
  EXPECT_EQ("old", Read("held.bin"));
  EXPECT_EQ(0u, Others("held.bin"));
  // Let go, it is replaced.
  Destination out;
  ASSERT_EQ(0, out.Open(console_, "held.bin"));
  out.Write("new");
  EXPECT_EQ(0, out.Commit());
  EXPECT_EQ("new", Read("held.bin"));
}

TEST_F(FilesWin, TwoNamesOfOneFileAreTheSameFile) {
  const std::string name(20, 'n');
  Write(name + ".bin", "list");
  Write("other.bin", "list");
  wchar_t short_name[MAX_PATH];
  const DWORD n = GetShortPathNameW(Wide(name + ".bin").c_str(), short_name, MAX_PATH);
  ASSERT_GT(n, 0u);
  const std::string names[] = {name + ".BIN", std::string(20, 'N') + ".bin", ".\\" + name + ".bin",
                               Utf8(std::wstring(short_name, n))};
  for (const std::string& same : names) {
    EXPECT_TRUE(SameFile((name + ".bin").c_str(), same.c_str())) << same;
  }
  EXPECT_FALSE(SameFile((name + ".bin").c_str(), "other.bin"));
  EXPECT_FALSE(SameFile((name + ".bin").c_str(), "missing.bin"));
}

TEST_F(FilesWin, NamesBeyondAsciiAndLongPathsWork) {
  const std::string deep =
      std::string(100, 'a') + "\\" + std::string(100, 'b') + "/" + std::string(100, 'c') + "\\";
  ASSERT_TRUE(CreateFolders(deep));
  ASSERT_TRUE(CreateFolders(deep));  // there already: fine
                                     // clang-format off
  for (const std::string& name : {deep + "list.bin", std::string("\xC3\x87" "a \xE2\x98\x85.bin")}) {
                                     // clang-format on
    SCOPED_TRACE(name);
    EXPECT_FALSE(DestinationExists(name.c_str()));
    Destination out;
    ASSERT_EQ(0, out.Open(console_, name.c_str()));
    out.Write("list");
    ASSERT_EQ(0, out.Commit());
    EXPECT_EQ(1, FileExists(name.c_str()));
    EXPECT_TRUE(DestinationExists(name.c_str()));
  }
  // clang-format off
  EXPECT_EQ("list", Read("\xC3\x87" "a \xE2\x98\x85.bin"));
  // clang-format on
  EXPECT_TRUE(IsFolder(deep.c_str()));
  // A file on the way is no folder.
  Write("file", "");
  EXPECT_FALSE(CreateFolders("file\\sub\\"));
}

TEST_F(FilesWin, TheNullDeviceIsWrittenInPlace) {
  for (const char* name : {"NUL", "nul.bin"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(DestinationExists(name));
    Destination out;
    ASSERT_EQ(0, out.Open(console_, name));
    out.Write("list");
    EXPECT_EQ(0, out.Commit());
  }
  EXPECT_EQ(0u, Others(""));
}

}  // namespace
