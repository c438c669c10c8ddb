/*
 * Runs strings byte by byte through the ASCII helpers, so bytes beyond ASCII never change.
 */
#include "compiler/import/characters.h"

std::string UpperCase(std::string text) {
  for (char& c : text) c = Upper(c);
  return text;
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = Lower(c);
  return text;
}

std::string Trim(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  // Text of blanks only leaves first equal to last, which gives an empty string.
  return text.substr(first, last - first);
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  // Keeps text[i] in range below; an empty prefix matches.
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  }
  return true;
}
