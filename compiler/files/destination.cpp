#include "compiler/files/destination.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>

#include "compiler/console/interrupt.h"
#include "compiler/console/messages.h"
#include "compiler/files/file_place.h"

namespace {

// Creates the temporary file beside the file `name` in `folder`, its name
// in `temp`: hidden, new, and within the 255 bytes that a name may have, so
// that a long destination name is cut short in it. Returns its descriptor,
// or -1.
int CreateTemporary(int folder, const std::string& name, std::string& temp) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr size_t kMaxName = 255;
  constexpr std::string_view kSuffix = ".tallix2-";
  constexpr size_t kRandom = 6;
  const std::string_view kept =
      std::string_view(name).substr(0, kMaxName - 1 - kSuffix.size() - kRandom);
  temp.reserve(1 + kept.size() + kSuffix.size() + kRandom);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Six letters of 62 take 36 bits. Without random bytes (a system that
    // has none, or has not gathered them yet: the name never waits for
    // them) the time, the process and the attempt still vary them.
    uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
      bits = static_cast<uint64_t>(time(nullptr)) << 24 ^ static_cast<uint64_t>(getpid()) ^
             static_cast<uint64_t>(attempt) * 0x9E3779B97F4A7C15u;
    }
    temp.assign(1, '.').append(kept).append(kSuffix);
    for (size_t i = 0; i < kRandom; ++i, bits /= sizeof kLetters - 1) {
      temp += kLetters[bits % (sizeof kLetters - 1)];
    }
    const int fd = openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

Destination::Destination() = default;

Destination::~Destination() { Abandon(); }

int Destination::Open(const Console& console, const char* name) {
  name_ = name;
  console_ = console;
  // A link keeps being a link: the file at the end of its chain gets the
  // new bytes, a link whose target does not exist gets it created.
  FilePlace place(name);
  if (place.found() == PlaceFound::kLinkLoop)
    return FileError(console, "Cannot Follow The Link", name);
  if (place.found() == PlaceFound::kCannotReach) return FileError(console, "Cannot Create", name);
  folder_ = fcntl(place.folder(), F_DUPFD_CLOEXEC, 0);
  if (folder_ < 0) return FileError(console, "Cannot Create", name);
  target_ = place.name();
  const struct stat& info = place.info();
  const bool exists = place.found() == PlaceFound::kFile;
  if (exists && !S_ISREG(info.st_mode)) {
    if (S_ISDIR(info.st_mode)) return FileError(console, "Cannot Create", name);
    // A device or a pipe: written in place. A pipe that nobody reads would
    // make the open wait for ever.
    fd_ = openat(folder_, target_.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0 && errno == ENXIO) return FileError(console, "Nothing Reads From", name);
    if (fd_ < 0) return FileError(console, "Cannot Create", name);
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    return 0;
  }
  // A program ended by Control+C leaves no half-written file behind, also
  // when the signal comes as the file is made.
  HoldSignals();
  fd_ = CreateTemporary(folder_, target_, temp_);
  if (fd_ >= 0) GuardFile(folder_, temp_.c_str());
  ReleaseSignals();
  if (fd_ < 0) {
    temp_.clear();
    return FileError(console, "Cannot Create", name);
  }
  replaces_ = exists;
  // The mode the destination has, or would get as a new file. Its owner is
  // kept where the system lets us (root replacing another user's file).
  mode_t mode;
  if (exists) {
    mode = info.st_mode & 07777;
    if (fchown(fd_, info.st_uid, info.st_gid) != 0) errno = 0;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(fd_, mode);
  return 0;
}

int Destination::Commit() {
  Flush();
  bool ok = !failed_ && fd_ >= 0;
  if (fd_ >= 0 && close(fd_) != 0) ok = false;
  fd_ = -1;
  if (ok && !temp_.empty()) ok = renameat(folder_, temp_.c_str(), folder_, target_.c_str()) == 0;
  if (!ok) {
    Abandon();
    return FileError(console_, "Cannot Write To", name_.c_str());
  }
  if (!temp_.empty()) {
    temp_.clear();
    UnguardFile();
  }
  CloseFolder();
  return 0;
}

void Destination::Abandon() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temp_.empty()) {
    unlinkat(folder_, temp_.c_str(), 0);
    temp_.clear();
    UnguardFile();
  }
  CloseFolder();
}

void Destination::CloseFolder() {
  if (folder_ >= 0) close(folder_);
  folder_ = -1;
}
