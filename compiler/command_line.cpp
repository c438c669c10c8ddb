#include "compiler/command_line.h"

#include <cstring>
#include <utility>
#include <vector>

#include "codelist/characters.h"
#include "compiler/files/folder_end.h"

namespace {

// Classes of the command-line arguments.
constexpr int kSource = 1;
constexpr int kDestination = 2;
constexpr int kRomType = 3;
constexpr int kSwitch = 4;

bool Holds(const char* sw, const char* word) {
  return FindNoCase(sw, word) != std::string_view::npos;
}

// Sets what the switch `sw` asks for in `run`, or notes it as unknown.
void ReadSwitch(const char* sw, RunSettings& run) {
  const bool is_case = Holds(sw, "CASE");
  const bool is_check = Holds(sw, "CHECK");
  // Needs a switch of two characters or more, which holds because ReadArguments takes
  // one-character arguments as ROM types first.
  const bool is_yes = Upper(sw[1]) == 'Y' && sw[2] == '\0';
  if (is_case) run.case_sensitive = true;
  if (is_check) run.check_only = true;
  if (is_yes) run.yes = true;
  if (!is_case && !is_check && !is_yes && run.unknown_switch.empty()) run.unknown_switch = sw;
}

// 3 for a name ending in "bin", 6 for one ending in "txt"; any other name
// scores something else, or 0 when it cannot be scored at all.
int Score(const std::string& name) {
  if (name.size() < 3) return 0;
  const char* tail = name.c_str() + name.size() - 3;
  const char bin[] = "BIN";
  const char txt[] = "TXT";
  // Mixed endings add up to 4 or 5 and so match neither type: "tin" gives 2 + 1 + 1 = 4.
  int score = 0;
  for (int i = 0; i < 3; ++i) {
    char c = Upper(tail[i]);
    if (c == bin[i]) {
      score += 1;
    } else if (c == txt[i]) {
      score += 2;
    } else {
      return 0;
    }
  }
  return score;
}

// True for a cheat file's name, one ending in "cht".
bool IsChtName(const std::string& name) { return EndsWithNoCase(name, "cht"); }

}  // namespace

RunSettings ReadArguments(int arg, char** pass) {
  RunSettings run;
  bool FirstSet = false;
  std::vector<std::string> names;  // the file names, in their order
  for (int i = 1; i < arg; ++i) {
    const char* a = pass[i];
    int type;
    if (std::strlen(a) == 1) {
      type = kRomType;
    } else if (a[0] == '/' && std::strchr(a + 1, '/') == nullptr) {
      type = kSwitch;
    } else if (!FirstSet) {
      type = kSource;
      FirstSet = true;
    } else {
      type = kDestination;
    }
    if (type == kSource || type == kDestination) names.emplace_back(a);
    switch (type) {
      case kSource: run.source = a; break;
      case kDestination: run.destination = a; break;
      case kRomType: run.rom_type = a[0] - '0'; break;
      case kSwitch: ReadSwitch(a, run); break;
    }
  }
  run.direction = ConvertType(run.source, run.destination);
  if (IsImport(run.direction)) {
    // Every name before the destination is a source.
    names.pop_back();
    run.sources = std::move(names);
  }
  return run;
}

Direction ConvertType(const std::string& File1, const std::string& File2) {
  int from = Score(File1);
  int to = Score(File2);
  if (from == 3 && to == 6) return Direction::kBinToTxt;
  if (from == 6 && to == 3) return Direction::kTxtToBin;
  if ((IsChtName(File1) || NamesFolder(File1)) && (to == 6 || to == 3)) {
    return to == 6 ? Direction::kChtToTxt : Direction::kChtToBin;
  }
  const bool folder = NamesFolder(File2);
  if ((from == 3 || from == 6) && (folder || IsChtName(File2))) {
    if (folder) return from == 6 ? Direction::kTxtToFolder : Direction::kBinToFolder;
    return from == 6 ? Direction::kTxtToCht : Direction::kBinToCht;
  }
  return Direction::kNone;
}
