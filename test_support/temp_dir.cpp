/*
 * Gives a test a folder of its own and reads and writes whole files. The constructor makes the
 * folder and sets path_, which the destructor removes with its contents only if made_ was set.
 * Failed reads and writes come back as values, while a folder that cannot be made fails the test.
 */
#include "test_support/temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

bool WriteFile(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool whole = true;
  for (size_t done = 0; whole && done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    whole = n > 0;
    if (whole) done += static_cast<size_t>(n);
  }
  // close runs first, so the descriptor is released after a failed write too, and its own error
  // also gives false.
  return close(fd) == 0 && whole;
}

std::string ReadFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return kMissing;
  std::string bytes;
  char block[65536];
  for (;;) {
    const ssize_t n = read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    // An error midway replaces the bytes already read, so part of a file is not taken for all of
    // it.
    if (n < 0) bytes = "<unreadable>";
    if (n <= 0) break;
    bytes.append(block, static_cast<size_t>(n));
  }
  close(fd);
  return bytes;
}

TempDir::TempDir(const std::string& root) {
  std::string base = root;
  if (base.empty()) {
    const char* tmp = getenv("TMPDIR");
    base = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  }
  std::string pattern = base + "/psx_test_XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a folder in " << base << ": " << std::strerror(errno);
    path_ = "/nonexistent/psx_test";
    return;
  }
  made_ = true;
  std::error_code error;
  // A relative base would stop leading here once the test changed its working directory.
  path_ = std::filesystem::absolute(name.data(), error).string();
  if (error) path_ = name.data();
}

TempDir::~TempDir() {
  if (!made_) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

bool TempDir::Write(const std::string& name, const std::string& bytes) const {
  return WriteFile(File(name), bytes);
}

std::string TempDir::Read(const std::string& name) const { return ReadFile(File(name)); }

bool TempDir::Exists(const std::string& name) const {
  struct stat info;
  // lstat does not follow links, so a dangling symbolic link counts as existing.
  return lstat(File(name).c_str(), &info) == 0;
}
