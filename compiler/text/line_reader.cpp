#include "compiler/text/line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr unsigned char kCtrlZ = 0x1A;

// The bytes that need more than a copy: LF, CR, Ctrl-Z and NUL.
struct Specials {
  bool is[256] = {};
  constexpr Specials() : is() { is['\n'] = is['\r'] = is[kCtrlZ] = is[0] = true; }
};
constexpr Specials kSpecial;

}  // namespace

LineReader::LineReader() : buffer_(new unsigned char[kBufferSize]) {}

LineReader::~LineReader() {
  if (fd_ >= 0) close(fd_);
}

bool LineReader::Open(const char* name) {
  if (fd_ >= 0) close(fd_);
  // A named pipe that no program writes to would make a plain open wait
  // for ever; opened this way it reads as an empty file.
  fd_ = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ >= 0) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  length_ = pos_ = 0;
  text_over_ = ended_ = nul_ = failed_ = false;
  return fd_ >= 0;
}

bool LineReader::Refill() {
  ssize_t n;
  do {
    n = read(fd_, buffer_.get(), kBufferSize);
  } while (n < 0 && errno == EINTR);
  if (n < 0) failed_ = true;
  length_ = n > 0 ? static_cast<size_t>(n) : 0;
  pos_ = 0;
  return length_ > 0;
}

void LineReader::ReadLine(char* data) {
  int n = 0;
  nul_ = false;
  bool found = false;  // a byte of a line was found, if only its LF
  while (!text_over_ && n < kMaxLineLength) {
    if (pos_ == length_ && !Refill()) {
      text_over_ = true;
      break;
    }
    const unsigned char* p = buffer_.get() + pos_;
    const unsigned char* end = buffer_.get() + length_;
    bool line_done = false;
    while (p < end && n < kMaxLineLength) {
      unsigned char c = *p;
      if (!kSpecial.is[c]) {
        data[n++] = static_cast<char>(c);
        ++p;
        continue;
      }
      if (c == kCtrlZ) {
        text_over_ = true;  // and for every later read
        line_done = true;
        break;
      }
      ++p;
      if (c == '\r') continue;
      found = true;
      if (c == '\n') {
        line_done = true;
        break;
      }
      nul_ = true;
      data[n++] = '\0';
    }
    pos_ = static_cast<size_t>(p - buffer_.get());
    if (line_done) break;
  }
  data[n] = '\0';
  if (n > 0) found = true;
  if (!found) ended_ = true;
}
