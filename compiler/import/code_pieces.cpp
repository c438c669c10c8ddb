#include "compiler/import/code_pieces.h"

namespace {

constexpr size_t kAddressDigits = 8;
constexpr size_t kValueDigits = 4;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string Trim(const std::string& s) {
  size_t first = 0, last = s.size();
  while (first < last && IsSpace(s[first])) ++first;
  while (last > first && IsSpace(s[last - 1])) --last;
  return s.substr(first, last - first);
}

bool AllHex(const std::string& s, size_t start, size_t count) {
  if (s.size() - start < count) return false;
  for (size_t i = start; i < start + count; ++i) {
    if (!IsHexDigit(s[i])) return false;
  }
  return true;
}

std::string WrittenLine(const std::string& address, const std::string& value) {
  std::string line = address + " " + value;
  for (char& c : line) c = Upper(c);
  return line;
}

// A whole code line in one piece: 8 digits, blanks or one ":" (or nothing),
// 4 digits.
bool ReadWholeLine(const std::string& piece, std::string& line) {
  if (piece.size() < kAddressDigits + kValueDigits || !AllHex(piece, 0, kAddressDigits)) {
    return false;
  }
  size_t i = kAddressDigits;
  while (i < piece.size() && IsSpace(piece[i])) ++i;
  if (i < piece.size() && piece[i] == ':') ++i;
  while (i < piece.size() && IsSpace(piece[i])) ++i;
  if (piece.size() - i != kValueDigits || !AllHex(piece, i, kValueDigits)) return false;
  line = WrittenLine(piece.substr(0, kAddressDigits), piece.substr(i));
  return true;
}

bool IsHexPiece(const std::string& piece, size_t digits) {
  return piece.size() == digits && AllHex(piece, 0, digits);
}

}  // namespace

bool ReadCodeLines(const std::string& code, std::vector<std::string>& lines,
                   std::string& bad_piece) {
  lines.clear();
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t plus = code.find('+', start);
    std::string piece = Trim(code.substr(start, plus == std::string::npos ? plus : plus - start));
    if (!piece.empty()) pieces.push_back(piece);
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::string line;
    if (ReadWholeLine(pieces[i], line)) {
      lines.push_back(line);
    } else if (IsHexPiece(pieces[i], kAddressDigits) && i + 1 < pieces.size() &&
               IsHexPiece(pieces[i + 1], kValueDigits)) {
      lines.push_back(WrittenLine(pieces[i], pieces[i + 1]));
      ++i;
    } else {
      lines.clear();
      bad_piece = pieces[i];
      return false;
    }
  }
  return true;
}
