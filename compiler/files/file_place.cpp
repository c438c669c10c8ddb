#include "compiler/files/file_place.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace {

// As many links as Linux follows in one path.
constexpr int kMaxLinks = 40;

// Opens the folder `path`, relative to the folder `at` unless it begins
// with "/", one name at a time. Returns the descriptor, or -1 (errno tells
// why).
int OpenFolder(int at, std::string_view path) {
  int folder = openat(path.empty() || path[0] != '/' ? at : AT_FDCWD,
                      path.empty() || path[0] != '/' ? "." : "/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  size_t from = 0;
  std::string step;  // each name, ended by a NUL for openat
  while (folder >= 0 && from < path.size()) {
    size_t slash = path.find('/', from);
    if (slash == std::string_view::npos) slash = path.size();
    step.assign(path.substr(from, slash - from));
    from = slash + 1;
    if (step.empty() || step == ".") continue;
    const int inner = openat(folder, step.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int error = errno;
    close(folder);
    errno = error;
    folder = inner;
  }
  return folder;
}

// The target of the link `name` in `folder`, or "" when it cannot be read.
std::string LinkTarget(int folder, const std::string& name) {
  std::vector<char> target(256);
  for (;;) {
    const ssize_t n = readlinkat(folder, name.c_str(), target.data(), target.size());
    if (n < 0) return "";
    if (static_cast<size_t>(n) < target.size()) return std::string(target.data(), n);
    target.resize(target.size() * 2);
  }
}

}  // namespace

FilePlace::FilePlace(const char* name) {
  // The path to follow: `name`, then the target of each link on the way,
  // looked at in place.
  std::string target;
  std::string_view path = name;
  int at = AT_FDCWD;
  for (int links = 0;; ++links) {
    // A path ending in "/" names a folder: "." is then its last name.
    const size_t slash = path.rfind('/');
    const std::string_view own = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name_.assign(own.empty() ? std::string_view(".") : own);
    const int folder = OpenFolder(
        at, slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1));
    const int error = errno;
    if (folder_ >= 0) close(folder_);
    folder_ = folder;
    if (folder_ < 0) {
      found_ = error == ELOOP ? PlaceFound::kLinkLoop : PlaceFound::kCannotReach;
      return;
    }
    if (fstatat(folder_, name_.c_str(), &info_, AT_SYMLINK_NOFOLLOW) != 0) {
      found_ = errno == ENOENT ? PlaceFound::kNew : PlaceFound::kCannotReach;
      return;
    }
    if (!S_ISLNK(info_.st_mode)) {
      found_ = PlaceFound::kFile;
      return;
    }
    target = LinkTarget(folder_, name_);
    path = target;
    if (links == kMaxLinks || path.empty()) {
      found_ = PlaceFound::kLinkLoop;
      return;
    }
    at = folder_;  // a relative target counts from the link's folder
  }
}

FilePlace::~FilePlace() {
  if (folder_ >= 0) close(folder_);
}
