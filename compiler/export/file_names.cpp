/*
 * Each game's name is made fit for a file name, cut to the room the extension leaves, then
 * numbered until its case-folded form is new. The set of taken names is shared by the whole list
 * and filled in list order, so the earlier of two clashing games keeps the plainer name.
 */
#include "compiler/export/file_names.h"

#include <set>

namespace {

const char kExtension[] = ".cht";
const char kUnfit[] = "/\\:*?\"<>|";

std::string Fit(const std::string& name) {
  std::string fit;
  for (char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    const bool unfit = u < 0x20 || u == 0x7F || std::string(kUnfit).find(c) != std::string::npos;
    fit += unfit ? '_' : c;
  }
  return fit.empty() ? "_" : fit;
}

// `name` cut to at most `width` bytes, never inside a UTF-8 character.
std::string Cut(const std::string& name, size_t width) {
  if (name.size() <= width) return name;
  size_t end = width;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

std::string Folded(std::string name) {
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return name;
}

}  // namespace

std::vector<std::string> CheatFileNames(const std::vector<std::string>& games) {
  const size_t room = kMaxFileNameLength - (sizeof kExtension - 1);
  std::set<std::string> taken;  // letter case folded
  std::vector<std::string> names;
  for (const std::string& game : games) {
    const std::string base = Fit(game);
    std::string name = Cut(base, room);
    for (unsigned number = 2; taken.count(Folded(name)) > 0; ++number) {
      const std::string suffix = " " + std::to_string(number);
      // Built from `base` each time, so " 3" replaces " 2" instead of following it.
      name = Cut(base, room - suffix.size()) + suffix;
    }
    taken.insert(Folded(name));
    names.push_back(name + kExtension);
  }
  return names;
}
