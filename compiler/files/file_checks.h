// compiler/files/file_checks.h - what tallix2 asks of its files before a
// conversion starts, and the folders an export makes.
#ifndef COMPILER_FILES_FILE_CHECKS_H_
#define COMPILER_FILES_FILE_CHECKS_H_

#include <string>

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

// True when both names are one file (the same device and inode: a hard
// link, or a symbolic link to the other).
bool SameFile(const char* a, const char* b);

// Makes the folder `path` and each missing folder above it, as mkdir -p
// does; a folder that is there already is fine. Returns false when one
// cannot be made or a name on the way is no folder.
bool CreateFolders(const std::string& path);

#endif  // COMPILER_FILES_FILE_CHECKS_H_
