#include "compiler/import/descriptions.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>

#include "codelist/characters.h"
#include "compiler/import/ascii_text.h"
#include "compiler/line/line_writer.h"

namespace {

// The text without its groups in parentheses, braces, angle brackets and
// brackets, nested ones included; an unclosed group runs to the end.
std::string WithoutGroups(const std::string& text) {
  std::string out;
  int depth = 0;
  for (char c : text) {
    if (c == '(' || c == '{' || c == '<' || c == '[') {
      ++depth;
    } else if ((c == ')' || c == '}' || c == '>' || c == ']') && depth > 0) {
      --depth;
    } else if (depth == 0) {
      out += c;
    }
  }
  return out;
}

// `replacement` in the case of `matched`: in capitals when it has no small
// letter, in small letters when it has no capital.
std::string CaseLike(const std::string& matched, std::string replacement) {
  bool small = std::any_of(matched.begin(), matched.end(), IsLower);
  bool capital = std::any_of(matched.begin(), matched.end(), IsUpper);
  for (char& c : replacement) c = !small ? Upper(c) : !capital ? Lower(c) : c;
  return replacement;
}

// True when `text` holds `word` at `at`, letters compared in any case.
bool HoldsAt(const std::string& text, size_t at, std::string_view word) {
  return StartsWithNoCase(std::string_view(text).substr(at), word);
}

// True when a whole word `word` (in any case) begins at `at`: no letter or
// digit before it or after it.
bool WordAt(const std::string& text, size_t at, std::string_view word) {
  if (at > 0 && IsLetterOrDigit(text[at - 1])) return false;
  if (!HoldsAt(text, at, word)) return false;
  size_t end = at + word.size();
  return end == text.size() || !IsLetterOrDigit(text[end]);
}

// The place of the first whole word `word` in `text` from `from` on, or
// the text's size when there is none.
size_t FindWord(const std::string& text, size_t from, std::string_view word) {
  const char first = Lower(word[0]);
  for (size_t i = from; i < text.size(); ++i) {
    if (Lower(text[i]) == first && WordAt(text, i, word)) return i;
  }
  return text.size();
}

// Every whole word `word` (in any case) of `text` replaced. A word ends
// where no letter or digit follows; `word` may hold a blank. Most texts
// hold none of the words looked for: they are left as they are.
void ReplaceWord(std::string& text, std::string_view word, const char* replacement) {
  size_t at = FindWord(text, 0, word);
  if (at == text.size()) return;
  std::string out;
  out.reserve(text.size());
  size_t done = 0;
  while (at < text.size()) {
    out.append(text, done, at - done);
    out += CaseLike(text.substr(at, word.size()), replacement);
    done = at + word.size();
    at = FindWord(text, done, word);
  }
  out.append(text, done, std::string::npos);
  text.swap(out);
}

void DropBlanksAroundDashes(std::string& text) {
  if (text.find('-') == std::string::npos) return;
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    bool next_is_dash = i + 1 < text.size() && text[i + 1] == '-';
    if (text[i] == ' ' && (next_is_dash || (!out.empty() && out.back() == '-'))) continue;
    out += text[i];
  }
  text.swap(out);
}

// "Player 1" to "Player 4" as whole words made "P1" to "P4", in one pass:
// a short form begins and ends as its long one does (a letter, a digit),
// so no replacement makes or breaks a word around it.
void ShortPlayers(std::string& text) {
  const std::string_view player = "Player ";
  const size_t length = player.size() + 1;
  std::string out;
  size_t done = 0;
  for (size_t i = 0; i + length <= text.size(); ++i) {
    if (Lower(text[i]) != 'p' || (i > 0 && IsLetterOrDigit(text[i - 1]))) continue;
    const char n = text[i + length - 1];
    if (n < '1' || n > '4' || !HoldsAt(text, i, player)) continue;
    if (i + length < text.size() && IsLetterOrDigit(text[i + length])) continue;
    out.append(text, done, i - done);
    out += CaseLike(text.substr(i, length), std::string("P") + n);
    done = i + length;
    i = done - 1;
  }
  if (done == 0) return;
  out.append(text, done, std::string::npos);
  text.swap(out);
}

