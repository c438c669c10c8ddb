// compiler/files/file_place.h - where a destination's name leads: the
// folder and the name in it of the file that a conversion writes, the
// symbolic links on the way followed one folder at a time, so that neither
// the name nor a link's target needs to fit in a path of PATH_MAX bytes.
#ifndef COMPILER_FILES_FILE_PLACE_H_
#define COMPILER_FILES_FILE_PLACE_H_

#include <sys/stat.h>

#include <string>

// What a name leads to.
enum class PlaceFound {
  kFile,         // something of that name is there: `info` tells what
  kNew,          // nothing is there yet: a new file takes `name` in `folder`
  kLinkLoop,     // the links go round, run longer than a system follows, or
                 // hold an empty target
  kCannotReach,  // a folder on the way does not exist or cannot be entered,
                 // or the name cannot be looked up there (too long)
};

class FilePlace {
 public:
  // Follows `name` and the symbolic links it leads through to the file at
  // their end, or to the name that a new file would take there.
  explicit FilePlace(const char* name);
  ~FilePlace();
  FilePlace(const FilePlace&) = delete;
  FilePlace& operator=(const FilePlace&) = delete;

  PlaceFound found() const { return found_; }
  // The folder that holds the file (an open descriptor, for the *at calls),
  // or -1 when no folder was found; and the file's own name in it.
  int folder() const { return folder_; }
  const std::string& name() const { return name_; }
  // With kFile: what the file is, its mode and its owner.
  const struct stat& info() const { return info_; }

 private:
  PlaceFound found_ = PlaceFound::kCannotReach;
  int folder_ = -1;
  std::string name_;
  struct stat info_ = {};
};

#endif  // COMPILER_FILES_FILE_PLACE_H_
