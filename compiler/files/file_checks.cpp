#include "compiler/files/file_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "compiler/files/file_place.h"

int FileExists(const char* fname) {
  // Opening a pipe would let the program that waits to write into it go
  // on, and find no reader once it is closed again.
  struct stat info;
  if (stat(fname, &info) == 0 && S_ISFIFO(info.st_mode)) return access(fname, R_OK) == 0 ? 1 : 0;
  int handle = open(fname, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) return 0;
  close(handle);
  return 1;
}

bool DestinationExists(const char* name) { return FilePlace(name).found() == PlaceFound::kFile; }

bool IsFolder(const char* name) {
  struct stat info;
  return stat(name, &info) == 0 && S_ISDIR(info.st_mode);
}

bool SameFile(const char* a, const char* b) {
  struct stat first, second;
  return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool CreateFolders(const std::string& path) {
  // Each name up to a slash, and the whole path, from the top down.
  for (size_t end = 1; end <= path.size(); ++end) {
    if (end < path.size() && path[end] != '/') continue;
    const std::string folder = path.substr(0, end);
    if (mkdir(folder.c_str(), 0777) == 0) continue;
    struct stat info;
    if (errno != EEXIST || stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  }
  return true;
}