// The collectors' short forms, in the order they are tried.
const struct {
  const char* word;
  const char* short_form;
} kShortWords[] = {
    {"Version", "V"},   {"Infinite", "Inf"}, {"Unlimited", "Unl"}, {"Maximum", "Max"},
    {"Minimum", "Min"}, {"Level", "Lvl"},    {"Number", "No"},
};

// The text shortened step by step until it is at most `width` long, or
// with every step taken.
std::string Shorten(const std::string& text, size_t width) {
  std::string s = text;
  if (s.size() > width) DropBlanksAroundDashes(s);
  if (s.size() > width) ShortPlayers(s);
  for (const auto& w : kShortWords) {
    if (s.size() <= width) break;
    ReplaceWord(s, w.word, w.short_form);
  }
  return s;
}

// `head` cut at a word to leave room for `joint` and `tail`, then both;
// empty when not even the head's first word would be left.
std::string WithTail(const std::string& head, const std::string& joint, const std::string& tail,
                     size_t width) {
  std::string clean = CleanText(head);
  size_t first_word = std::min(clean.find(' '), clean.size());
  if (tail.empty() || first_word == 0 || first_word + joint.size() + tail.size() > width) return "";
  return CutAtWord(clean, width - tail.size() - joint.size()) + joint + tail;
}

// The text without its remarks, the groups in parentheses (nested ones
// included), blanks run together.
std::string WithoutRemarks(const std::string& text) {
  std::string out;
  int depth = 0;
  for (char c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ')' && depth > 0) {
      --depth;
    } else if (depth == 0) {
      out += c;
    }
  }
  return CleanText(out);
}

// The numbers of the text's own words, outside its remarks: the words that
// hold a digit.
std::vector<std::string> NumbersOf(const std::string& text) {
  std::vector<std::string> numbers;
  const std::string own = WithoutRemarks(text);
  for (size_t start = 0; start < own.size();) {
    size_t end = own.find(' ', start);
    if (end == std::string::npos) end = own.size();
    const std::string word = own.substr(start, end - start);
    if (std::any_of(word.begin(), word.end(), IsDigit)) numbers.push_back(word);
    start = end + 1;
  }
  return numbers;
}

