// test_support/temp_dir.h - a fresh temporary folder for each test case,
// removed with everything in it, and whole files written and read as bytes.
#ifndef TEST_SUPPORT_TEMP_DIR_H_
#define TEST_SUPPORT_TEMP_DIR_H_

#include <string>

// What ReadFile and TempDir::Read give for a file that cannot be opened.
inline constexpr const char kMissing[] = "<missing>";

// Writes `bytes` as the whole file at `path` (created, or emptied first).
// True when every byte was written and the file closed.
bool WriteFile(const std::string& path, const std::string& bytes);

// The whole file at `path` as bytes; kMissing when it cannot be opened for
// reading, "<unreadable>" when a read fails (a folder).
std::string ReadFile(const std::string& path);

// A new, empty folder made when the value is made, removed with everything
// in it (folders, read-only files, links, not what they point to) when the
// value goes. A failure to make it fails the test, and the path then names
// a folder that does not exist (/nonexistent/psx_test), which is not removed.
class TempDir {
 public:
  // The folder is made under `root`; an empty root means $TMPDIR, or /tmp
  // when that is unset or empty.
  explicit TempDir(const std::string& root = "");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder's absolute path, without a final '/'.
  const std::string& path() const { return path_; }

  // The path of `name` in the folder; `name` may hold folders ("lists/a.bin").
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // WriteFile and ReadFile on File(name).
  bool Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;

  // Whether anything of that name is in the folder: a file, a folder, a
  // named pipe or a link, also one whose target does not exist.
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
  bool made_ = false;  // whether path_ is the folder made here, to be removed
};

#endif  // TEST_SUPPORT_TEMP_DIR_H_
