// The file checks on Windows, through the system's wide calls: names in
// UTF-8, of any length, with "/" or "\" between folders.
#include <io.h>
#include <windows.h>

#include "compiler/files/file_checks.h"
#include "system/open_source.h"
#include "system/wide_path.h"

int FileExists(const char* fname) {
  // A folder counts, as on Linux, where it opens: reading it then fails.
  const int fd = OpenSource(fname);
  if (fd >= 0) {
    _close(fd);
    return 1;
  }
  const DWORD attributes = GetFileAttributesW(WidePath(fname).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool DestinationExists(const char* name) {
  const std::wstring path = WidePath(name);
  return path.compare(0, 4, L"\\\\.\\") == 0 ||
         GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const char* name) {
  const DWORD attributes = GetFileAttributesW(WidePath(name).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool ListFolder(const char* name, std::vector<std::string>& names) {
  std::vector<bool> folders;
  return ListFolder(name, names, folders);
}

bool ListFolder(const char* name, std::vector<std::string>& names, std::vector<bool>& folders) {
  std::string pattern = name;
  if (!pattern.empty() && pattern.back() != '/' && pattern.back() != '\\') pattern += '/';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(WidePath(pattern + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  do {
    const std::string own = Utf8(found.cFileName);
    if (own == "." || own == "..") continue;
    names.push_back(own);
    // The attributes that IsFolder reads.
    folders.push_back((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
  } while (FindNextFileW(search, &found) != 0);
  FindClose(search);
  return true;
}

namespace {

// The volume and the number of the file `name` on it, or false.
bool FileInformation(const char* name, BY_HANDLE_FILE_INFORMATION& info) {
  HANDLE file = CreateFileW(WidePath(name).c_str(), FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return known;
}

}  // namespace

bool SameFile(const char* a, const char* b) {
  // One file by two names: another letter case, its short 8.3 name, a
  // hard link.
  BY_HANDLE_FILE_INFORMATION first, second;
  return FileInformation(a, first) && FileInformation(b, second) &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

bool FileIdentityOf(const char* name, FileIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!FileInformation(name, info)) return false;
  identity = {info.dwVolumeSerialNumber,
              static_cast<uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow, ""};
  return true;
}

bool DestinationIdentity(const char* name, FileIdentity& identity) {
  // The file at the end of the name's links, else its whole path in small
  // letters, as Windows compares names.
  if (FileIdentityOf(name, identity)) return true;
  std::wstring path = WidePath(name);
  CharLowerBuffW(&path[0], static_cast<DWORD>(path.size()));
  identity = {0, 0, Utf8(path)};
  return true;
}

bool CreateFolders(const std::string& path) {
  const std::wstring whole = WidePath(path);
  // The folders below the root: "\\?\C:\" or "\\?\UNC\server\share\".
  size_t from = 4;
  if (whole.compare(0, 8, L"\\\\?\\UNC\\") == 0) {
    from = whole.find(L'\\', whole.find(L'\\', 8) + 1);
    if (from == std::wstring::npos) return true;
  } else {
    from = whole.find(L'\\', from);
  }
  for (size_t end = from + 1; end <= whole.size(); ++end) {
    if (end < whole.size() && whole[end] != L'\\') continue;
    const std::wstring folder = whole.substr(0, end);
    if (folder.back() == L'\\' || CreateDirectoryW(folder.c_str(), nullptr)) continue;
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      return false;
    }
  }
  return true;
}
