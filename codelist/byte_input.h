// codelist/byte_input.h - reads the source of a conversion, a file or bytes
// in memory, front to back through one buffer: byte by byte, a record or a
// string at a time.
#ifndef CODELIST_BYTE_INPUT_H_
#define CODELIST_BYTE_INPUT_H_

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "system/open_source.h"

// read() of at most `size` bytes, again when a signal cut it short.
ssize_t ReadSource(int fd, unsigned char* buffer, size_t size);

class ByteInput {
 public:
  static constexpr int kEnd = -1;  // what Get gives at the end of the input
  // The bytes of a file read at a time. A list that fills the cartridge is
  // read in a few reads, through few fresh pages of memory.
  static constexpr size_t kBufferSize = 16 * 1024;

  ByteInput();
  ~ByteInput();
  ByteInput(const ByteInput&) = delete;
  ByteInput& operator=(const ByteInput&) = delete;

  // Opens the named file for reading, closing any file opened before.
  // Returns false when it cannot be opened.
  bool Open(const char* name);
  // Reads the `size` bytes at `bytes` instead, which must outlive the reads.
  void OpenBytes(const uint8_t* bytes, size_t size);
  // The size of the file opened when it is a regular file, else 0: room to
  // set aside for its bytes, which may still change as they are read.
  uint64_t SizeHint() const;

  // The next byte (0 to 255), or kEnd at the end of the input or after a
  // read error (Failed() then tells which).
  int Get() { return pos_ < length_ ? window_[pos_++] : Refill(); }

  // The bytes from the next one on that the buffer already holds: Buffered()
  // of them at Next(), valid until the next read. Skip(n) passes over n of
  // them, n at most Buffered(). None may be held before the first Get() and
  // after the last byte of each buffer: Get() reads the next piece.
  const uint8_t* Next() const { return window_ + pos_; }
  size_t Buffered() const { return length_ - pos_; }
  void Skip(size_t n) { pos_ += n; }

  // Reads a record of `size` bytes (at most kMaxRecord). Returns them, valid
  // until the next read, and sets `got` to `size`, or to the bytes there
  // were when the input ends inside the record.
  static constexpr size_t kMaxRecord = 32;
  const uint8_t* Read(size_t size, size_t& got) {
    if (Buffered() >= size) {
      const uint8_t* bytes = Next();
      Skip(size);
      got = size;
      return bytes;
    }
    return ReadAcross(size, got);
  }

  // Reads a stored string whose first byte, `first`, the last Get() gave, up
  // to its end byte 0x00, which is passed over. Gives its bytes (0x00 not
  // included), valid until a read other than the next `then_got` Get()s.
  // Returns false when the input ends first; the bytes are then those there
  // were.
  bool ReadString(int first, size_t then_got, const uint8_t*& bytes, size_t& length);

  // The `size` bytes from the next one on (at most kMaxRecord), without
  // reading them: the next reads give them again. Sets `got` to `size`, or
  // to the bytes there are when the input ends first. Valid until the next
  // read.
  const uint8_t* Peek(size_t size, size_t& got);

  // The number of bytes read so far: the place of the next byte.
  uint64_t Tell() const { return window_start_ + pos_; }

  // True once reading the file has failed.
  bool Failed() const { return failed_; }

 private:
  // Reads the next piece of the file into the buffer and returns its first
  // byte, or kEnd.
  int Refill();
  const uint8_t* ReadAcross(size_t size, size_t& got);

  int fd_ = -1;
  std::unique_ptr<uint8_t[]> buffer_;
  const uint8_t* window_;      // buffer_, or the bytes of OpenBytes
  uint64_t window_start_ = 0;  // input offset of window_[0]
  size_t length_ = 0;          // bytes held at window_
  size_t pos_ = 0;             // index of the next byte at window_
  bool failed_ = false;
  uint8_t record_[kMaxRecord];         // a record that a refill splits
  std::unique_ptr<uint8_t[]> string_;  // a string that a refill splits
  size_t string_capacity_ = 0;
};

#endif  // CODELIST_BYTE_INPUT_H_
