// compiler/files/file_checks.h - what tallix2 asks of its files before a
// conversion starts, and the folders an export makes.
#ifndef COMPILER_FILES_FILE_CHECKS_H_
#define COMPILER_FILES_FILE_CHECKS_H_

#include <cstdint>
#include <string>
#include <vector>

// 1 when the named file can be opened for reading, else 0. A named pipe
// is not opened, only its permission looked at.
int FileExists(const char* fname);

// True when the destination `name` is there, whatever its permissions: a
// file, a folder, a device or a pipe, or the file at the end of a symbolic
// link's chain. A link whose target is missing, or whose chain cannot be
// followed, leads to no file.
bool DestinationExists(const char* name);

// True when `name` is a folder, or a symbolic link to one.
bool IsFolder(const char* name);

// The names of the entries of the folder `name` (not "." and ".."), in
// the order the system gives them, into `names`. False when it cannot be
// read.
bool ListFolder(const char* name, std::vector<std::string>& names);

// The same, with `folders` telling of each name whether it is a folder (as
// IsFolder), from the listing itself where it says so.
bool ListFolder(const char* name, std::vector<std::string>& names, std::vector<bool>& folders);

// True when both names are one file (the same device and inode: a hard
// link, or a symbolic link to the other).
bool SameFile(const char* a, const char* b);

// The one file that a name stands for, to tell whether two names are one
// file: an existing file by its device and inode (on Windows its volume and
// file number); a destination that does not exist yet by its folder's and
// the name it would take there (a dangling link's target, say).
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  std::string name;  // empty for an existing file
  bool operator<(const FileIdentity& other) const {
    if (device != other.device) return device < other.device;
    return inode != other.inode ? inode < other.inode : name < other.name;
  }
  bool operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && name == other.name;
  }
};

// The identity of the file that writing the destination `name` replaces or
// creates, its links followed as the write follows them. False when it
// leads nowhere (links that cannot be followed, a folder that cannot be
// reached).
bool DestinationIdentity(const char* name, FileIdentity& identity);

// The identity of the existing file `name`; false when it cannot be found.
bool FileIdentityOf(const char* name, FileIdentity& identity);

// Makes the folder `path` and each missing folder above it, as mkdir -p
// does; a folder that is there already is fine. Returns false when one
// cannot be made or a name on the way is no folder. The folders are made
// one inside the other, so that the path may be longer than PATH_MAX.
bool CreateFolders(const std::string& path);

#endif  // COMPILER_FILES_FILE_CHECKS_H_
