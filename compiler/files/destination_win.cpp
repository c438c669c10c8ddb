// A Destination on Windows: the temporary file beside the destination takes
// its place by MoveFileExW. A file that another program holds open cannot
// be replaced: it is refused, and keeps its bytes.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "compiler/console/interrupt.h"
#include "compiler/console/messages.h"
#include "compiler/console/print.h"
#include "compiler/files/destination.h"
#include "system/wide_path.h"

namespace {

int HeldOpen(const Console& console, const std::string& name) {
  return Refuse(console, "Cannot Replace", name + ": Another Program Holds It Open");
}

// True when another program has the file `path` open in a way that keeps
// it from being replaced.
bool HeldElsewhere(const std::wstring& path) {
  HANDLE file =
      CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    return false;
  }
  return GetLastError() == ERROR_SHARING_VIOLATION;
}

int Descriptor(HANDLE file) {
  if (file == INVALID_HANDLE_VALUE) return -1;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
  if (fd < 0) CloseHandle(file);
  return fd;
}

// Creates the temporary file beside `target` (a whole wide path), its path
// in `temp`, new, its name within the 255 characters a name may have.
// Shared for deletion, so that Control+C can remove it while it is open.
int CreateTemporary(const std::wstring& target, std::wstring& temp) {
  static const wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  const size_t slash = target.rfind(L'\\');
  const std::wstring folder = target.substr(0, slash + 1);
  const std::wstring suffix = L".tallix2-";
  constexpr size_t kRandom = 6;
  const std::wstring stem =
      folder + L"." + target.substr(slash + 1, 255 - 1 - suffix.size() - kRandom) + suffix;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  uint64_t bits = static_cast<uint64_t>(now.QuadPart) ^ uint64_t { GetCurrentProcessId() } << 32;
  for (int attempt = 0; attempt < 100; ++attempt) {
    bits = bits * 6364136223846793005u + 1442695040888963407u;
    temp = stem;
    uint64_t letters = bits >> 16;
    // Letter case is one name on Windows: 36 letters and digits.
    for (size_t i = 0; i < kRandom; ++i, letters /= sizeof kLetters / sizeof kLetters[0] - 1) {
      temp += kLetters[letters % (sizeof kLetters / sizeof kLetters[0] - 1)];
    }
    HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                              nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
      return Descriptor(file);
    }
  }
  return -1;
}

}  // namespace

Destination::Destination() = default;

Destination::~Destination() { Abandon(); }

int Destination::Open(const Console& console, const char* name) {
  name_ = name;
  console_ = console;
  const std::wstring path = WidePath(name);
  if (path.compare(0, 4, L"\\\\.\\") == 0) {
    // A device such as NUL: written in place, as the bytes come.
    fd_ = Descriptor(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return fd_ < 0 ? FileError(console, "Cannot Create", name) : 0;
  }
  const DWORD attributes = GetFileAttributesW(path.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return FileError(console, "Cannot Create", name);
  }
  if (exists && HeldElsewhere(path)) return HeldOpen(console, name);
  std::wstring temp;
  fd_ = CreateTemporary(path, temp);
  if (fd_ < 0) return FileError(console, "Cannot Create", name);
  target_ = Utf8(path);
  temp_ = Utf8(temp);
  replaces_ = exists;
  attributes_ = exists ? attributes : 0;
  // A program ended by Control+C leaves no half-written file behind.
  GuardFile(-1, temp_.c_str());
  return 0;
}

int Destination::Commit() {
  Flush();
  bool ok = !failed_ && fd_ >= 0;
  if (fd_ >= 0 && _close(fd_) != 0) ok = false;
  fd_ = -1;
  bool held = false;
  if (ok && !temp_.empty()) {
    // A read-only, hidden or system file is replaced as on Linux, where its
    // folder decides, and the new file gets the old one's attributes as it
    // would get its mode.
    const std::wstring target = Wide(target_);
    const DWORD in_the_way =
        attributes_ & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    if (in_the_way != 0) SetFileAttributesW(target.c_str(), attributes_ & ~in_the_way);
    ok = MoveFileExW(Wide(temp_).c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    held = !ok && HeldElsewhere(target);
    if (attributes_ != 0 && (ok || in_the_way != 0)) {
      SetFileAttributesW(target.c_str(), ok ? attributes_ | FILE_ATTRIBUTE_ARCHIVE : attributes_);
    }
  }
  if (!ok) {
    Abandon();
    return held ? HeldOpen(console_, name_) : FileError(console_, "Cannot Write To", name_.c_str());
  }
  if (!temp_.empty()) {
    temp_.clear();
    UnguardFile();
  }
  return 0;
}

void Destination::Abandon() {
  if (fd_ >= 0) _close(fd_);
  fd_ = -1;
  if (!temp_.empty()) {
    DeleteFileW(Wide(temp_).c_str());
    temp_.clear();
    UnguardFile();
  }
}

void Destination::CloseFolder() {}
