#include "compiler/line/line_checks.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "codelist/characters.h"
#include "codelist/text_form.h"
#include "compiler/line/off_marker.h"

namespace {

constexpr int kCodeLineDigits = static_cast<int>(txt::kCodeLineDigits);

// HexValue of every byte, looked up.
struct HexDigits {
  int8_t value[256];
  constexpr HexDigits() : value() {
    for (int c = 0; c < 256; ++c) value[c] = static_cast<int8_t>(HexValue(static_cast<char>(c)));
  }
};
constexpr HexDigits kHex;

// Reads a code line written the usual way, "80012345 FFFF": 8 digits, a
// blank and 4 digits. Gives true and the 12 digits as one number, found
// faster than by the count of ReadCodeLine; false for any other line.
#if defined(__SSE2__)
bool ReadUsualCodeLine(std::string_view line, uint64_t& digits) {
  if (line.size() != txt::kCodeLineLength) return false;
  // Bytes 0 to 7 and 5 to 12 of the line, read without passing its end.
  const __m128i v =
      _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(line.data())),
                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(line.data() + 5)));
  auto in_range = [](__m128i x, char lo, char hi) {
    return _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(static_cast<char>(lo - 1))),
                         _mm_cmplt_epi8(x, _mm_set1_epi8(static_cast<char>(hi + 1))));
  };
  const __m128i small = _mm_or_si128(v, _mm_set1_epi8(0x20));  // letters in small case
  const __m128i decimal = in_range(v, '0', '9');
  const __m128i letter = in_range(small, 'a', 'f');
  // Every byte a digit but byte 8 of the line (11 here), a blank.
  const unsigned digit_mask =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(decimal, letter)));
  if (digit_mask != 0xF7FF || line[txt::kAddressDigits] != ' ') return false;
  // The value of each digit: '0'-'9' less '0', 'a'-'f' less 'a' - 10.
  const __m128i value =
      _mm_sub_epi8(small, _mm_or_si128(_mm_and_si128(decimal, _mm_set1_epi8('0' | 0x20)),
                                       _mm_and_si128(letter, _mm_set1_epi8('a' - 10))));
  // Pairs of digits to bytes: the first of each pair is the high half.
  const __m128i pairs = _mm_or_si128(
      _mm_slli_epi16(_mm_and_si128(value, _mm_set1_epi16(0x00FF)), 4), _mm_srli_epi16(value, 8));
  const __m128i bytes = _mm_packus_epi16(pairs, pairs);
  uint64_t b = static_cast<uint64_t>(_mm_cvtsi128_si64(bytes));
  // b holds the bytes of digits 0-1, 2-3, 4-5, 6-7, 5-6, 7-8, 9-10, 11-12
  // of the line, the first in the lowest bits.
  const uint64_t address = __builtin_bswap32(static_cast<uint32_t>(b));
  const uint64_t value16 = (b >> 48 & 0xFF) << 8 | (b >> 56 & 0xFF);
  digits = address << 16 | value16;
  return true;
}
#else
bool ReadUsualCodeLine(std::string_view line, uint64_t& digits) {
  if (line.size() != txt::kCodeLineLength || line[txt::kAddressDigits] != ' ') return false;
  int bad = 0;  // below zero once a byte is no digit
  uint64_t d = 0;
  for (size_t i = 0; i < txt::kCodeLineLength; ++i) {
    if (i == txt::kAddressDigits) continue;
    const int v = kHex.value[static_cast<unsigned char>(line[i])];
    bad |= v;
    d = d << 4 | static_cast<unsigned>(v & 0xF);
  }
  digits = d;
  return bad >= 0;
}
#endif

// The first quote character among the bytes from `from` up to `to`, or null.
const char* FindQuote(const char* from, const char* to) {
  return static_cast<const char*>(std::memchr(from, txt::kQuote, static_cast<size_t>(to - from)));
}

// The bytes of the eight of `x` that are `first_token` or above (0x80 to
// 0xFF), by their high bit: a byte with its high bit whose low seven bits,
// raised by 0x80 less those of first_token, reach 0x80 (no carry leaves a
// byte).
uint64_t TokenBytes(uint64_t x, unsigned first_token) {
  constexpr uint64_t kEachByte = 0x0101010101010101u;
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  return x & ((x & ~kHighBits) + (0x80 - (first_token & 0x7F)) * kEachByte) & kHighBits;
}

