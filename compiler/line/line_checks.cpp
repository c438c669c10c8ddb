#include "compiler/line/line_checks.h"

#include <cstring>

#include "compiler/line/off_marker.h"

namespace {

constexpr size_t kMaxQuotedLength = 30;
constexpr int kCodeLineDigits = 12;
constexpr size_t kMarkerLength = 4;  // ".off"

// The value of each hexadecimal digit, -1 for every other byte.
struct HexDigits {
  int8_t value[256];
  constexpr HexDigits() : value() {
    for (int c = 0; c < 256; ++c) value[c] = -1;
    for (int d = 0; d < 10; ++d) value['0' + d] = static_cast<int8_t>(d);
    for (int d = 0; d < 6; ++d) {
      value['A' + d] = static_cast<int8_t>(10 + d);
      value['a' + d] = static_cast<int8_t>(10 + d);
    }
  }
};
constexpr HexDigits kHex;

// Reads a code line written the usual way, "80012345 FFFF": 8 digits, a
// blank and 4 digits. Gives true and the 12 digits as one number, found
// faster than by the count of ReadCodeLine; false for any other line.
bool ReadUsualCodeLine(std::string_view line, uint64_t& digits) {
  if (line.size() != 13 || line[8] != ' ') return false;
  int bad = 0;  // below zero once a byte is no digit
  uint64_t d = 0;
  for (int i = 0; i < 13; ++i) {
    if (i == 8) continue;
    const int v = kHex.value[static_cast<unsigned char>(line[i])];
    bad |= v;
    d = d << 4 | static_cast<unsigned>(v & 0xF);
  }
  digits = d;
  return bad >= 0;
}

// A quote character among the bytes [from, to) of p, or null.
const char* FindQuote(const char* from, const char* to) {
  return static_cast<const char*>(std::memchr(from, '"', static_cast<size_t>(to - from)));
}

}  // namespace

QuotedLine CheckForQuotes(std::string_view line, unsigned first_token) {
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  const char* open = FindQuote(begin, end);
  if (open == nullptr) return {kErrNoQuotes, false};
  // The text between the quotes is read once, for its closing quote and
  // for any token byte.
  const char* close = open + 1;
  unsigned highest = 0;
  for (; close < end && *close != '"'; ++close) {
    const unsigned c = static_cast<unsigned char>(*close);
    highest = c > highest ? c : highest;
  }
  if (close == end) return {kErrNoQuotes, false};
  const std::string_view after(close + 1, static_cast<size_t>(end - close - 1));
  if (!after.empty() && FindQuote(after.data(), end) != nullptr) return {kErrTooManyQuotes, false};
  size_t marker = 0;
  const AfterQuote tail = Find_In_String(after, marker);
  if (tail == AfterQuote::kOther) return {kErrAfterQuote, false};
  // The whole line is measured, blanks before the opening quote and after
  // the closing one included; only the quotes and the marker with the
  // character before it are left out. A marker right after the closing
  // quote takes only its own four: the conversion to text writes it back
  // with a blank.
  size_t measured = line.size() - 2;
  const bool off = tail == AfterQuote::kMarker;
  if (off) measured -= marker == 0 ? kMarkerLength : kMarkerLength + 1;
  if (measured > kMaxQuotedLength) return {kErrTooLong, off};
  if (highest >= first_token) return {kErrTokenByte, off};
  return {kNoError, off};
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