// The names that a description too long for `width` may take, the best
// first: shortened; then without its remarks in parentheses, cut at a word
// when it must; then with its own words and its trailing remark cut to fit,
// or its trailing remark whole after its words cut; then cut at a word, then
// with the text after its last dash kept, or its last word, its last two
// words, and so on. A name that keeps every number of the description's
// own words comes before one that drops one.
std::vector<std::string> Candidates(const std::string& text, size_t width) {
  std::string s = Shorten(text, width);
  std::vector<std::string> all;
  if (s.size() <= width) {
    all.push_back(std::move(s));
    return all;
  }
  const std::string own = WithoutRemarks(s);
  if (!own.empty() && own != s) all.push_back(CutAtWord(own, width));
  char close = s.back();
  if (close == ')' || close == ']') {
    size_t open = s.rfind(close == ')' ? '(' : '[');
    if (open != std::string::npos && open > 0) {
      const std::string head = Trim(s.substr(0, open));
      const std::string inner = s.substr(open + 1, s.size() - open - 2);
      // Room for " (", a word and ")" after the whole head.
      if (head.size() + 4 <= width &&
          std::min(inner.find(' '), inner.size()) + head.size() + 3 <= width) {
        all.push_back(head + " " + s[open] + CutAtWord(inner, width - head.size() - 3) + close);
      }
      all.push_back(WithTail(s.substr(0, open), " ", s.substr(open), width));
    }
  }
  all.push_back(CutAtWord(s, width));
  size_t dash = s.rfind('-');
  if (dash != std::string::npos && dash > 0) {
    all.push_back(WithTail(s.substr(0, dash), "-", CleanText(s.substr(dash + 1)), width));
  }
  // The last word, then the last two, ... while some head is left.
  for (size_t blank = s.rfind(' '); blank != std::string::npos && blank > 0;
       blank = s.rfind(' ', blank - 1)) {
    std::string tail = s.substr(blank + 1);
    if (tail.size() + 2 > width) break;
    all.push_back(WithTail(s.substr(0, blank), " ", tail, width));
  }
  const std::vector<std::string> numbers = NumbersOf(s);
  auto keeps_numbers = [&](const std::string& name) {
    for (const std::string& number : numbers) {
      if (name.find(number) == std::string::npos) return false;
    }
    return true;
  };
  std::vector<std::string> names;
  for (bool keeping : {true, false}) {
    for (const std::string& name : all) {
      if (name.empty() || name.size() > width || keeps_numbers(name) != keeping) continue;
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  if (names.empty()) names.push_back(CutAtWord(s, width));
  return names;
}

// `name` cut to leave room for " n", then " n".
std::string Numbered(const std::string& name, size_t width, unsigned n) {
  std::string suffix = " " + std::to_string(n);
  if (suffix.size() >= width) return name + suffix;
  return CutAtWord(name, width - suffix.size()) + suffix;
}

// Names compared without regard to case, so that no name is copied to be
// compared: matched letter by letter in small letters, and hashed eight
// bytes at a time with the 0x20 bit of every byte set, which a letter's two
// cases share (names that differ only in case hash alike).
struct NoCaseHash {
  size_t operator()(std::string_view name) const {
    constexpr uint64_t kSmall = 0x2020202020202020u;
    constexpr uint64_t kMix = 0x9E3779B97F4A7C15u;
    uint64_t h = name.size() * kMix;
    size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
      uint64_t word;
      std::memcpy(&word, name.data() + i, 8);
      h = (h ^ (word | kSmall)) * kMix;
      h ^= h >> 29;
    }
    if (i < name.size()) {
      uint64_t word = 0;
      std::memcpy(&word, name.data() + i, name.size() - i);
      h = (h ^ (word | kSmall)) * kMix;
    }
    h ^= h >> 32;
    return static_cast<size_t>(h * kMix >> 16);
  }
};
// Names numbered in the order they are first met, without regard to case:
// an open table of their numbers, which grows before it is half full. The
// names are views: each stays where it is while the table is used.
class NoCaseIndex {
 public:
  explicit NoCaseIndex(size_t expected) {
    size_t slots = 16;
    while (slots < 2 * expected) slots *= 2;
    slots_.assign(slots, kEmpty);
    names_.reserve(expected);
  }

  // The number of `name`, the next one when it is new.
  size_t Emplace(std::string_view name) {
    size_t slot = Slot(name);
    if (slots_[slot] != kEmpty) return slots_[slot];
    slots_[slot] = names_.size();
    names_.push_back(name);
    if (2 * names_.size() > slots_.size()) Grow();
    return names_.size() - 1;
  }

  // The number of `name`, or npos when it has none.
  size_t Find(std::string_view name) const {
    size_t slot = Slot(name);
    return slots_[slot] == kEmpty ? std::string::npos : slots_[slot];
  }

  size_t size() const { return names_.size(); }

 private:
  static constexpr size_t kEmpty = static_cast<size_t>(-1);

  // The slot that holds `name`, or the empty one where it would go.
  size_t Slot(std::string_view name) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = NoCaseHash()(name) & mask;
    while (slots_[slot] != kEmpty && !EqualsNoCase(names_[slots_[slot]], name)) {
      slot = (slot + 1) & mask;
    }
    return slot;
  }

  void Grow() {
    slots_.assign(2 * slots_.size(), kEmpty);
    for (size_t n = 0; n < names_.size(); ++n) slots_[Slot(names_[n])] = n;
  }

  std::vector<size_t> slots_;  // a name's number, or kEmpty
  std::vector<std::string_view> names_;
};

// One description of a game, however many codes share it. `name` views
// the description itself, one of `names` or a numbered name of the
// Fitting: each stays where it is while the names are fitted.
struct Distinct {
  const std::string* text;
  size_t width;
  bool fits;                       // kept as it is
  std::vector<std::string> names;  // the choices, the best first; none when it fits
  size_t pick = 0;
  std::string_view name;  // the choice taken
  size_t id = 0;          // the number of `name` among the names taken
  void Pick(size_t k) {
    pick = k;
    name = names.empty() ? std::string_view(*text) : std::string_view(names[k]);
  }
};

