/*
 * Switches the standard streams to binary and the console to UTF-8, then rebuilds the arguments
 * from the wide command line, expanding wildcards through Matches. If that command line cannot be
 * split, main's own arguments stay in use. The destructor restores the code page.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "system/program_start.h"
#include "system/wide_path.h"

namespace {

// The names of the files that `pattern` matches, in the pattern's folder,
// sorted; none when it holds no * or ? in its last name or matches nothing.
std::vector<std::string> Matches(const std::string& pattern) {
  const size_t end = pattern.find_last_of("/\\:");
  const size_t from = end == std::string::npos ? 0 : end + 1;
  if (pattern.find_first_of("*?", from) == std::string::npos) return {};
  const std::string folder = pattern.substr(0, from);
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(WidePath(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = Utf8(found.cFileName);
    // As a shell: "." and "..", and hidden names, only when asked for.
    if (name[0] == '.' && pattern[from] != '.') continue;
    names.push_back(folder + name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

ProgramArguments::ProgramArguments(int arg, char** pass) : count_(arg), values_(pass) {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  console_code_page_ = GetConsoleOutputCP();
  if (console_code_page_ != 0) SetConsoleOutputCP(CP_UTF8);

  int n = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &n);
  if (wide == nullptr) return;
  for (int i = 0; i < n; ++i) {
    const std::string text = Utf8(wide[i]);
    std::vector<std::string> names = i == 0 ? std::vector<std::string>() : Matches(text);
    if (names.empty()) names.push_back(text);
    held_.insert(held_.end(), names.begin(), names.end());
  }
  LocalFree(wide);
  // Pointers are taken only once held_ has stopped growing, since a reallocation would move the
  // strings and leave them dangling.
  for (std::string& text : held_) pointers_.push_back(&text[0]);
  pointers_.push_back(nullptr);
  count_ = static_cast<int>(held_.size());
  values_ = pointers_.data();
}

ProgramArguments::~ProgramArguments() {
  // Buffered text must reach the console while it still shows UTF-8.
  std::fflush(stdout);
  if (console_code_page_ != 0) SetConsoleOutputCP(console_code_page_);
}
