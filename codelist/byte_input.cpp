#include "codelist/byte_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int OpenSource(const char* name) {
  int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

ssize_t ReadSource(int fd, unsigned char* buffer, size_t size) {
  ssize_t n;
  do {
    n = read(fd, buffer, size);
  } while (n < 0 && errno == EINTR);
  return n;
}

SourceFile::SourceFile() : buffer_(new unsigned char[kBufferSize]) {}

SourceFile::~SourceFile() { Close(); }

bool SourceFile::Open(const char* name) {
  Close();
  fd_ = OpenSource(name);
  window_start_ = 0;
  length_ = 0;
  pos_ = 0;
  failed_ = false;
  return fd_ >= 0;
}

void SourceFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

int SourceFile::Refill() {
  if (fd_ < 0 || failed_) return -1;
  window_start_ += length_;
  length_ = 0;
  pos_ = 0;
  ssize_t n = ReadSource(fd_, buffer_.get(), kBufferSize);
  if (n < 0) {
    failed_ = true;
    return -1;
  }
  length_ = static_cast<size_t>(n);
  return length_ > 0 ? buffer_[pos_++] : -1;
}

void SourceFile::Seek(uint64_t place) {
  if (place >= window_start_ && place <= window_start_ + length_) {
    pos_ = static_cast<size_t>(place - window_start_);
    return;
  }
  if (fd_ < 0 || lseek(fd_, static_cast<off_t>(place), SEEK_SET) < 0) {
    failed_ = true;
    return;
  }
  window_start_ = place;
  length_ = 0;
  pos_ = 0;
}
