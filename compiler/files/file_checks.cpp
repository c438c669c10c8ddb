/*
 * Answers questions about paths and folders with POSIX calls, and makes folders. Files are told
 * apart by device and inode, so links and different spellings of a path come out as one file.
 * CreateFolders alone changes the disk.
 */
#include "compiler/files/file_checks.h"

#include <dirent.h>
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
  // O_NONBLOCK keeps the open from waiting if a pipe takes the name after the stat. A readable
  // folder opens too, and so counts as existing.
  int handle = open(fname, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) return 0;
  close(handle);
  return 1;
}

bool DestinationExists(const char* name) { return FilePlace(name).found() == PlaceFound::kFile; }

bool ListFolder(const char* name, std::vector<std::string>& names) {
  std::vector<bool> folders;
  return ListFolder(name, names, folders);
}

// Appends to both vectors in step without clearing them, in the order readdir gives, which is not
// sorted.
bool ListFolder(const char* name, std::vector<std::string>& names, std::vector<bool>& folders) {
  DIR* folder = opendir(name);
  if (folder == nullptr) return false;
  std::string path = name;
  if (path.empty() || path.back() != '/') path += '/';
  const size_t end = path.size();
  while (const dirent* entry = readdir(folder)) {
    const std::string own = entry->d_name;
    if (own == "." || own == "..") continue;
    names.push_back(own);
    // A link, or an entry of a file system that does not say, is looked at.
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      // Cut back to the folder and its slash, then tested through the link: a link to a folder
      // counts as one, a dangling link does not.
      path.resize(end);
      path += own;
      folders.push_back(IsFolder(path.c_str()));
    } else {
      folders.push_back(entry->d_type == DT_DIR);
    }
  }
  closedir(folder);
  return true;
}

bool IsFolder(const char* name) {
  struct stat info;
  return stat(name, &info) == 0 && S_ISDIR(info.st_mode);
}

bool SameFile(const char* a, const char* b) {
  struct stat first, second;
  return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool DestinationIdentity(const char* name, FileIdentity& identity) {
  FilePlace place(name);
  struct stat info;
  if (place.found() == PlaceFound::kFile) {
    info = place.info();
    identity.name.clear();
  } else if (place.found() == PlaceFound::kNew && fstat(place.folder(), &info) == 0) {
    // A file not made yet has no inode, so its folder's stands in, with the name to tell it from
    // others there.
    identity.name = place.name();
  } else {
    return false;
  }
  identity.device = info.st_dev;
  identity.inode = info.st_ino;
  return true;
}

bool FileIdentityOf(const char* name, FileIdentity& identity) {
  struct stat info;
  if (stat(name, &info) != 0) return false;
  identity = {info.st_dev, info.st_ino, ""};
  return true;
}

// An empty path succeeds at once; folders made before a failing step stay.
bool CreateFolders(const std::string& path) {
  // Each name of the path made, or found, in the folder above it.
  int folder = open(!path.empty() && path[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  size_t from = 0;
  while (folder >= 0 && from < path.size()) {
    size_t slash = path.find('/', from);
    if (slash == std::string::npos) slash = path.size();
    const std::string step = path.substr(from, slash - from);
    from = slash + 1;
    // Skips what "a//b/./c" has between its names, and a leading or final slash.
    if (step.empty() || step == ".") continue;
    int inner = -1;
    // EEXIST may also mean a plain file: O_DIRECTORY then fails the open, and inner stays -1,
    // which ends the loop.
    if (mkdirat(folder, step.c_str(), 0777) == 0 || errno == EEXIST) {
      inner = openat(folder, step.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    close(folder);
    folder = inner;
  }
  if (folder < 0) return false;
  close(folder);
  return true;
}
