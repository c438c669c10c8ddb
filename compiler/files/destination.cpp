#include "compiler/files/destination.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "compiler/console/interrupt.h"
#include "compiler/console/messages.h"

namespace {

constexpr size_t kBufferSize = 64 * 1024;

bool WriteAll(int fd, const uint8_t* bytes, size_t count) {
  while (count > 0) {
    ssize_t n = write(fd, bytes, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

// The folder of `path`, with its final "/", or "" for a name in the current
// folder.
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

Destination::Destination() : buffer_(new uint8_t[kBufferSize]), capacity_(kBufferSize) {}

Destination::~Destination() { Abandon(); }

int Destination::Open(const char* name) {
  name_ = name;
  target_ = name;
  struct stat info;
  bool exists = stat(name, &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) {
    if (S_ISDIR(info.st_mode)) return FileError("Cannot Create", name);
    // A device or a pipe: written in place. A pipe that nobody reads would
    // make the open wait for ever.
    fd_ = open(name, O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0 && errno == ENXIO) return FileError("Nothing Reads From", name);
    if (fd_ < 0) return FileError("Cannot Create", name);
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    return 0;
  }
  // A link keeps being a link: its target gets the new bytes.
  char resolved[PATH_MAX];
  if (exists && realpath(name, resolved) != nullptr) target_ = resolved;

  std::string base = target_.substr(FolderOf(target_).size());
  temp_ = FolderOf(target_) + "." + base + ".tallix2-XXXXXX";
  fd_ = mkstemp(&temp_[0]);
  if (fd_ < 0) {
    temp_.clear();
    return FileError("Cannot Create", name);
  }
  // A program ended by Control+C leaves no half-written file behind.
  GuardFile(temp_.c_str());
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

void Destination::Flush() {
  if (!failed_ && fd_ >= 0 && !WriteAll(fd_, buffer_.get(), used_)) failed_ = true;
  flushed_ += used_;
  used_ = 0;
}

void Destination::WriteOver(const void* bytes, size_t count) {
  const uint8_t* p = static_cast<const uint8_t*>(bytes);
  while (count > 0) {
    if (used_ == capacity_) Flush();
    size_t n = capacity_ - used_ < count ? capacity_ - used_ : count;
    std::memcpy(buffer_.get() + used_, p, n);
    used_ += n;
    p += n;
    count -= n;
  }
}

int Destination::Commit() {
  Flush();
  bool ok = !failed_ && fd_ >= 0;
  if (fd_ >= 0 && close(fd_) != 0) ok = false;
  fd_ = -1;
  if (ok && !temp_.empty()) ok = rename(temp_.c_str(), target_.c_str()) == 0;
  if (!ok) {
    Abandon();
    return FileError("Cannot Write To", name_.c_str());
  }
  if (!temp_.empty()) {
    temp_.clear();
    UnguardFile();
  }
  return 0;
}

void Destination::Abandon() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temp_.empty()) {
    unlink(temp_.c_str());
    temp_.clear();
    UnguardFile();
  }
}