// What is known of a name taken, by its number.
struct NameUse {
  size_t sharing = 0;        // the descriptions that have it, once counted
  bool taken = false;        // held by a description when the numbering began, or numbered
  bool used = false;         // given to a description by the numbering
  unsigned next_number = 2;  // the number it is tried with next
};

// The state of fitting one game's descriptions: each distinct description,
// and every name taken, numbered the same for names that differ only in
// case, so that counting who shares a name looks no name up again.
struct Fitting {
  explicit Fitting(size_t descriptions) : ids(2 * descriptions) {}

  std::vector<Distinct> distinct;
  NoCaseIndex ids;                   // a name taken, its number
  std::vector<NameUse> uses;         // of a name's number
  std::deque<std::string> numbered;  // numbered names, in place as they are added

  // Gives distinct[k] the name `name`, which stays in place.
  void Name(size_t k, std::string_view name) {
    distinct[k].name = name;
    distinct[k].id = ids.Emplace(name);
    if (distinct[k].id == uses.size()) uses.emplace_back();
  }
  void Take(size_t k, size_t pick) {
    distinct[k].Pick(pick);
    Name(k, distinct[k].name);
  }
  void CountSharing() {
    for (NameUse& use : uses) use.sharing = 0;
    for (const Distinct& d : distinct) ++uses[d.id].sharing;
  }
};

// Names that two descriptions share move on together to their next
// choice, so that each may keep what tells it apart.
void MoveSharedNamesOn(Fitting& fitting) {
  for (bool moved = true; moved;) {
    fitting.CountSharing();
    std::vector<size_t> moving;
    for (size_t k = 0; k < fitting.distinct.size(); ++k) {
      const Distinct& d = fitting.distinct[k];
      if (fitting.uses[d.id].sharing >= 2 && !d.fits && d.pick + 1 < d.names.size()) {
        moving.push_back(k);
      }
    }
    for (size_t k : moving) fitting.Take(k, fitting.distinct[k].pick + 1);
    moved = !moving.empty();
  }
}

// What is still shared is numbered from its first choice: a description
// that fits keeps its name, and of the others the first in the file.
void NumberSharedNames(Fitting& fitting) {
  std::vector<Distinct>& distinct = fitting.distinct;
  fitting.CountSharing();
  for (size_t k = 0; k < distinct.size(); ++k) {
    if (fitting.uses[distinct[k].id].sharing > 1) fitting.Take(k, 0);
  }
  for (const Distinct& d : distinct) {
    fitting.uses[d.id].taken = true;
    if (d.fits) fitting.uses[d.id].used = true;
  }
  for (size_t k = 0; k < distinct.size(); ++k) {
    Distinct& d = distinct[k];
    if (d.fits) continue;
    if (fitting.uses[d.id].used) {
      std::string numbered;
      unsigned n = fitting.uses[d.id].next_number;
      for (;; ++n) {
        numbered = Numbered(std::string(d.name), d.width, n);
        size_t found = fitting.ids.Find(numbered);
        if (found == std::string::npos || !fitting.uses[found].taken) break;
      }
      fitting.uses[d.id].next_number = n + 1;
      fitting.numbered.push_back(std::move(numbered));
      fitting.Name(k, fitting.numbered.back());
      fitting.uses[d.id].taken = true;
    }
    fitting.uses[d.id].used = true;
  }
}

}  // namespace

DiscName ReadDiscName(const std::string& text) {
  DiscName disc;
  size_t start = 0;
  std::string line;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    line = CleanText(text.substr(start, end - start));
    if (!line.empty()) break;
    start = end + 1;
  }
  if (line.empty() || line[0] != ';') return disc;
  size_t mark = line.find("CHTDB:");
  if (mark == std::string::npos) return disc;
  size_t open = line.find('[', mark);
  if (open == std::string::npos) return disc;
  size_t close = line.rfind(']');
  std::string inner = line.substr(
      open + 1, close == std::string::npos || close < open ? std::string::npos : close - open - 1);
  size_t brace = inner.find('{');
  size_t brace_end = brace == std::string::npos ? brace : inner.find('}', brace);
  if (brace_end != std::string::npos) {
    disc.serial = CleanText(inner.substr(brace + 1, brace_end - brace - 1));
  }
  disc.title = CleanText(WithoutGroups(inner));
  disc.whole = CleanText(inner);
  return disc;
}

