#include "compiler/import/cheat_file.h"

#include <map>
#include <utility>

#include "compiler/import/ascii_text.h"
#include "compiler/import/characters.h"

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  const size_t size = text.size();
  size_t start = 0;
  while (start < size) {
    size_t end = start;
    while (end < size && text[end] != '\n' && text[end] != '\r') ++end;
    lines.emplace_back(text, start, end - start);
    if (end + 1 < size && text[end] == '\r' && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

// A key = value line: the key (a run of letters, digits and "_", in lower
// case) and the text after the "=". False for any other line.
bool SplitKey(const std::string& line, std::string& key, std::string& rest) {
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  size_t start = i;
  while (i < line.size() && (IsDigit(line[i]) || line[i] == '_' || IsLetter(line[i]))) ++i;
  if (i == start) return false;
  key = LowerCase(line.substr(start, i - start));
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i == line.size() || line[i] != '=') return false;
  rest = line.substr(i + 1);
  return true;
}

bool IsSection(const std::string& line) {
  std::string trimmed = Trim(line);
  return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
}

// True for a line that a quoted value never goes on over.
bool BeginsKeyOrSection(const std::string& line) {
  std::string key, rest;
  return SplitKey(line, key, rest) || IsSection(line);
}

// The cheat number (digits without leading zeros, "0" for zero) and the
// field of a key "cheatK_field"; false for other keys.
bool SplitCheatKey(const std::string& key, std::string& number, std::string& field) {
  const std::string prefix = "cheat";
  if (key.compare(0, prefix.size(), prefix) != 0) return false;
  size_t i = prefix.size();
  size_t digits_start = i;
  while (i < key.size() && IsDigit(key[i])) ++i;
  if (i == digits_start || i == key.size() || key[i] != '_') return false;
  while (digits_start < i - 1 && key[digits_start] == '0') ++digits_start;
  number = key.substr(digits_start, i - digits_start);
  field = key.substr(i + 1);
  return true;
}

// Numbers of any length in their order as numbers.
struct ByNumber {
  bool operator()(const std::string& a, const std::string& b) const {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  }
};

// A value and whether its quote was left open.
struct Value {
  std::string text;
  bool unclosed = false;
};

// The value of a key = value line from `rest`, the text after its "=": from
// the first double quote to the last one on the line, else the whole text
// trimmed. With an opening quote and no closing one, the value goes on over
// the next lines, joined by `join`, up to the last quote of the first line
// that holds one; `next` is moved past the lines taken. A line that begins
// a key or a section ends it first: the value is then the rest of its own
// line, and unclosed.
Value ReadValue(const std::string& rest, const char* join, const std::vector<std::string>& lines,
                size_t& next) {
  size_t open = rest.find('"');
  if (open == std::string::npos) return {Trim(rest)};
  size_t close = rest.rfind('"');
  if (close != open) return {rest.substr(open + 1, close - open - 1)};
  std::string first = rest.substr(open + 1);
  std::string value = first;
  for (size_t at = next; at < lines.size() && !BeginsKeyOrSection(lines[at]); ++at) {
    size_t end = lines[at].rfind('"');
    value += join;
    if (end != std::string::npos) {
      next = at + 1;
      return {value + lines[at].substr(0, end)};
    }
    value += lines[at];
  }
  return {first, true};
}

bool SaysDisabled(const std::string& value) {
  std::string v = LowerCase(Trim(value));
  return v == "false" || v == "0" || v == "no" || v == "off";
}

// The entries of a key = value file, block by block.
class KeyValueBlocks {
 public:
  explicit KeyValueBlocks(std::vector<CheatEntry>& entries) : entries_(entries) {}

  // The entry of K for a key `field` (kDesc, kCode or kEnable); a key
  // already met in this block begins the next one.
  CheatEntry& Take(const std::string& number, unsigned field) {
    auto found = block_.find(number);
    if (found != block_.end() && (found->second.seen & field) != 0) {
      End();
      found = block_.end();
    }
    if (found == block_.end()) found = block_.emplace(number, Numbered{}).first;
    found->second.seen |= field;
    found->second.entry.number = number;
    return found->second.entry;
  }

  // A "cheats" line: the entries before it are a block of their own.
  void Count() {
    if (!block_.empty()) End();
  }

  void End() {
    for (auto& numbered : block_) entries_.push_back(std::move(numbered.second.entry));
    block_.clear();
  }

 private:
  struct Numbered {
    CheatEntry entry;
    unsigned seen = 0;  // the fields met in this block
  };
  std::vector<CheatEntry>& entries_;
  std::map<std::string, Numbered, ByNumber> block_;
};

constexpr unsigned kDesc = 1, kCode = 2, kEnable = 4;

CheatLayout ReadKeyValue(const std::vector<std::string>& lines,
                         std::vector<CheatEntry>& entries) {
  bool found = false;
  KeyValueBlocks blocks(entries);
  for (size_t next = 0; next < lines.size();) {
    std::string key, rest;
    if (!SplitKey(lines[next++], key, rest)) continue;
    std::string number, field;
    if (key == "cheats") {
      found = true;  // the count itself is not trusted: the entries are
      blocks.Count();
      continue;
    }
    if (!SplitCheatKey(key, number, field)) continue;
    found = true;
    const unsigned which = field == "desc" ? kDesc : field == "code" ? kCode
                         : field == "enable" ? kEnable : 0;
    if (which == 0) continue;
    CheatEntry& entry = blocks.Take(number, which);
    Value value = ReadValue(rest, which == kDesc ? " " : "\n", lines, next);
    if (value.unclosed) entry.unclosed.push_back(key);
    if (which == kDesc) {
      entry.description = std::move(value.text);
    } else if (which == kCode) {
      entry.code = std::move(value.text);
    } else {
      entry.enabled = !SaysDisabled(value.text);
    }
  }
  blocks.End();
  return found ? kKeyValue : kNoLayout;
}

CheatLayout ReadBracketed(const std::vector<std::string>& lines,
                          std::vector<CheatEntry>& entries) {
  bool found = false;
  for (size_t next = 0; next < lines.size();) {
    std::string line = Trim(lines[next++]);
    if (IsSection(line)) {
      found = true;
      CheatEntry entry;
      entry.number = std::to_string(entries.size());
      std::string inner = line.substr(1, line.size() - 2);
      entry.enabled = !inner.empty() && inner[0] == '*';
      entry.description = entry.enabled ? inner.substr(1) : inner;
      entries.push_back(entry);
      continue;
    }
    // Lines before the first section, empty lines and comments hold no code.
    if (entries.empty() || line.empty() || line[0] == '#' || line[0] == ';') continue;
    CheatEntry& entry = entries.back();
    std::string key, rest;
    if (SplitKey(line, key, rest)) {
      Value value = ReadValue(rest, " ", lines, next);
      if (value.unclosed) entry.unclosed.push_back(Trim(line.substr(0, line.find('='))));
      if (key == "option") entry.options.push_back(value.text);
      if (key == "optionrange") entry.option_range = line;
      continue;  // the other keys say nothing the cartridge keeps
    }
    if (line.find('=') != std::string::npos) continue;
    if (!entry.code.empty()) entry.code += '+';
    entry.code += line;
  }
  return found ? kBracketed : kNoLayout;
}

}  // namespace

std::string CheatText(const std::string& bytes) {
  const size_t mark = sizeof kByteOrderMark - 1;
  return FoldToAscii(bytes.compare(0, mark, kByteOrderMark) == 0 ? bytes.substr(mark) : bytes);
}

CheatLayout ReadCheatFile(const std::string& text, std::vector<CheatEntry>& entries) {
  entries.clear();
  std::vector<std::string> lines = SplitLines(text);
  if (ReadKeyValue(lines, entries) == kKeyValue) return kKeyValue;
  entries.clear();
  if (ReadBracketed(lines, entries) == kBracketed) return kBracketed;
  entries.clear();
  return kNoLayout;
}
