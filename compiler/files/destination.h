// compiler/files/destination.h - the file a conversion writes, File2: written
// through one buffer, and replaced only when the conversion is whole.
#ifndef COMPILER_FILES_DESTINATION_H_
#define COMPILER_FILES_DESTINATION_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "compiler/console/print.h"

// A regular file, or a name that does not exist yet, is written as a
// temporary file beside it that Commit renames over it: until then the
// destination keeps its old bytes, and a conversion that fails, or a signal
// that ends the program, leaves no trace. A symbolic link stays a link: the
// file at the end of its chain is written so, in its own folder, also one
// that does not exist yet. Anything else (a device such as /dev/null, a
// named pipe) is written in place, as the bytes come.
class Destination {
 public:
  Destination();
  ~Destination();  // not committed: the temporary file is removed
  Destination(const Destination&) = delete;
  Destination& operator=(const Destination&) = delete;

  // Opens the destination `name`. Returns 0, or reports on `console` why it
  // cannot be written and returns 1; Commit reports there too.
  int Open(const Console& console, const char* name);

  void Write(const void* bytes, size_t count) {
    if (count <= capacity_ - used_ && buffer_ != nullptr) {
      std::memcpy(buffer_.get() + used_, bytes, count);
      used_ += count;
    } else {
      WriteOver(bytes, count);
    }
  }
  void Write(const std::string& text) { Write(text.data(), text.size()); }
  // Writes `text` as the last bytes before Commit: to the file as it is when
  // the buffer holds nothing (no copy, and no buffer made), else after what
  // it holds.
  void WriteRest(const std::string& text);

  // Room for `count` bytes (at most kMaxRoom) written straight into the
  // buffer: Room gives where they go, Used(n) then keeps the first n of them.
  static constexpr size_t kMaxRoom = 4096;
  uint8_t* Room(size_t count) {
    if (count > capacity_ - used_) MakeRoom();
    return buffer_.get() + used_;
  }
  void Used(size_t count) { used_ += count; }

  // True when Commit would replace a file that was there before Open.
  bool Replaces() const { return replaces_; }

  // Writes what is left, closes the file and puts it in place. Returns 0
  // when every byte has reached the destination, else reports the failed
  // write and returns 1 (the old destination is then left as it was).
  int Commit();

  // Removes the temporary file; the destination stays as it was.
  void Abandon();

 private:
  void Flush();
  // Flushes the buffer, or makes it when it is needed the first time: a
  // list written in one block (a compile, an import) never needs it.
  void MakeRoom();
  void CloseFolder();
  // Write of more bytes than the buffer has room for: a block of
  // kDirectBlock or more goes to the file as it is, after what the buffer
  // holds; a smaller one fills the buffer, flushes it and goes on.
  static constexpr size_t kDirectBlock = 16 * 1024;
  void WriteOver(const void* bytes, size_t count);

  std::string name_;    // as the user gave it, for the messages
  Console console_;     // where they go
  int folder_ = -1;     // the folder of the file written, open
  std::string target_;  // the name in it of the file that Commit replaces
  std::string temp_;    // the temporary file beside it, or empty
  bool replaces_ = false;
  uint32_t attributes_ = 0;  // Windows: those of the file replaced, kept
  int fd_ = -1;
  bool failed_ = false;                // a write has failed
  std::unique_ptr<uint8_t[]> buffer_;  // made by the first write that needs it
  size_t capacity_ = 0;
  size_t used_ = 0;
};

#endif  // COMPILER_FILES_DESTINATION_H_
