#include "compiler/import/cheat_file.h"

#include <cstdint>
#include <map>

namespace {

constexpr size_t kMaxKeyDigits = 9;  // cheatK keys with a longer K are not codes

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

std::string Trim(const std::string& s) {
  size_t first = 0, last = s.size();
  while (first < last && IsSpace(s[first])) ++first;
  while (last > first && IsSpace(s[last - 1])) --last;
  return s.substr(first, last - first);
}

std::string LowerCase(std::string s) {
  for (char& c : s) c = Lower(c);
  return s;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// A key = value line: the key (a run of letters, digits and "_", in lower
// case) and the text after the "=". False for any other line.
bool SplitKey(const std::string& line, std::string& key, std::string& rest) {
  size_t i = 0;
  while (i < line.size() && IsSpace(line[i])) ++i;
  size_t start = i;
  while (i < line.size() && (IsDigit(line[i]) || line[i] == '_' ||
                             (Lower(line[i]) >= 'a' && Lower(line[i]) <= 'z'))) {
    ++i;
  }
  if (i == start) return false;
  key = LowerCase(line.substr(start, i - start));
  while (i < line.size() && IsSpace(line[i])) ++i;
  if (i == line.size() || line[i] != '=') return false;
  rest = line.substr(i + 1);
  return true;
}

// The cheat number and the field of a key "cheatK_field"; false for other keys.
bool SplitCheatKey(const std::string& key, uint64_t& number, std::string& field) {
  const std::string prefix = "cheat";
  if (key.compare(0, prefix.size(), prefix) != 0) return false;
  size_t i = prefix.size();
  size_t digits_start = i;
  while (i < key.size() && IsDigit(key[i])) ++i;
  if (i == digits_start || i == key.size() || key[i] != '_') return false;
  while (digits_start < i - 1 && key[digits_start] == '0') ++digits_start;  // leading zeros
  if (i - digits_start > kMaxKeyDigits) return false;
  number = 0;
  for (size_t k = digits_start; k < i; ++k) number = number * 10 + (key[k] - '0');
  field = key.substr(i + 1);
  return true;
}

// The value of a key = value line from `rest`, the text after its "=": from
// the first double quote to the last one on the line, else the whole text
// trimmed. With an opening quote and no closing one, a description goes on
// over the next lines up to the last quote of the first line that holds
// one; `next` is moved past the lines taken.
std::string ReadValue(const std::string& rest, bool may_continue,
                      const std::vector<std::string>& lines, size_t& next) {
  size_t open = rest.find('"');
  if (open == std::string::npos) return Trim(rest);
  size_t close = rest.rfind('"');
  if (close != open) return rest.substr(open + 1, close - open - 1);
  std::string value = rest.substr(open + 1);
  if (!may_continue) return value;
  while (next < lines.size()) {
    const std::string& line = lines[next++];
    size_t end = line.rfind('"');
    value += ' ';
    if (end != std::string::npos) return value + line.substr(0, end);
    value += line;
  }
  return value;
}

bool SaysDisabled(const std::string& value) {
  std::string v = LowerCase(Trim(value));
  return v == "false" || v == "0" || v == "no" || v == "off";
}

CheatLayout ReadKeyValue(const std::vector<std::string>& lines,
                         std::vector<CheatEntry>& entries) {
  bool found = false;
  std::map<uint64_t, CheatEntry> numbered;
  for (size_t next = 0; next < lines.size();) {
    std::string key, rest;
    if (!SplitKey(lines[next++], key, rest)) continue;
    uint64_t number;
    std::string field;
    if (key == "cheats") {
      found = true;  // the count itself is not trusted: the entries are
      continue;
    }
    if (!SplitCheatKey(key, number, field)) continue;
    found = true;
    if (field == "desc") {
      numbered[number].description = ReadValue(rest, true, lines, next);
    } else if (field == "code") {
      numbered[number].code = ReadValue(rest, false, lines, next);
    } else if (field == "enable") {
      numbered[number].enabled = !SaysDisabled(ReadValue(rest, false, lines, next));
    }
  }
  for (auto& entry : numbered) {
    entry.second.number = entry.first;
    entries.push_back(entry.second);
  }
  return found ? kKeyValue : kNoLayout;
}

CheatLayout ReadBracketed(const std::vector<std::string>& lines,
                          std::vector<CheatEntry>& entries) {
  bool found = false;
  for (const std::string& raw : lines) {
    std::string line = Trim(raw);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      found = true;
      CheatEntry entry;
      entry.number = entries.size();
      std::string inner = line.substr(1, line.size() - 2);
      entry.enabled = !inner.empty() && inner[0] == '*';
      entry.description = entry.enabled ? inner.substr(1) : inner;
      entries.push_back(entry);
      continue;
    }
    // Lines before the first section, empty lines, comments and the
    // sections' Key = Value lines hold no code.
    if (entries.empty() || line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.find('=') != std::string::npos) continue;
    std::string& code = entries.back().code;
    if (!code.empty()) code += '+';
    code += line;
  }
  return found ? kBracketed : kNoLayout;
}

}  // namespace

CheatLayout ReadCheatFile(const std::string& text, std::vector<CheatEntry>& entries) {
  entries.clear();
  std::vector<std::string> lines = SplitLines(text);
  if (ReadKeyValue(lines, entries) == kKeyValue) return kKeyValue;
  entries.clear();
  if (ReadBracketed(lines, entries) == kBracketed) return kBracketed;
  entries.clear();
  return kNoLayout;
}
