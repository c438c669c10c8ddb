#include "compiler/line/line_reader.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr unsigned char kCtrlZ = txt::kTextEnd;
constexpr size_t kPiece = txt::kMaxLineLength;  // the most characters one read gives

#if defined(__SSE2__)
// The place of the first special byte (LF, CR, Ctrl-Z, NUL) among the
// kPiece bytes at p, or kPiece when there is none. Reads kLineSize bytes.
size_t FirstSpecial(const unsigned char* p) {
  static_assert(kLineSize % 16 == 0, "the piece is read 16 bytes at a time");
  for (size_t n = 0; n < kLineSize; n += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n));
    const __m128i found =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')),
                                  _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))),
                     _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(kCtrlZ))),
                                  _mm_cmpeq_epi8(v, _mm_setzero_si128())));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(found));
    if (mask != 0) {
      const size_t at = n + static_cast<size_t>(__builtin_ctz(mask));
      return at < kPiece ? at : kPiece;
    }
  }
  return kPiece;
}
#else
// The same, 8 bytes at a time. A byte that is zero after the xor with a
// repeated special byte gets its high bit set by (w - ones) & ~w; a borrow
// can set stray bits, but only above a byte that is zero, so the lowest bit
// set is exact.
size_t FirstSpecial(const unsigned char* p) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  auto zero_bytes = [](uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  for (size_t n = 0; n < kLineSize; n += 8) {
    uint64_t w;
    std::memcpy(&w, p + n, sizeof w);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    w = __builtin_bswap64(w);  // the first byte in the lowest bits
#endif
    const uint64_t found = zero_bytes(w) | zero_bytes(w ^ (kOnes * '\n')) |
                           zero_bytes(w ^ (kOnes * '\r')) | zero_bytes(w ^ (kOnes * kCtrlZ));
    if (found != 0) {
      const size_t at = n + static_cast<size_t>(__builtin_ctzll(found)) / 8;
      return at < kPiece ? at : kPiece;
    }
  }
  return kPiece;
}
#endif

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

std::string_view LineReader::ReadLine() {
  nul_ = false;
  // Most lines are plain, with at most a CR before their LF, and stand whole
  // in the buffer: they are given where they stand.
  if (!text_over_ && in_.Buffered() >= kLineSize) {
    const unsigned char* p = in_.Next();
    const char* text = reinterpret_cast<const char*>(p);
    const size_t end = FirstSpecial(p);
    if (end == kPiece) {
      // A piece of 79 leaves the rest of its line, LF included, to the next read.
      in_.Skip(end);
      return std::string_view(text, end);
    }
    if (p[end] == '\n' || (p[end] == '\r' && p[end + 1] == '\n')) {
      in_.Skip(end + (p[end] == '\n' ? 1 : 2));
      return std::string_view(text, end);
    }
  }
  size_t n = 0;
  size_t first_nul = kLineSize;
  bool found = false;  // a byte of a line was found, if only its LF
  while (!text_over_ && n < kPiece) {
    int c = in_.Get();
    if (c == ByteInput::kEnd || c == kCtrlZ) {
      text_over_ = true;  // and for every later read
      break;
    }
    if (c == '\r') continue;
    found = true;
    if (c == '\n') break;
    if (c == 0 && !nul_) {
      nul_ = true;
      first_nul = n;
    }
    line_[n++] = static_cast<char>(c);
  }
  if (n > 0) found = true;
  if (!found) ended_ = true;
  return std::string_view(line_, nul_ ? first_nul : n);
}