// The first quote from `from` up to `to`, or null; `token` tells whether a
// byte before it is `first_token` or above. Eight bytes at a time on a
// little-endian machine (for a first_token from 0x80 on, or none), else
// one at a time.
const char* CloseQuote(const char* from, const char* to, unsigned first_token, bool& token) {
  const char* p = from;
  uint64_t found = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  constexpr uint64_t kEachByte = 0x0101010101010101u;
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  if (first_token >= 0x80) {
    const bool tokens = first_token <= 0xFF;
    for (; to - p >= 8; p += 8) {
      uint64_t eight;
      std::memcpy(&eight, p, 8);
      const uint64_t q = eight ^ (txt::kQuote * kEachByte);
      // The high bit of the first byte that is a quote is exact; those
      // after it may be wrong, and are not looked at.
      const uint64_t quotes = (q - kEachByte) & ~q & kHighBits;
      const uint64_t high = tokens ? TokenBytes(eight, first_token) : 0;
      if (quotes != 0) {
        const unsigned before = static_cast<unsigned>(__builtin_ctzll(quotes)) / 8;
        if (before > 0) found |= high & (~uint64_t{0} >> (64 - 8 * before));
        token = found != 0;
        return p + before;
      }
      found |= high;
    }
  }
#endif
  for (; p < to && *p != txt::kQuote; ++p) {
    if (static_cast<unsigned char>(*p) >= first_token) found = 1;
  }
  token = found != 0;
  return p < to ? p : nullptr;
}

}  // namespace

QuotedLine CheckForQuotes(std::string_view line, unsigned first_token) {
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  const char* open = !line.empty() && line[0] == txt::kQuote ? begin : FindQuote(begin, end);
  if (open == nullptr) return {kErrNoQuotes, false};
  // The text between the quotes is read once, for its closing quote and
  // for any token byte.
  bool token = false;
  const char* close = CloseQuote(open + 1, end, first_token, token);
  if (close == nullptr) return {kErrNoQuotes, false};
  const size_t at = static_cast<size_t>(close - begin);
  const std::string_view after(close + 1, static_cast<size_t>(end - close - 1));
  size_t marker = 0;
  AfterQuote tail = AfterQuote::kBlank;
  if (!after.empty()) {
    if (FindQuote(after.data(), end) != nullptr) return {kErrTooManyQuotes, false, at};
    tail = Find_In_String(after, marker);
  }
  if (tail == AfterQuote::kOther) return {kErrAfterQuote, false, at};
  // The whole line is measured, blanks before the opening quote and after
  // the closing one included; only the quotes and the marker with the
  // character before it are left out. A marker right after the closing
  // quote takes only its own four: the conversion to text writes it back
  // with a blank.
  size_t measured = line.size() - 2;
  const bool off = tail == AfterQuote::kMarker;
  if (off) measured -= marker == 0 ? txt::kOffMarkerLength : txt::kOffMarkerLength + 1;
  if (measured > txt::kMaxNameLength) return {kErrTooLong, off, at};
  if (token) return {kErrTokenByte, off, at};
  return {kNoError, off, at};
}

LineError ReadCodeLine(std::string_view line, uint32_t& address, uint16_t& value) {
  uint64_t digits = 0;  // the first 12, as one number
  int Valid = 0;        // digits seen so far
  if (ReadUsualCodeLine(line, digits)) {
    Valid = kCodeLineDigits;
  } else {
    digits = 0;
    for (char ch : line) {
      int d = kHex.value[static_cast<unsigned char>(ch)];
      if (d < 0) continue;
      if (Valid < kCodeLineDigits) digits = digits << 4 | static_cast<unsigned>(d);
      ++Valid;
    }
  }
  if (Valid < kCodeLineDigits) return kErrTooFewDigits;
  if (Valid > kCodeLineDigits) return kErrTooManyDigits;
  address = static_cast<uint32_t>(digits >> 16);
  value = static_cast<uint16_t>(digits & 0xFFFF);
  return kNoError;
}
