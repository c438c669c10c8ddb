#include "compiler/import/ascii_text.h"

#include <cstdint>
#include <vector>

#include "codelist/characters.h"
#include "codelist/text_form.h"

namespace {

// The plain letters of U+00C0 to U+017F, one entry each; an empty entry is
// a sign (multiplication, division) that is dropped.
constexpr uint32_t kFoldFirst = 0xC0;
// Sixteen a row, as the code points run.
// clang-format off
const char* const kFold[] = {
    // U+00C0
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    // U+00D0
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "Th", "ss",
    // U+00E0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // U+00F0
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
    // U+0100
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",
    // U+0110
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",
    // U+0120
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",
    // U+0130
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",
    // U+0140
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",
    // U+0150
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",
    // U+0160
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",
    // U+0170
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",
};
// clang-format on
constexpr uint32_t kFoldEnd = kFoldFirst + sizeof kFold / sizeof kFold[0];

void AppendFolded(uint32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c >= kFoldFirst && c < kFoldEnd) {
    out += kFold[c - kFoldFirst];
  }
}

// The code points that code page 1252 reads the bytes 0x80 to 0x9F as, in
// the order of the bytes; 0 for the five bytes that it leaves unused.
const uint32_t k1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte that code point c was read from when a text was read one byte a
// character (Latin-1, or code page 1252), or -1 when none was.
int ByteReadAs(uint32_t c) {
  if (c <= 0xFF) return static_cast<int>(c);
  for (int b = 0; b < 32; ++b) {
    if (k1252[b] == c) return 0x80 + b;
  }
  return -1;
}

// Text in UTF-8 that was read one byte a character and saved again as
// UTF-8 shows each of its letters beyond ASCII as two to four characters
// ("\xC3\xB6" as "A-tilde, pilcrow"). Each run of characters whose bytes
// form one UTF-8 sequence beyond ASCII is put back as that letter, as many
// times over as the text was read wrongly.
void RepairMisreadUtf8(std::vector<uint32_t>& points) {
  for (bool repaired = true; repaired;) {
    repaired = false;
    std::vector<uint32_t> out;
    out.reserve(points.size());
    for (size_t i = 0; i < points.size();) {
      int lead = ByteReadAs(points[i]);
      if (lead >= 0xC2 && lead <= 0xF4) {
        std::string bytes(1, static_cast<char>(lead));
        size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        for (size_t k = 1; k < length && i + k < points.size(); ++k) {
          int b = ByteReadAs(points[i + k]);
          if (b < 0x80 || b > 0xBF) break;
          bytes += static_cast<char>(b);
        }
        uint32_t c;
        if (bytes.size() == length && Utf8Sequence(bytes, c) == length) {
          out.push_back(c);
          i += length;
          repaired = true;
          continue;
        }
      }
      out.push_back(points[i++]);
    }
    points.swap(out);
  }
}

// Blanks, dashes, commas and colons that a cut leaves at the end.
bool IsLoose(char c) { return c == ' ' || c == '-' || c == ',' || c == ':' || c == ';'; }

// The name without its last group in parentheses or brackets, or the name
// itself when it does not end in one.
std::string DropLastGroup(const std::string& name) {
  if (name.empty()) return name;
  char close = name.back();
  char open = close == ')' ? '(' : close == ']' ? '[' : '\0';
  if (open == '\0') return name;
  size_t start = name.rfind(open);
  if (start == std::string::npos) return name;
  return Trim(name.substr(0, start));
}

}  // namespace

std::string FoldToAscii(const std::string& bytes) {
  std::vector<uint32_t> points;
  points.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    uint32_t c;
    size_t length = Utf8Sequence(std::string_view(bytes).substr(i), c);
    if (length == 0) {
      // Not UTF-8: every byte is one Latin-1 character.
      points.clear();
      for (char b : bytes) points.push_back(static_cast<uint8_t>(b));
      break;
    }
    points.push_back(c);
    i += length;
  }
  RepairMisreadUtf8(points);
  std::string out;
  out.reserve(bytes.size());
  for (uint32_t c : points) AppendFolded(c, out);
  return out;
}

std::string CleanText(const std::string& text) {
  std::string out(text.size(), ' ');
  size_t n = 0;  // the characters written
  for (char c : text) {
    uint8_t b = static_cast<uint8_t>(c);
    if (IsBlankOrLineEnd(c)) {
      if (n > 0 && out[n - 1] != ' ') out[n++] = ' ';
    } else if (c != txt::kQuote && !IsControl(c) && b < 0x80) {
      out[n++] = c;
    }
  }
  if (n > 0 && out[n - 1] == ' ') --n;  // blanks ran together: one at most at the end
  out.resize(n);
  return out;
}

std::string CutAtWord(const std::string& text, size_t width) {
  if (text.size() <= width) return text;
  size_t cut = width;
  if (!IsBlankOrLineEnd(text[width])) {
    size_t blank = width == 0 ? std::string::npos : text.rfind(' ', width - 1);
    if (blank != std::string::npos && blank > 0) cut = blank;
  }
  size_t end = cut;  // without the loose characters that end it
  while (end > 0 && IsLoose(text[end - 1])) --end;
  return end == 0 ? Trim(std::string_view(text).substr(0, cut)) : text.substr(0, end);
}

std::string FitGameName(const std::string& name, size_t width) {
  std::string fitted = CleanText(name);
  while (fitted.size() > width) {
    std::string shorter = DropLastGroup(fitted);
    if (shorter == fitted || shorter.empty()) break;
    fitted = shorter;
  }
  return CutAtWord(fitted, width);
}
