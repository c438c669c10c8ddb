#include "compiler/line/line_reader.h"

#include <cstring>

namespace {

constexpr unsigned char kCtrlZ = 0x1A;
constexpr size_t kPiece = kMaxLineLength;  // the most characters one read gives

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

bool LineReader::Open(const char* name) {
  Reset();
  return in_.Open(name);
}

void LineReader::OpenBytes(const char* text, size_t size) {
  Reset();
  in_.OpenBytes(reinterpret_cast<const uint8_t*>(text), size);
}

void LineReader::Reset() { text_over_ = ended_ = nul_ = false; }

void LineReader::ReadLine(char* data) {
  nul_ = false;
  // Most lines are plain, with at most a CR before their LF, and stand whole
  // in the buffer: copied 8 bytes at a time up to the first special byte.
  // Reads at most kLineSize bytes, and writes no more into data.
  if (!text_over_ && in_.Buffered() >= kLineSize) {
    const unsigned char* p = in_.Next();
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
      in_.Skip(end == kPiece ? end : end + (p[end] == '\n' ? 1 : 2));
      return;
    }
  }
  int n = 0;
  bool found = false;  // a byte of a line was found, if only its LF
  while (!text_over_ && n < kMaxLineLength) {
    int c = in_.Get();
    if (c == ByteInput::kEnd || c == kCtrlZ) {
      text_over_ = true;  // and for every later read
      break;
    }
    if (c == '\r') continue;
    found = true;
    if (c == '\n') break;
    if (c == 0) nul_ = true;
    data[n++] = static_cast<char>(c);
  }
  data[n] = '\0';
  if (n > 0) found = true;
  if (!found) ended_ = true;
}
