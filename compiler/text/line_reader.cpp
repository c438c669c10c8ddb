#include "compiler/text/line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr unsigned char kCtrlZ = 0x1A;

// The bytes that need more than a copy: LF, CR, Ctrl-Z and NUL.
struct Specials {
  bool is[256] = {};
  constexpr Specials() : is() { is['\n'] = is['\r'] = is[kCtrlZ] = is[0] = true; }
};
constexpr Specials kSpecial;

// Whether one of the n bytes (at most 8) at p is special. Reads 8 bytes.
bool HasSpecial8(const unsigned char* p, size_t n) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  if (n < 8) {
    // The bytes past n become harmless letters (the words are little-endian).
    uint64_t keep = (uint64_t{1} << (8 * n)) - 1;
    v = (v & keep) | (~keep & (kOnes * 'A'));
  }
  auto has_zero = [](uint64_t w) { return ((w - kOnes) & ~w & kHighs) != 0; };
  return has_zero(v) || has_zero(v ^ (kOnes * '\r')) || has_zero(v ^ (kOnes * kCtrlZ));
}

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
  nul_ = false;
  // Most lines are short and plain, with at most a CR before their LF:
  // found with memchr and copied whole, while a whole piece of 79
  // characters and its line end are in the buffer.
  if (!text_over_ && length_ - pos_ > static_cast<size_t>(kMaxLineLength) + 8) {
    const unsigned char* p = buffer_.get() + pos_;
    const void* lf = std::memchr(p, '\n', kMaxLineLength);
    if (lf != nullptr) {
      size_t span = static_cast<size_t>(static_cast<const unsigned char*>(lf) - p);
      size_t n = span > 0 && p[span - 1] == '\r' ? span - 1 : span;  // a CR LF line end
      bool plain = true;
      for (size_t i = 0; i < n && plain; i += 8) plain = !HasSpecial8(p + i, n - i);
      if (plain) {
        std::memcpy(data, p, n);
        data[n] = '\0';
        pos_ += span + 1;
        return;
      }
    }
  }
  int n = 0;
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
