// compiler/files/folder_end.h - the characters that end a folder's name in
// a path: "/", and on Windows "\" as well.
#ifndef COMPILER_FILES_FOLDER_END_H_
#define COMPILER_FILES_FOLDER_END_H_

#include <string>

#ifdef _WIN32
constexpr char kFolderEnds[] = "/\\";
#else
constexpr char kFolderEnds[] = "/";
#endif

// True when `name` ends in a folder end: it names a folder.
inline bool NamesFolder(const std::string& name) {
  return !name.empty() && std::string(kFolderEnds).find(name.back()) != std::string::npos;
}

// The name after the last folder end of `path`: its file's own name.
inline std::string FileOwnName(const std::string& path) {
  const size_t end = path.find_last_of(kFolderEnds);
  return end == std::string::npos ? path : path.substr(end + 1);
}

#endif  // COMPILER_FILES_FOLDER_END_H_
