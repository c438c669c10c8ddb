// codelist/game_bytes.h - the bytes of the game that a compile is
// writing, held until the game is whole and its counts are known.
#ifndef CODELIST_GAME_BYTES_H_
#define CODELIST_GAME_BYTES_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

// The bytes of the game being compiled, held until the game is whole. Once
// the list is sure to be refused they are only counted. A record's fields
// are a few bytes each: they are copied in place, without a call, where
// their size is known.
class GameBytes {
 public:
  void Put(uint8_t byte) {
    if (keep_) *Room(1) = static_cast<char>(byte);
    ++size_;
  }
  void Write(const char* bytes, size_t count) {
    if (keep_) std::memcpy(Room(count), bytes, count);
    size_ += count;
  }
  // Rewrites the byte at `offset`, a value Offset() gave.
  void Set(size_t offset, uint8_t byte) {
    if (keep_) held_[offset] = static_cast<char>(byte);
  }
  // The place of the next byte in the game's record.
  size_t Offset() const { return static_cast<size_t>(size_); }
  // The place of the next byte in the file.
  uint64_t Position() const { return start_ + size_; }

  // Starts the record of a game at file position `start`; its bytes are
  // held with `keep`, else only counted.
  void Begin(uint64_t start, bool keep) {
    start_ = start;
    size_ = 0;
    keep_ = keep;
  }
  // From here on the bytes are only counted.
  void Drop() {
    keep_ = false;
    held_.reset();
    capacity_ = 0;
  }
  // The bytes held: Held() of them at Data(), none once dropped.
  const char* Data() const { return held_.get(); }
  size_t Held() const { return keep_ ? static_cast<size_t>(size_) : 0; }
  uint64_t Size() const { return size_; }

 private:
  // Where the next `count` bytes go, once there is room for them.
  char* Room(size_t count) {
    if (size_ + count > capacity_) Grow(static_cast<size_t>(size_) + count);
    return held_.get() + size_;
  }
  void Grow(size_t needed) {
    size_t capacity = capacity_ == 0 ? 512 : capacity_;
    while (capacity < needed) capacity *= 2;
    std::unique_ptr<char[]> bigger(new char[capacity]);
    if (size_ > 0) std::memcpy(bigger.get(), held_.get(), static_cast<size_t>(size_));
    held_ = std::move(bigger);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> held_;  // while keep_: size_ bytes, room for capacity_
  size_t capacity_ = 0;
  uint64_t start_ = 0;  // file position of the record's first byte
  uint64_t size_ = 0;
  bool keep_ = true;
};

#endif  // CODELIST_GAME_BYTES_H_
