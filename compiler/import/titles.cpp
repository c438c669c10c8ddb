#include "compiler/import/titles.h"

#include <cstring>
#include <vector>

#include "codelist/characters.h"

namespace {

// The region names and their abbreviations, in the order an abbreviated
// region writes them. A two-letter abbreviation has a small second letter,
// so that "UE" and "Uk" read back apart.
const struct {
  const char* name;
  const char* abbreviation;
} kRegions[] = {{"USA", "U"},   {"Europe", "E"}, {"Japan", "J"},   {"World", "W"},
                {"Asia", "A"},  {"Korea", "K"},  {"Germany", "G"}, {"France", "F"},
                {"Spain", "S"}, {"Italy", "I"},  {"UK", "Uk"},     {"Australia", "Au"}};
constexpr size_t kRegionCount = sizeof kRegions / sizeof kRegions[0];

std::string Trimmed(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool EqualNoCase(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The abbreviations of the group's text, in the table's order, or empty
// when it is no region group.
std::string RegionOf(const std::string& group) {
  std::vector<bool> named(kRegionCount, false);
  bool any = false;
  // Names joined by commas.
  size_t start = 0;
  bool all_names = true;
  while (start <= group.size()) {
    size_t comma = group.find(',', start);
    if (comma == std::string::npos) comma = group.size();
    const std::string name = Trimmed(group.substr(start, comma - start));
    bool found = false;
    for (size_t r = 0; r < kRegionCount && !found; ++r) {
      if (EqualNoCase(name, kRegions[r].name)) named[r] = found = true;
    }
    all_names = all_names && found;
    start = comma + 1;
  }
  if (!all_names) {
    // Abbreviations written one after the other, as this import writes them.
    named.assign(kRegionCount, false);
    const std::string text = Trimmed(group);
    size_t at = 0;
    while (at < text.size()) {
      size_t found = kRegionCount;
      for (size_t r = 0; r < kRegionCount; ++r) {
        const char* a = kRegions[r].abbreviation;
        const size_t n = std::strlen(a);
        if (text.compare(at, n, a) == 0 && (found == kRegionCount || n > 1)) found = r;
      }
      if (found == kRegionCount) return "";
      named[found] = true;
      at += std::strlen(kRegions[found].abbreviation);
    }
    if (text.empty()) return "";
  }
  std::string region;
  for (size_t r = 0; r < kRegionCount; ++r) {
    if (named[r]) {
      region += kRegions[r].abbreviation;
      any = true;
    }
  }
  return any ? region : "";
}

// N of "Disc N", or 0.
int DiscOf(const std::string& group) {
  const std::string text = Trimmed(group);
  if (text.size() < 6 || !EqualNoCase(text.substr(0, 5), "disc ")) return 0;
  int disc = 0;
  for (size_t i = 5; i < text.size(); ++i) {
    if (!IsDigit(text[i]) || disc > 1000) return 0;
    disc = disc * 10 + (text[i] - '0');
  }
  return disc;
}

std::string RegionOfSerial(const std::string& serial) {
  static const struct {
    const char* prefix;
    const char* region;
  } kPrefixes[] = {{"SLUS", "U"}, {"SCUS", "U"}, {"SLES", "E"}, {"SCES", "E"},
                   {"SLPS", "J"}, {"SCPS", "J"}, {"SLPM", "J"}};
  for (const auto& p : kPrefixes) {
    if (serial.size() >= 4 && EqualNoCase(serial.substr(0, 4), p.prefix)) return p.region;
  }
  return "";
}

}  // namespace

GameTitle ReadGameTitle(const std::string& title, const std::string& serial) {
  GameTitle read;
  int depth = 0;
  std::string group;  // the text of the top group in parentheses
  for (char c : title) {
    if (c == '(' || c == '{' || c == '<' || c == '[') {
      if (depth++ == 0) group.clear();
      if (c != '(') group = "\x01";  // no region or disc in other brackets
    } else if ((c == ')' || c == '}' || c == '>' || c == ']') && depth > 0) {
      if (--depth == 0 && group.find('\x01') == std::string::npos) {
        const std::string region = RegionOf(group);
        if (!region.empty() && read.region.empty()) read.region = region;
        if (read.disc == 0) read.disc = DiscOf(group);
      }
    } else if (depth > 0) {
      group += c;
    } else if (IsLetter(c) || IsDigit(c)) {
      read.key += Lower(c);
    }
  }
  if (read.region.empty()) read.region = RegionOfSerial(serial);
  // A title of no letter or digit is matched as it is written.
  if (read.key.empty()) read.key = title;
  return read;
}

bool NamesRegionOrDisc(const std::string& group) {
  return !RegionOf(group).empty() || DiscOf(group) != 0;
}

bool SameGame(const GameTitle& a, const GameTitle& b) {
  return a.key == b.key && (a.region == b.region || a.region.empty() || b.region.empty());
}
