#include "compiler/import/ascii_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "codelist/characters.h"
#include "codelist/text_form.h"
#include "compiler/import/titles.h"

namespace {

// The plain letters of U+00C0 to U+017F, one entry each; an empty entry is
// a sign (multiplication, division) that is dropped.
constexpr uint32_t kFoldFirst = 0xC0;
// Sixteen a row, as the code points run. The letters are held in the
// table, not pointed at, as are kPlain's: no address in them is fixed at the
// program's start.
// clang-format off
const char kFold[][3] = {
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

// The plain spellings of other characters beyond ASCII: superscript and
// subscript digits, vulgar fractions and ligatures.
const struct {
  uint32_t c;
  char plain[5];
} kPlain[] = {
    {0x00B2, "2"},    {0x00B3, "3"},   {0x00B9, "1"},   {0x00BC, "1/4"}, {0x00BD, "1/2"},
    {0x00BE, "3/4"},  {0x01E2, "AE"},  {0x01E3, "ae"},  {0x01FC, "AE"},  {0x01FD, "ae"},
    {0x1E9E, "SS"},   {0x2070, "0"},   {0x2074, "4"},   {0x2075, "5"},   {0x2076, "6"},
    {0x2077, "7"},    {0x2078, "8"},   {0x2079, "9"},   {0x2080, "0"},   {0x2081, "1"},
    {0x2082, "2"},    {0x2083, "3"},   {0x2084, "4"},   {0x2085, "5"},   {0x2086, "6"},
    {0x2087, "7"},    {0x2088, "8"},   {0x2089, "9"},   {0x2150, "1/7"}, {0x2151, "1/9"},
    {0x2152, "1/10"}, {0x2153, "1/3"}, {0x2154, "2/3"}, {0x2155, "1/5"}, {0x2156, "2/5"},
    {0x2157, "3/5"},  {0x2158, "4/5"}, {0x2159, "1/6"}, {0x215A, "5/6"}, {0x215B, "1/8"},
    {0x215C, "3/8"},  {0x215D, "5/8"}, {0x215E, "7/8"}, {0x2189, "0/3"}, {0xFB00, "ff"},
    {0xFB01, "fi"},   {0xFB02, "fl"},  {0xFB03, "ffi"}, {0xFB04, "ffl"}, {0xFB05, "st"},
    {0xFB06, "st"},
};

void AppendFolded(uint32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  if (c >= kFoldFirst && c < kFoldEnd) {
    out += kFold[c - kFoldFirst];
    return;
  }
  for (const auto& p : kPlain) {
    if (p.c != c) continue;
    // A fraction after a digit is a number of its own: "1 1/2", not "11/2".
    if (std::strchr(p.plain, '/') != nullptr && !out.empty() && IsDigit(out.back())) out += ' ';
    out += p.plain;
    return;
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

// Blanks, dashes, commas, colons and the "\\" of a menu path that a cut
// leaves at the end.
bool IsLoose(char c) {
  return c == ' ' || c == '-' || c == ',' || c == ':' || c == ';' || c == '\\';
}

// Where a cut may fall: before a blank or a menu path's "\\".
bool IsCutPlace(char c) { return IsBlankOrLineEnd(c) || c == '\\'; }

// The words that no name ends on after a cut: the sentence goes on past it.
bool IsDanglingWord(std::string_view word) {
  static constexpr std::string_view kDangling[] = {"the", "of", "and", "a",    "an", "to",
                                                   "in",  "on", "for", "with", "or", "&"};
  if (word.empty() || word.size() > 4) return false;
  for (std::string_view dangling : kDangling) {
    if (EqualsNoCase(word, dangling)) return true;
  }
  return false;
}

// Where the last blank or "\\" of `text` before `end` stands, or npos.
size_t LastWordEnd(std::string_view text, size_t end) {
  while (end > 0) {
    --end;
    if (text[end] == ' ' || text[end] == '\\') return end;
  }
  return std::string_view::npos;
}

// The groups in parentheses or brackets that `text` leaves open: where the
// first of them begins (npos when it leaves none open) and how many there
// are. A closing one closes the last one opened; one that closes none is
// passed over.
struct OpenGroups {
  size_t first = std::string_view::npos;
  size_t depth = 0;
};

OpenGroups OpenGroupsOf(std::string_view text) {
  // Of each byte: 1 opens a group, 2 closes one, 0 neither.
  static constexpr std::array<uint8_t, 256> kGroup = [] {
    std::array<uint8_t, 256> group{};
    group['('] = group['['] = 1;
    group[')'] = group[']'] = 2;
    return group;
  }();
  OpenGroups open;
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t group = kGroup[static_cast<uint8_t>(text[i])];
    if (group == 0) continue;
    if (group == 1) {
      if (open.depth++ == 0) open.first = i;
    } else if (open.depth > 0) {
      --open.depth;
    }
  }
  if (open.depth == 0) open.first = std::string_view::npos;
  return open;
}

// A cut tidied (TidyCut): its first `size` characters, and a ")" after them
// when `close`.
struct TidyCutOf {
  size_t size;
  bool close;
};

// The cut `text`, `width` at most, tidied: without the loose characters
// and the dangling words at its end, and without a group it leaves open (a
// text that begins with that group has it closed instead). What is left is
// empty only when nothing of the text could stay.
TidyCutOf TidyCut(std::string_view text, size_t width) {
  size_t n = text.size();
  const auto drop_loose = [&] {
    while (n > 0 && IsLoose(text[n - 1])) --n;
  };
  // Once no group is left open none is again: what goes after that, loose
  // characters and dangling words, closes no group.
  bool closed = false;
  for (bool changed = true; changed;) {
    const size_t size = n;
    drop_loose();
    const OpenGroups open = closed ? OpenGroups() : OpenGroupsOf(text.substr(0, n));
    closed = true;
    if (open.first != std::string_view::npos && open.first > 0) {
      n = open.first;
    } else if (open.first == 0) {
      // Closed where it is cut, its last words going for the room. The
      // group opened first stays open in every shorter cut.
      while (n + 1 > width) {
        const size_t blank = LastWordEnd(text, n);
        if (blank == std::string_view::npos || blank == 0) break;
        n = blank;
        drop_loose();
      }
      if (n + 1 > width || n <= 1) return {0, false};  // no room for a closed group
      // One ")" closes the group only when no other is open inside it.
      if (OpenGroupsOf(text.substr(0, n)).depth > 1) return {0, false};
      return {n, true};
    }
    drop_loose();
    const size_t blank = LastWordEnd(text, n);
    if (blank != std::string_view::npos && blank > 0 &&
        IsDanglingWord(text.substr(blank + 1, n - blank - 1))) {
      n = blank;
    }
    changed = n != size;
  }
  return {n, false};
}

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

// True when `group`, the text of a group in brackets, is a dump's tag and
// no part of a title: "!", or one letter and digits ("b", "a1", "t2").
bool IsDumpTag(const std::string& group) {
  if (group == "!") return true;
  if (group.empty() || !IsLetter(group[0])) return false;
  return std::all_of(group.begin() + 1, group.end(), IsDigit);
}

// The name without its groups in parentheses that name no region or disc
// (a cheat device's tag, a year, a maker, languages) and its dumps' tags in
// brackets, wherever they stand; the name as it is when nothing else would
// be left.
std::string WithoutTags(const std::string& name) {
  if (name.find_first_of("([") == std::string::npos) return name;
  std::string out;
  for (size_t i = 0; i < name.size();) {
    const char open = name[i];
    if (open != '(' && open != '[') {
      out += name[i++];
      continue;
    }
    const char close = open == '(' ? ')' : ']';
    size_t end = i + 1;
    for (int depth = 1; end < name.size() && depth > 0; ++end) {
      depth += name[end] == open ? 1 : name[end] == close ? -1 : 0;
    }
    const std::string group = name.substr(i, end - i);
    const std::string inner =
        group.size() >= 2 && group.back() == close ? group.substr(1, group.size() - 2) : "";
    const bool kept = open == '(' ? !inner.empty() && NamesRegionOrDisc(inner)
                                  : group.back() != close || !IsDumpTag(inner);
    if (kept) out += group;
    i = end;
  }
  out = CleanText(out);
  return out.empty() ? name : out;
}

// Where the groups in parentheses or brackets at the end of the name
// begin: its size when it ends in none.
size_t TrailingGroups(const std::string& name) {
  size_t start = name.size();
  for (std::string rest = name; !rest.empty();) {
    std::string shorter = DropLastGroup(rest);
    if (shorter == rest) break;
    start = shorter.size();
    rest = shorter;
  }
  while (start < name.size() && name[start] == ' ') ++start;
  return start;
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

void AppendCleanText(std::string& out, std::string_view text) {
  // Most texts are clean already: printable ASCII without a quote, with
  // single blanks between words.
  bool clean = text.empty() || (text.front() != ' ' && text.back() != ' ');
  for (size_t i = 0; clean && i < text.size(); ++i) {
    const char c = text[i];
    clean = c >= ' ' && c < 0x7F && c != txt::kQuote && (c != ' ' || text[i + 1] != ' ');
  }
  if (clean) {
    out += text;
    return;
  }
  const size_t start = out.size();
  out.resize(start + text.size());
  size_t n = start;  // the end of the characters written
  for (char c : text) {
    uint8_t b = static_cast<uint8_t>(c);
    if (IsBlankOrLineEnd(c)) {
      if (n > start && out[n - 1] != ' ') out[n++] = ' ';
    } else if (c != txt::kQuote && !IsControl(c) && b < 0x80) {
      out[n++] = c;
    }
  }
  if (n > start && out[n - 1] == ' ') --n;  // blanks ran together: one at most at the end
  out.resize(n);
}

std::string CleanText(std::string_view text) {
  std::string out;
  AppendCleanText(out, text);
  return out;
}

namespace {

// Where CutAtWord cuts `text`, longer than `width`, before the cut is
// tidied: after the last whole word that fits.
size_t CutPlace(std::string_view text, size_t width) {
  if (IsCutPlace(text[width])) return width;
  size_t place = width;
  while (place > 0 && !IsCutPlace(text[place - 1])) --place;
  return place > 1 ? place - 1 : width;
}

// Appends the cut `first` tidied (TidyCut), or trimmed when nothing of it
// is left tidied.
void AppendTidied(std::string& out, std::string_view first, size_t width) {
  const TidyCutOf tidy = TidyCut(first, width);
  if (tidy.size == 0) {
    out += TrimView(first);
    return;
  }
  out.append(first.data(), tidy.size);
  if (tidy.close) out += ')';
}

}  // namespace

void AppendCutAtWord(std::string& out, std::string_view text, size_t width) {
  if (text.size() <= width) {
    out += text;
    return;
  }
  AppendTidied(out, text.substr(0, CutPlace(text, width)), width);
}

std::string_view WordCutter::Cut(std::string_view text, size_t width) {
  if (text.size() <= width) return text;
  const std::string_view first = text.substr(0, CutPlace(text, width));
  if (width != width_ || first != first_) {
    first_.assign(first);
    width_ = width;
    cut_.clear();
    AppendTidied(cut_, first, width);
  }
  return cut_;
}

std::string CutAtWord(std::string_view text, size_t width) {
  std::string out;
  AppendCutAtWord(out, text, width);
  return out;
}

std::string FitGameName(const std::string& name, size_t width) {
  std::string fitted = WithoutTags(CleanText(name));
  if (fitted.size() <= width) return fitted;
  // Its subtitle goes, its trailing groups stay.
  const size_t groups = TrailingGroups(fitted);
  const size_t subtitle = std::min(fitted.find(" - "), fitted.find(": "));
  if (subtitle != std::string::npos && subtitle > 0 && subtitle < groups) {
    fitted = Trim(fitted.substr(0, subtitle)) +
             (groups == fitted.size() ? "" : " " + fitted.substr(groups));
  }
  while (fitted.size() > width) {
    std::string shorter = DropLastGroup(fitted);
    if (shorter == fitted || shorter.empty()) break;
    fitted = shorter;
  }
  return CutAtWord(fitted, width);
}
