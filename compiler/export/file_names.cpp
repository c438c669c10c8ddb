#include "compiler/export/file_names.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "codelist/characters.h"
#include "codelist/text_form.h"

namespace {

const char kExtension[] = ".cht";
const char kUnfit[] = "/\\:*?\"<>|";

std::string Fit(const std::string& name) {
  std::string fit;
  fit.reserve(name.size());
  for (char c : name) {
    const bool unfit = IsControl(c) || std::string_view(kUnfit).find(c) != std::string_view::npos;
    fit += unfit ? '_' : c;
  }
  if (fit.empty()) fit = "_";
  return fit;
}

// True for a device's name: CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to
// LPT9, in any case.
bool IsDevice(std::string_view stem) {
  if (stem.size() != 3 && stem.size() != 4) return false;
  char upper[4];
  for (size_t i = 0; i < stem.size(); ++i) upper[i] = Upper(stem[i]);
  const std::string_view device(upper, stem.size());
  if (device.size() == 4) {
    const std::string_view kind = device.substr(0, 3);
    return (kind == "COM" || kind == "LPT") && device[3] >= '1' && device[3] <= '9';
  }
  return device == "CON" || device == "PRN" || device == "AUX" || device == "NUL";
}

// `name` as Windows can hold it, on every system (a folder of cheat files
// made on Linux may be copied to Windows): without trailing dots and blanks,
// and a device's name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in
// any case, with any extension) followed by "_".
std::string WindowsSafe(std::string name) {
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  if (name.empty()) return "_";
  const size_t stem = std::min(name.find('.'), name.size());
  if (IsDevice(std::string_view(name).substr(0, stem))) name.insert(stem, "_");
  return name;
}

// `name` cut to at most `width` bytes, never inside a UTF-8 character.
std::string Cut(std::string name, size_t width) {
  if (name.size() <= width) return name;
  size_t end = width;
  while (end > 0 && IsUtf8Continuation(name[end])) --end;
  name.resize(end);
  return name;
}

// `name` cut to at most `width` bytes, as Windows can hold it.
std::string Fitted(const std::string& name, size_t width) {
  std::string safe = WindowsSafe(Cut(name, width));
  // A device's name with a long extension, once its "_" is in.
  if (safe.size() <= width) return safe;
  return WindowsSafe(Cut(std::move(safe), width));
}

}  // namespace

std::vector<std::string> CheatFileNames(const std::vector<std::string>& games) {
  const size_t room = kMaxFileNameLength - (sizeof kExtension - 1);
  std::unordered_set<std::string> taken;  // letter case folded
  std::vector<std::string> names;
  names.reserve(games.size());
  taken.reserve(games.size());
  for (const std::string& game : games) {
    const std::string base = Fit(game);
    std::string name = Fitted(base, room);
    for (unsigned number = 2; !taken.insert(LowerCase(name)).second; ++number) {
      const std::string suffix = " " + std::to_string(number);
      name = Fitted(base, room - suffix.size()) + suffix;
    }
    name += kExtension;
    names.push_back(std::move(name));
  }
  return names;
}

std::vector<std::string> ImportedFromNames(std::string_view text) {
  static constexpr std::string_view kImported = "# Imported From ";
  std::vector<std::string> names;
  if (text.find(kImported) == std::string_view::npos) return names;
  std::string pending;
  bool between_games = true;  // before the first game line, or after an end line
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t stop = line.find(txt::kTextEnd);
    if (stop != std::string_view::npos) {
      line = line.substr(0, stop);
      start = text.size();
    }
    if (line.empty()) continue;
    if (line[0] == txt::kEndMark) {
      between_games = true;
      pending.clear();
    } else if (between_games && line[0] == txt::kQuote) {
      names.push_back(pending);
      between_games = false;
    } else if (between_games && pending.empty() && line.substr(0, kImported.size()) == kImported) {
      std::string name(line.substr(kImported.size()));
      while (!name.empty() && name.back() == ' ') name.pop_back();
      if (EndsWithNoCase(name, kExtension)) name.resize(name.size() - (sizeof kExtension - 1));
      pending = name;
    }
  }
  return names;
}
