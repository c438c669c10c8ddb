#include "compiler/import/code_parts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "codelist/characters.h"

namespace {

// " (k/n)".
std::string PartSuffix(size_t k, size_t n) {
  return " (" + std::to_string(k) + "/" + std::to_string(n) + ")";
}

// The number n of parts when `description` is "X (1/n)", n at least 2
// written without leading zeros; else 0.
size_t PartsNamed(const std::string& description) {
  const size_t open = description.rfind(" (1/");
  if (open == std::string::npos || description.back() != ')') return 0;
  const std::string digits = description.substr(open + 4, description.size() - open - 5);
  if (digits.empty() || digits.size() > 6 || digits[0] == '0') return 0;
  for (char c : digits) {
    if (!IsDigit(c)) return 0;
  }
  const size_t n = std::stoul(digits);
  return n >= 2 ? n : 0;
}

bool Plain(const CheatEntry& entry) {
  return entry.options.empty() && entry.option_range.empty() && entry.unclosed.empty();
}

// The number n of parts of a run that `entry` begins, "X (1/n)"; else 0.
size_t PartsBegun(const CheatEntry& entry) {
  return Plain(entry) ? PartsNamed(entry.description) : 0;
}

}  // namespace

bool BeginsParts(const CheatEntry& entry) { return PartsBegun(entry) > 0; }

std::vector<CheatEntry> JoinCodeParts(std::vector<CheatEntry> entries) {
  // Joined in place: the entries kept move down over the parts joined.
  size_t kept = 0;
  for (size_t i = 0; i < entries.size(); ++kept) {
    const CheatEntry& first = entries[i];
    const size_t n = PartsBegun(first);
    const std::string base =
        n == 0 ? ""
               : first.description.substr(0, first.description.size() - PartSuffix(1, n).size());
    bool whole = n > 0 && i + n <= entries.size();
    for (size_t k = 2; whole && k <= n; ++k) {
      const CheatEntry& part = entries[i + k - 1];
      whole = Plain(part) && part.enabled == first.enabled &&
              part.description == base + PartSuffix(k, n);
    }
    if (!whole) {
      if (kept != i) entries[kept] = std::move(entries[i]);
      ++i;
      continue;
    }
    CheatEntry code = std::move(entries[i]);
    code.description = base;
    for (size_t k = 1; k < n; ++k) code.code += "+" + entries[i + k].code;
    entries[kept] = std::move(code);
    i += n;
  }
  entries.resize(kept);
  return entries;
}

size_t JoinableEntries(const std::vector<CheatEntry>& entries) {
  // A cut is good where every run that may begin before it ends by it.
  size_t good = 0, reach = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (reach <= i) good = i;
    const size_t n = PartsBegun(entries[i]);
    reach = std::max(reach, i + std::max<size_t>(n, 1));
  }
  return reach <= entries.size() ? entries.size() : good;
}
