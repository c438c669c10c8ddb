#include "codelist/byte_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

ssize_t ReadSource(int fd, unsigned char* buffer, size_t size) {
  ssize_t n;
  do {
    n = read(fd, buffer, size);
  } while (n < 0 && errno == EINTR);
  return n;
}

namespace {

// The first byte 0x00 of the `size` bytes at `bytes`, or null. Most
// strings are short: their first bytes are looked at eight at a time.
const void* FindEnd(const uint8_t* bytes, size_t size) {
  size_t i = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  constexpr uint64_t kEachByte = 0x0101010101010101u;
  for (; i + 8 <= size && i < 32; i += 8) {
    uint64_t eight;
    std::memcpy(&eight, bytes + i, 8);
    // The lowest bit set is that of the first byte 0x00.
    const uint64_t zero = (eight - kEachByte) & ~eight & (0x80 * kEachByte);
    if (zero != 0) return bytes + i + static_cast<size_t>(__builtin_ctzll(zero)) / 8;
  }
#endif
  return std::memchr(bytes + i, 0, size - i);
}

}  // namespace

ByteInput::ByteInput() : buffer_(new uint8_t[kBufferSize]), window_(buffer_.get()) {}

ByteInput::~ByteInput() {
  if (fd_ >= 0) close(fd_);
}

bool ByteInput::Open(const char* name) {
  if (fd_ >= 0) close(fd_);
  fd_ = OpenSource(name);
  window_ = buffer_.get();
  window_start_ = 0;
  length_ = pos_ = 0;
  failed_ = false;
  return fd_ >= 0;
}

uint64_t ByteInput::SizeHint() const {
  struct stat info;
  if (fd_ < 0 || fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return 0;
  return static_cast<uint64_t>(info.st_size);
}

void ByteInput::OpenBytes(const uint8_t* bytes, size_t size) {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  window_ = bytes;
  window_start_ = 0;
  length_ = size;
  pos_ = 0;
  failed_ = false;
}

int ByteInput::Refill() {
  if (fd_ < 0 || failed_) return kEnd;
  window_start_ += length_;
  length_ = 0;
  pos_ = 0;
  ssize_t n = ReadSource(fd_, buffer_.get(), kBufferSize);
  if (n < 0) {
    failed_ = true;
    return kEnd;
  }
  length_ = static_cast<size_t>(n);
  return length_ > 0 ? window_[pos_++] : kEnd;
}

const uint8_t* ByteInput::Peek(size_t size, size_t& got) {
  if (size > kMaxRecord) size = kMaxRecord;
  if (Buffered() < size && fd_ >= 0 && !failed_) {
    // The bytes held move to the front of the buffer, and the next pieces
    // of the file join them (a pipe may give a few bytes at a time).
    const size_t held = Buffered();
    std::memmove(buffer_.get(), window_ + pos_, held);
    window_start_ += pos_;
    pos_ = 0;
    length_ = held;
    while (length_ < size) {
      ssize_t n = ReadSource(fd_, buffer_.get() + length_, kBufferSize - length_);
      if (n < 0) failed_ = true;
      if (n <= 0) break;
      length_ += static_cast<size_t>(n);
    }
  }
  got = Buffered() < size ? Buffered() : size;
  return Next();
}

const uint8_t* ByteInput::ReadAcross(size_t size, size_t& got) {
  for (got = 0; got < size && got < kMaxRecord; ++got) {
    int c = Get();
    if (c == kEnd) break;
    record_[got] = static_cast<uint8_t>(c);
  }
  return record_;
}

bool ByteInput::ReadString(int first, size_t then_got, const uint8_t*& bytes, size_t& length) {
  length = 0;
  if (first == kEnd) {
    bytes = record_;
    return false;
  }
  if (first == 0) {
    bytes = record_;
    return true;
  }
  // Mostly the whole string stands in the buffer, after its first byte,
  // with the bytes read after it.
  const uint8_t* start = Next() - 1;
  const void* end = FindEnd(Next(), Buffered());
  if (end != nullptr) {
    length = static_cast<size_t>(static_cast<const uint8_t*>(end) - start);
    Skip(length);  // the string's bytes after the first, and its 0x00
    bytes = start;
    if (Buffered() >= then_got) return true;
  }
  // Else it is kept apart, gathered from one buffer after the other.
  size_t used = 0;
  auto append = [this, &used](const uint8_t* from, size_t n) {
    if (used + n > string_capacity_) {
      size_t capacity = string_capacity_ == 0 ? 256 : string_capacity_;
      while (capacity < used + n) capacity *= 2;
      std::unique_ptr<uint8_t[]> bigger(new uint8_t[capacity]);
      if (used > 0) std::memcpy(bigger.get(), string_.get(), used);
      string_ = std::move(bigger);
      string_capacity_ = capacity;
    }
    std::memcpy(string_.get() + used, from, n);
    used += n;
  };
  if (end != nullptr) {
    append(start, length);
    bytes = string_.get();
    return true;
  }
  append(start, 1 + Buffered());
  Skip(Buffered());
  bool whole = false;
  for (int c = Get(); c != kEnd; c = Get()) {
    if (c == 0) {
      whole = true;
      break;
    }
    const uint8_t* from = Next() - 1;
    end = std::memchr(Next(), 0, Buffered());
    const size_t n = end != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(end) - from)
                                    : 1 + Buffered();
    append(from, n);
    Skip(n - 1);
    if (end != nullptr) {
      Skip(1);
      whole = true;
      break;
    }
  }
  bytes = string_.get();
  length = used;
  return whole;
}