std::string SpellWrittenAsWords(const std::string& description,
                                const char* (*written_as)(uint8_t)) {
  // The characters spelled, where the ROM type writes them as words; every
  // other character stays as it is, so only these are looked up.
  const auto spelling = [](char c) -> const char* {
    switch (c) {
      case '%': return "Pct";
      case '&': return "And";
      case '$': return "Cash";
      case '*': return "x";
      case '>': return "To";
      case '^': return "Up";
      default: return nullptr;
    }
  };
  const auto spelled_as = [&](char c) -> const char* {
    const char* word = spelling(c);
    return word != nullptr && written_as(static_cast<uint8_t>(c)) != nullptr ? word : nullptr;
  };
  if (written_as == nullptr) return description;
  // Up to the first character spelled, the description is as it is: most
  // have none.
  size_t first = 0;
  while (first < description.size() && spelled_as(description[first]) == nullptr) ++first;
  if (first == description.size()) return description;
  std::string spelled;
  spelled.reserve(description.size() + 8);
  spelled.assign(description, 0, first);
  for (size_t i = first; i < description.size(); ++i) {
    const char c = description[i];
    const char* word = spelled_as(c);
    if (word == nullptr) {
      spelled += c;
      continue;
    }
    if (!spelled.empty() && !IsBlank(spelled.back())) spelled += ' ';
    spelled += word;
    if (i + 1 < description.size() && !IsBlank(description[i + 1])) spelled += ' ';
  }
  return spelled;
}

bool NamesMasterCode(const std::string& description) {
  for (const char* name : {"master code", "mastercode", "enable code", "must be on"}) {
    if (FindNoCase(description, name) != std::string_view::npos) return true;
  }
  return StartsWithNoCase(description, "(m)") || EndsWithNoCase(description, "(m)");
}

namespace {

// A description as a menu path: its groups, the outermost first, and the
// code's own words.
struct MenuPath {
  std::vector<std::string> groups;
  std::string own;
};

MenuPath ReadMenuPath(const std::string& description) {
  MenuPath path;
  std::vector<std::string> parts;
  for (size_t start = 0; start <= description.size();) {
    size_t end = description.find('\\', start);
    if (end == std::string::npos) end = description.size();
    std::string part = Trim(std::string_view(description).substr(start, end - start));
    if (!part.empty()) parts.push_back(std::move(part));
    start = end + 1;
  }
  if (parts.empty()) return path;
  path.own = std::move(parts.back());
  parts.pop_back();
  path.groups = std::move(parts);
  return path;
}

// What of a group tells codes apart: its words without remarks and without
// a last word that every group of a menu has; `whole`: with its remarks.
std::string GroupLabel(const std::string& group, bool whole) {
  if (whole) return CleanText(group);
  std::string label = WithoutRemarks(group);
  for (const char* generic : {" Codes", " Code", " Cheats", " Cheat"}) {
    if (EndsWithNoCase(label, generic) && label.size() > std::strlen(generic)) {
      label.resize(label.size() - std::strlen(generic));
      break;
    }
  }
  return label.empty() ? CleanText(group) : label;
}

// The label of `path`'s group `depth` groups out from its own words, or
// empty when it has no group there.
std::string LabelAt(const MenuPath& path, size_t depth, bool whole) {
  if (depth >= path.groups.size()) return "";
  return GroupLabel(path.groups[path.groups.size() - 1 - depth], whole);
}

}  // namespace

