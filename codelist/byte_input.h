// codelist/byte_input.h - opens and reads the source of a conversion;
// SourceFile reads it byte by byte through one buffer, and goes back to a
// place read before without asking the operating system again while that
// place is still in the buffer.
#ifndef CODELIST_BYTE_INPUT_H_
#define CODELIST_BYTE_INPUT_H_

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>

// Opens the named file for reading. A named pipe that no program writes to
// would make a plain open wait for ever; opened this way it reads as an
// empty file. Returns the descriptor, or -1.
int OpenSource(const char* name);

// read() of at most `size` bytes, again when a signal cut it short.
ssize_t ReadSource(int fd, unsigned char* buffer, size_t size);

class SourceFile {
 public:
  SourceFile();
  ~SourceFile();
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  // Opens the named file for reading, closing any file opened before.
  // Returns false when it cannot be opened.
  bool Open(const char* name);
  void Close();

  // The next byte (0 to 255), or -1 at the end of the file or after a read
  // error (Failed() then tells which).
  int Get() { return pos_ < length_ ? buffer_[pos_++] : Refill(); }

  // Steps back over the byte that the last Get() returned.
  void Unget() { --pos_; }

  // The bytes from the next one on that the buffer already holds: Buffered()
  // of them at Next(), valid until the next Get(). Skip(n) passes over n of
  // them, n at most Buffered(). None are held before the first Get() and
  // after the last byte of each buffer: Get() reads the next piece.
  const unsigned char* Next() const { return buffer_.get() + pos_; }
  size_t Buffered() const { return length_ - pos_; }
  void Skip(size_t n) { pos_ += n; }

  // The number of bytes read so far: the place of the next byte.
  uint64_t Tell() const { return window_start_ + pos_; }

  // Makes `place`, a value Tell() gave, the place of the next byte.
  void Seek(uint64_t place);

  // True once reading or repositioning the file has failed.
  bool Failed() const { return failed_; }

 private:
  static constexpr size_t kBufferSize = 64 * 1024;

  // Reads the next piece of the file into the buffer and returns its first
  // byte, or -1.
  int Refill();

  int fd_ = -1;
  std::unique_ptr<unsigned char[]> buffer_;
  uint64_t window_start_ = 0;  // file offset of buffer_[0]
  size_t length_ = 0;          // bytes held in buffer_
  size_t pos_ = 0;             // index of the next byte in buffer_
  bool failed_ = false;
};

#endif  // CODELIST_BYTE_INPUT_H_
