#include "compiler/import/cheat_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "codelist/characters.h"
#include "compiler/import/ascii_text.h"

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

// The lines of a text, one at a time, each a view of it. The next LF and
// the next CR are each searched for by memchr, and again only once passed.
// A copy reads on from where it was made.
class Lines {
 public:
  explicit Lines(const std::string& text) : text_(&text), lf_(Next(0, '\n')), cr_(Next(0, '\r')) {}

  // The next line into `line`; false when the text has no more.
  bool Read(std::string_view& line) {
    const size_t size = text_->size();
    if (start_ >= size) return false;
    if (lf_ < start_) lf_ = Next(start_, '\n');
    if (cr_ < start_) cr_ = Next(start_, '\r');
    size_t end = std::min(lf_, cr_);
    line = std::string_view(text_->data() + start_, end - start_);
    if (end + 1 < size && (*text_)[end] == '\r' && (*text_)[end + 1] == '\n') ++end;
    start_ = end + 1;
    return true;
  }

 private:
  // The place of the first `c` from `from` on, or the text's size.
  size_t Next(size_t from, char c) const {
    const void* at = std::memchr(text_->data() + from, c, text_->size() - from);
    return at == nullptr ? text_->size() : static_cast<const char*>(at) - text_->data();
  }

  const std::string* text_;
  size_t start_ = 0;
  size_t lf_, cr_;  // the next LF and CR from start_ on, when not before it
};

// A key = value line: the key (a run of letters, digits and "_", in the
// line's own case) and the text after the "=". False for any
// other line.
bool SplitKey(std::string_view line, std::string_view& key, std::string_view& rest) {
  // The characters of a key, by byte: looked up for every line's key.
  static constexpr std::array<bool, 256> kKeyCharacter = [] {
    std::array<bool, 256> is{};
    for (int c = 0; c < 256; ++c) {
      const char b = static_cast<char>(c);
      is[static_cast<size_t>(c)] = IsDigit(b) || b == '_' || IsLetter(b);
    }
    return is;
  }();
  size_t i = 0;
  while (i < line.size() && IsBlankOrLineEnd(line[i])) ++i;
  size_t start = i;
  while (i < line.size() && kKeyCharacter[static_cast<uint8_t>(line[i])]) ++i;
  if (i == start) return false;
  size_t end = i;
  while (i < line.size() && IsBlankOrLineEnd(line[i])) ++i;
  if (i == line.size() || line[i] != '=') return false;
  key = line.substr(start, end - start);
  rest = line.substr(i + 1);
  return true;
}

bool IsSection(std::string_view line) {
  std::string_view trimmed = TrimView(line);
  return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
}

// True for a line that a quoted value never goes on over.
bool BeginsKeyOrSection(std::string_view line) {
  std::string_view key, rest;
  return SplitKey(line, key, rest) || IsSection(line);
}