std::vector<std::string> NameMenuPaths(const std::vector<std::string>& descriptions) {
  std::vector<std::string> names = descriptions;
  std::vector<MenuPath> paths;
  paths.reserve(descriptions.size());
  bool any = false;
  for (const std::string& d : descriptions) {
    any = any || d.find('\\') != std::string::npos;
    paths.push_back(d.find('\\') == std::string::npos ? MenuPath{{}, d} : ReadMenuPath(d));
  }
  if (!any) return names;
  // The descriptions of each code's own words, looked up by a table.
  NoCaseIndex owns(paths.size());
  std::vector<size_t> own_of(paths.size());
  std::vector<std::vector<size_t>> of_own;
  for (size_t k = 0; k < paths.size(); ++k) {
    own_of[k] = owns.Emplace(paths[k].own);
    if (own_of[k] == of_own.size()) of_own.emplace_back();
    of_own[own_of[k]].push_back(k);
  }
  for (size_t i = 0; i < descriptions.size(); ++i) {
    const MenuPath& path = paths[i];
    if (descriptions[i].find('\\') == std::string::npos || path.own.empty()) continue;
    // The other descriptions of the same own words.
    std::vector<size_t> peers;
    for (size_t k : of_own[own_of[i]]) {
      if (!EqualsNoCase(descriptions[k], descriptions[i])) peers.push_back(k);
    }
    // Of each group from the nearest out, the label when it tells the
    // description from a peer that no nearer group told it from.
    std::vector<std::string> labels(path.groups.size());
    for (bool whole : {false, true}) {
      for (size_t depth = 0; depth < path.groups.size() && !peers.empty(); ++depth) {
        const std::string label = LabelAt(path, depth, whole);
        std::vector<size_t> same;
        for (size_t k : peers) {
          if (EqualsNoCase(LabelAt(paths[k], depth, whole), label)) same.push_back(k);
        }
        if (same.size() < peers.size()) labels[path.groups.size() - 1 - depth] = label;
        peers.swap(same);
      }
    }
    std::string told;
    for (const std::string& label : labels) {
      if (label.empty()) continue;
      if (!told.empty()) told += ", ";
      told += label;
    }
    names[i] = told.empty() ? path.own : path.own + " (" + told + ")";
  }
  return names;
}

std::vector<std::string> FitDescriptions(const std::vector<std::string>& descriptions,
                                         const std::vector<size_t>& widths) {
  // A game's names are hashed, never compared in pairs.
  Fitting fitting(descriptions.size());
  std::vector<Distinct>& distinct = fitting.distinct;
  distinct.reserve(descriptions.size());
  NoCaseIndex place(descriptions.size());  // a description, its place
  std::vector<size_t> of(descriptions.size());
  for (size_t i = 0; i < descriptions.size(); ++i) {
    of[i] = place.Emplace(descriptions[i]);
    if (of[i] == distinct.size())
      distinct.push_back({&descriptions[i], widths[i], false, {}, 0, {}, 0});
    Distinct& d = distinct[of[i]];
    d.width = std::min(d.width, widths[i]);
  }
  for (size_t k = 0; k < distinct.size(); ++k) {
    Distinct& d = distinct[k];
    d.fits = d.text->size() <= d.width;
    if (!d.fits) d.names = Candidates(*d.text, d.width);
    fitting.Take(k, 0);
  }
  MoveSharedNamesOn(fitting);
  NumberSharedNames(fitting);
  // One that fits keeps its own letter case.
  std::vector<std::string> names;
  names.reserve(descriptions.size());
  for (size_t i = 0; i < descriptions.size(); ++i) {
    const Distinct& d = distinct[of[i]];
    names.emplace_back(d.fits ? std::string_view(descriptions[i]) : d.name);
  }
  return names;
}

bool ChangedBeyondCase(const std::string& full, const std::string& written) {
  if (full == written) return false;  // most names are kept as they are
  // Both compared letter by letter in small letters, their blanks passed over.
  size_t i = 0, k = 0;
  for (;;) {
    while (i < full.size() && full[i] == ' ') ++i;
    while (k < written.size() && written[k] == ' ') ++k;
    if (i == full.size() || k == written.size()) return i != full.size() || k != written.size();
    if (Lower(full[i++]) != Lower(written[k++])) return true;
  }
}

std::string RenameComment(const std::string& written, const std::string& full) {
  std::string text;
  text.reserve(written.size() + full.size() + 9);
  text += '"';
  text += written;
  text += "\" Was \"";
  text += full;
  text += '"';
  std::string lines;
  lines.reserve(text.size() + 16);
  txt::AppendWrappedComment(lines, text);
  return lines;
}
