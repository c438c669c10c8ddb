#include "compiler/line/line_reader.h"

#include <unistd.h>

#include <cstring>

#include "codelist/byte_input.h"

namespace {

constexpr unsigned char kCtrlZ = 0x1A;
constexpr size_t kPiece = kMaxLineLength;  // the most characters one read gives

// The bytes that need more than a copy: LF, CR, Ctrl-Z and NUL.
struct Specials {
  bool is[256] = {};
  constexpr Specials() : is() { is['\n'] = is['\r'] = is[kCtrlZ] = is[0] = true; }
};
constexpr Specials kSpecial;

// The place (0 to 7) of the first special byte among the 8 at p, or 8 when
// none of them is. A byte that is zero after the xor with a repeated special
// byte gets its high bit set by (w - ones) & ~w; a borrow can set stray bits,
// but only above a byte that is zero, so the lowest bit set is exact.
size_t FirstSpecial(const unsigned char* p) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  w = __builtin_bswap64(w);  // the first byte in the lowest bits
#endif
  auto zero_bytes = [](uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  uint64_t found = zero_bytes(w) | zero_bytes(w ^ (kOnes * '\n')) | zero_bytes(w ^ (kOnes * '\r')) |
                   zero_bytes(w ^ (kOnes * kCtrlZ));
  return found == 0 ? 8 : static_cast<size_t>(__builtin_ctzll(found)) / 8;
}

}  // namespace

LineReader::LineReader() : buffer_(new unsigned char[kBufferSize]) {}

LineReader::~LineReader() {
  if (fd_ >= 0) close(fd_);
}

bool LineReader::Open(const char* name) {
  if (fd_ >= 0) close(fd_);
  fd_ = OpenSource(name);
  length_ = pos_ = 0;
  text_over_ = ended_ = nul_ = failed_ = false;
  return fd_ >= 0;
}

bool LineReader::Refill() {
  ssize_t n = ReadSource(fd_, buffer_.get(), kBufferSize);
  if (n < 0) failed_ = true;
  length_ = n > 0 ? static_cast<size_t>(n) : 0;
  pos_ = 0;
  return length_ > 0;
}

void LineReader::ReadLine(char* data) {
  nul_ = false;
  // Most lines are plain, with at most a CR before their LF, and stand whole
  // in the buffer: copied 8 bytes at a time up to the first special byte.
  // Reads at most kLineSize bytes, and writes no more into data.
  if (!text_over_ && length_ - pos_ >= kLineSize) {
    const unsigned char* p = buffer_.get() + pos_;
    size_t end = kPiece;  // where the piece ends, if no special byte comes first
    bool plain = true;
    for (size_t n = 0; n < kPiece; n += 8) {
      std::memcpy(data + n, p + n, 8);
      size_t at = FirstSpecial(p + n);
      if (at == 8) continue;
      if (n + at < kPiece) {
        end = n + at;
        plain = p[end] == '\n' || (p[end] == '\r' && p[end + 1] == '\n');
      }
      break;
    }
    if (plain) {
      data[end] = '\0';
      // A piece of 79 leaves the rest of its line, LF included, to the next read.
      pos_ += end == kPiece ? end : end + (p[end] == '\n' ? 1 : 2);
      return;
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