// The cheat number (digits without leading zeros, "0" for zero) and the
// field of a key "cheatK_field" in any case; false for other keys.
bool SplitCheatKey(std::string_view key, std::string& number, std::string_view& field) {
  const std::string_view prefix = "cheat";
  if (!StartsWithNoCase(key, prefix)) return false;
  size_t i = prefix.size();
  size_t digits_start = i;
  while (i < key.size() && IsDigit(key[i])) ++i;
  if (i == digits_start || i == key.size() || key[i] != '_') return false;
  while (digits_start < i - 1 && key[digits_start] == '0') ++digits_start;
  number.assign(key.data() + digits_start, i - digits_start);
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
Value ReadValue(std::string_view rest, const char* join, Lines& next) {
  size_t open = rest.find('"');
  if (open == std::string_view::npos) return {std::string(TrimView(rest))};
  size_t close = rest.rfind('"');
  if (close != open) return {std::string(rest.substr(open + 1, close - open - 1))};
  std::string_view first = rest.substr(open + 1);
  std::string value(first);
  Lines at = next;
  std::string_view line;
  while (at.Read(line) && !BeginsKeyOrSection(line)) {
    size_t end = line.rfind('"');
    value += join;
    if (end != std::string_view::npos) {
      next = at;
      value += line.substr(0, end);
      return {value};
    }
    value += line;
  }
  return {std::string(first), true};
}

bool SaysDisabled(const std::string& value) {
  const std::string_view v = TrimView(value);
  return EqualsNoCase(v, "false") || v == "0" || EqualsNoCase(v, "no") || EqualsNoCase(v, "off");
}

// The entries of a key = value file, block by block.
class KeyValueBlocks {
 public:
  explicit KeyValueBlocks(const std::function<void(CheatEntry&)>& take) : take_(take) {}

  // The entry of K for a key `field` (kDesc, kCode or kEnable); a key
  // already met in this block begins the next one. The entry stays valid
  // up to the next call.
  CheatEntry& Take(const std::string& number, unsigned field) {
    // The keys of one entry mostly stand together: the last one is looked
    // at first.
    size_t found = kNone;
    if (last_ != kNone && block_[last_].entry.number == number) {
      found = last_;
    } else {
      auto at = place_.find(number);
      if (at != place_.end()) found = at->second;
    }
    if (found != kNone && (block_[found].seen & field) != 0) {
      End();
      found = kNone;
    }
    if (found == kNone) {
      found = block_.size();
      block_.emplace_back();
      block_[found].entry.number = number;
      place_.emplace(number, found);
    }
    block_[found].seen |= field;
    last_ = found;
    return block_[found].entry;
  }

  // A "cheats" line: a second one in a block begins the next block (a file
  // joined after another); the first may stand anywhere among its keys.
  void Count() {
    if (counted_ && !block_.empty()) End();
    counted_ = true;
  }

  // The block's entries go to the list in the order of their numbers.
  void End() {
    std::vector<size_t> order(block_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto before = [&](size_t a, size_t b) {
      return ByNumber()(block_[a].entry.number, block_[b].entry.number);
    };
    if (!std::is_sorted(order.begin(), order.end(), before)) {
      std::sort(order.begin(), order.end(), before);
    }
    for (size_t i : order) take_(block_[i].entry);
    block_.clear();
    place_.clear();
    last_ = kNone;
    counted_ = false;
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  struct Numbered {
    CheatEntry entry;
    unsigned seen = 0;  // the fields met in this block
  };
  const std::function<void(CheatEntry&)>& take_;
  std::vector<Numbered> block_;                    // in the order first met
  std::unordered_map<std::string, size_t> place_;  // a number, its place in block_
  size_t last_ = kNone;
  bool counted_ = false;  // the block has met its "cheats" line
};

constexpr unsigned kDesc = 1, kCode = 2, kEnable = 4;

// Gives no entry when the file has no key of this layout: the entries of a
// block are given at its end, and a block holds entries only of such keys.
CheatLayout ReadKeyValue(const std::string& text, const std::function<void(CheatEntry&)>& take) {
  bool found = false;
  KeyValueBlocks blocks(take);
  Lines next(text);
  for (std::string_view raw; next.Read(raw);) {
    // Only the keys "cheats" and "cheatK_..." count: other lines are
    // passed over at their first letter.
    std::string_view line = TrimView(raw);
    if (line.empty() || Lower(line[0]) != 'c') continue;
    std::string_view key, rest;
    if (!SplitKey(line, key, rest)) continue;
    if (EqualsNoCase(key, "cheats")) {
      found = true;  // the count itself is not trusted: the entries are
      blocks.Count();
      continue;
    }
    std::string number;
    std::string_view field;
    if (!SplitCheatKey(key, number, field)) continue;
    found = true;
    const unsigned which = EqualsNoCase(field, "desc")     ? kDesc
                           : EqualsNoCase(field, "code")   ? kCode
                           : EqualsNoCase(field, "enable") ? kEnable
                                                           : 0;
    if (which == 0) continue;
    CheatEntry& entry = blocks.Take(number, which);
    Value value = ReadValue(rest, which == kDesc ? " " : "\n", next);
    if (value.unclosed) entry.unclosed.push_back(LowerCase(std::string(key)));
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

CheatLayout ReadBracketed(const std::string& text, const std::function<void(CheatEntry&)>& take) {
  // Each section line opens an entry (no value goes on over one), and ends
  // the one before it.
  size_t sections = 0;
  CheatEntry entry;
  Lines next(text);
  for (std::string_view raw; next.Read(raw);) {
    // Most lines of a per-disc file are "Option = Label:Value", written so:
    // such a line without a quote is read at once, to the value that the
    // look at any key gives it below.
    if (sections > 0 && raw.size() > 6 && std::memcmp(raw.data(), "Option", 6) == 0) {
      size_t i = 6;
      while (i < raw.size() && IsBlankOrLineEnd(raw[i])) ++i;
      if (i < raw.size() && raw[i] == '=') {
        const std::string_view rest = raw.substr(i + 1);
        if (std::memchr(rest.data(), '"', rest.size()) == nullptr) {
          entry.options.emplace_back(TrimView(rest));
          continue;
        }
      }
    }
    std::string_view line = TrimView(raw);
    if (IsSection(line)) {
      if (sections > 0) take(entry);
      // The room of the options stays for the next entry's, unless the
      // last entry took it.
      std::vector<std::string> options = std::move(entry.options);
      options.clear();
      entry = CheatEntry();
      entry.options = std::move(options);
      entry.number = std::to_string(sections++);
      std::string_view inner = line.substr(1, line.size() - 2);
      entry.enabled = !inner.empty() && inner[0] == '*';
      entry.description.assign(entry.enabled ? inner.substr(1) : inner);
      continue;
    }
    // Lines before the first section, empty lines and comments hold no code.
    if (sections == 0 || line.empty() || line[0] == '#' || line[0] == ';') continue;
    std::string_view key, rest;
    if (SplitKey(line, key, rest)) {
      Value value = ReadValue(rest, " ", next);
      if (value.unclosed) {
        entry.unclosed.emplace_back(TrimView(line.substr(0, line.find('='))));
      }
      if (EqualsNoCase(key, "option")) entry.options.push_back(std::move(value.text));
      if (EqualsNoCase(key, "optionrange")) entry.option_range = std::string(line);
      continue;  // the other keys say nothing the cartridge keeps
    }
    if (line.find('=') != std::string_view::npos) continue;
    if (!entry.code.empty()) entry.code += '+';
    entry.code += line;
  }
  if (sections == 0) return kNoLayout;
  take(entry);
  return kBracketed;
}

}  // namespace

std::string CheatText(std::string bytes) {
  const size_t mark = sizeof kByteOrderMark - 1;
  const bool marked = bytes.compare(0, mark, kByteOrderMark) == 0;
  // ASCII passes the folding unchanged: most files need none. The high
  // bits are gathered eight bytes at a time.
  uint64_t high = 0;
  size_t i = marked ? mark : 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    high |= word;
  }
  for (; i < bytes.size(); ++i) high |= static_cast<unsigned char>(bytes[i]);
  const bool ascii = (high & 0x8080808080808080u) == 0;
  if (marked) bytes.erase(0, mark);
  if (ascii) return bytes;
  return FoldToAscii(bytes);
}

CheatLayout ReadCheatFile(const std::string& text, std::vector<CheatEntry>& entries) {
  entries.clear();
  return ReadCheatFile(text, [&](CheatEntry& entry) { entries.push_back(std::move(entry)); });
}

CheatLayout ReadCheatFile(const std::string& text, const std::function<void(CheatEntry&)>& take) {
  // The keys of a key = value file all begin "cheat": a text without it in
  // any case is none, and is not read line by line for them.
  if (FindNoCase(text, "cheat") != std::string::npos && ReadKeyValue(text, take) == kKeyValue) {
    return kKeyValue;
  }
  return ReadBracketed(text, take);
}
