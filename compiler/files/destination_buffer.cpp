// The buffer of a Destination, the same on every system.
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "compiler/files/destination.h"
namespace {

constexpr size_t kBufferSize = 256 * 1024;
// The buffer's first fill: each flush doubles it up to kBufferSize, so a
// short text touches few fresh pages and a long one is written in large
// blocks.
constexpr size_t kFirstFill = 32 * 1024;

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

}  // namespace

void Destination::Flush() {
  if (used_ == 0) return;
  if (!failed_ && fd_ >= 0 && !WriteAll(fd_, buffer_.get(), used_)) failed_ = true;
  used_ = 0;
}

void Destination::MakeRoom() {
  if (buffer_ == nullptr) {
    buffer_.reset(new uint8_t[kBufferSize]);
    capacity_ = kFirstFill;
  } else {
    Flush();
    if (capacity_ < kBufferSize) capacity_ *= 2;
  }
}

void Destination::WriteRest(const std::string& text) {
  if (used_ > 0) {
    Write(text);
    return;
  }
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text.data());
  if (!failed_ && fd_ >= 0 && !WriteAll(fd_, bytes, text.size())) failed_ = true;
}

void Destination::WriteOver(const void* bytes, size_t count) {
  const uint8_t* p = static_cast<const uint8_t*>(bytes);
  if (count >= kDirectBlock) {
    Flush();
    if (!failed_ && fd_ >= 0 && !WriteAll(fd_, p, count)) failed_ = true;
    return;
  }
  while (count > 0) {
    if (used_ == capacity_) MakeRoom();
    size_t n = capacity_ - used_ < count ? capacity_ - used_ : count;
    std::memcpy(buffer_.get() + used_, p, n);
    used_ += n;
    p += n;
    count -= n;
  }
}
