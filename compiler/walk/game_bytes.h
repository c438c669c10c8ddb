// compiler/walk/game_bytes.h - the bytes of the game that a compile is
// writing, held until the game is whole and its counts are known.
#ifndef COMPILER_WALK_GAME_BYTES_H_
#define COMPILER_WALK_GAME_BYTES_H_

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes of the game being compiled, held until the game is whole. Once
// the list is sure to be refused they are only counted.
class GameBytes {
 public:
  void Put(uint8_t byte) {
    if (keep_) bytes_.push_back(static_cast<char>(byte));
    ++size_;
  }
  void Write(const char* bytes, size_t count) {
    if (keep_) bytes_.append(bytes, count);
    size_ += count;
  }
  // Rewrites the byte at `offset`, a value Offset() gave.
  void Set(size_t offset, uint8_t byte) {
    if (keep_) bytes_[offset] = static_cast<char>(byte);
  }
  // The place of the next byte in the game's record.
  size_t Offset() const { return static_cast<size_t>(size_); }
  // The place of the next byte in the file.
  uint64_t Position() const { return start_ + size_; }

  // Starts the record of a game at file position `start`; its bytes are
  // held with `keep`, else only counted.
  void Begin(uint64_t start, bool keep) {
    bytes_.clear();
    start_ = start;
    size_ = 0;
    keep_ = keep;
  }
  // From here on the bytes are only counted.
  void Drop() {
    keep_ = false;
    bytes_.clear();
    bytes_.shrink_to_fit();
  }
  const std::string& Bytes() const { return bytes_; }
  uint64_t Size() const { return size_; }

 private:
  std::string bytes_;
  uint64_t start_ = 0;  // file position of the record's first byte
  uint64_t size_ = 0;
  bool keep_ = true;
};

#endif  // COMPILER_WALK_GAME_BYTES_H_
