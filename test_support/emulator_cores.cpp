/*
 * Turns the text of a cheat file into codes and works out what each of two emulator cores makes of
 * them. ReadFrontEnd gathers the numbered keys into entries; ReadWithCore takes such entries in
 * order, cuts each value into runs of hex digits, builds lines from the runs and then checks each
 * line's type. Nothing is kept between calls, so a refusal affects later codes only within one
 * ReadWithCore call.
 */
#include "test_support/emulator_cores.h"

#include <cctype>
#include <map>

namespace {

// The runs of hexadecimal digits of `value`, cut at every other character.
std::vector<std::string> Runs(const std::string& value) {
  std::vector<std::string> runs;
  std::string run;
  for (char c : value) {
    if (std::isxdigit(static_cast<unsigned char>(c))) {
      run += c;
    } else if (!run.empty()) {
      runs.push_back(run);
      run.clear();
    }
  }
  if (!run.empty()) runs.push_back(run);
  return runs;
}

uint8_t TypeOf(const CoreLine& line) { return static_cast<uint8_t>(line.address >> 24); }

// Whether the core runs the line `i` of `lines`.
bool Runs(Core core, const std::vector<CoreLine>& lines, size_t i) {
  const uint8_t type = TypeOf(lines[i]);
  switch (type) {
    case 0x30:
    case 0x80:
    case 0x10:
    case 0x11:
    case 0x20:
    case 0x21:
    case 0xD0:
    case 0xD1:
    case 0xD2:
    case 0xD3:
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0x50: return true;
    case 0xD4: return core == Core::kPairing;
    // Judged together with the line after it: C2012345 0010 before 30023456 0000 runs on kPairing
    // alone.
    case 0xC2: {
      if (i + 1 == lines.size()) return false;
      const uint8_t next = TypeOf(lines[i + 1]);
      return next == 0x80 || (core == Core::kPairing && next == 0x30);
    }
    default: return false;
  }
}

CoreLine LineOf(const std::string& address, const std::string& value) {
  return {static_cast<uint32_t>(std::stoul(address, nullptr, 16)),
          static_cast<uint16_t>(std::stoul(value, nullptr, 16))};
}

// The lines of one code; false when the core refuses it.
bool ReadLines(Core core, const std::string& value, std::vector<CoreLine>& lines) {
  std::vector<std::string> runs = Runs(value);
  if (core == Core::kJoining) {
    // The limit counts runs, not lines, and comes before the joining: 33 lines written as 8+4
    // digits are 66 runs, so 32 lines remain.
    if (runs.size() > 64) runs.resize(64);
    for (size_t i = 0; i < runs.size(); ++i) {
      std::string line = runs[i];
      // This also steps past the run it takes. A last run of 8 digits finds no partner and is
      // refused by the length check.
      if (line.size() == 8 && i + 1 < runs.size()) line += runs[++i];
      if (line.size() != 12) return false;
      lines.push_back(LineOf(line.substr(0, 8), line.substr(8)));
    }
  } else {
    if (runs.size() % 2 != 0) return false;
    for (size_t i = 0; i < runs.size(); i += 2) {
      if (runs[i].size() != 8 || runs[i + 1].size() != 4) return false;
      CoreLine line = LineOf(runs[i], runs[i + 1]);
      // Dropped before the type check, so a line of type 00 neither refuses the code nor counts as
      // the line after a C2.
      if (TypeOf(line) != 0x00) lines.push_back(line);
    }
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!Runs(core, lines, i)) return false;
  }
  // A code with no line left is refused too, such as 00000000+0000 on kPairing.
  return !lines.empty();
}

// The text of a quoted value: from its first quote to the next.
std::string Quoted(const std::string& rest) {
  const size_t open = rest.find('"');
  if (open == std::string::npos) return "";
  const size_t close = rest.find('"', open + 1);
  return rest.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

}  // namespace

std::vector<FrontEndCode> ReadFrontEnd(const std::string& file) {
  // Keyed by number, so the result is in numeric order, with 10 after 2, wherever the keys stand
  // in the file.
  std::map<unsigned long, FrontEndCode> codes;
  size_t at = 0;
  while (at < file.size()) {
    size_t end = file.find('\n', at);
    if (end == std::string::npos) end = file.size();
    const std::string line = file.substr(at, end - at);
    at = end + 1;
    if (line.rfind("cheat", 0) != 0 || line.size() < 6 || !std::isdigit(line[5])) continue;
    size_t key_end = 5;
    while (key_end < line.size() && std::isdigit(static_cast<unsigned char>(line[key_end]))) {
      ++key_end;
    }
    // The first key of a number creates its entry and later ones fill it in; a repeated key
    // overwrites the earlier value.
    FrontEndCode& code = codes[std::stoul(line.substr(5, key_end - 5))];
    const std::string key = line.substr(key_end, line.find(' ', key_end) - key_end);
    const std::string rest = line.substr(line.find('=') + 1);
    if (key == "_desc") code.description = Quoted(rest);
    if (key == "_code") code.value = Quoted(rest);
    if (key == "_enable") code.enabled = rest.find("true") != std::string::npos;
  }
  std::vector<FrontEndCode> in_order;
  for (auto& [k, code] : codes) in_order.push_back(code);
  return in_order;
}

std::vector<CoreCode> ReadWithCore(Core core, const std::vector<FrontEndCode>& codes) {
  std::vector<CoreCode> read;
  bool refused_one = false;
  for (const FrontEndCode& code : codes) {
    CoreCode got;
    if (!(core == Core::kPairing && refused_one)) {
      got.runs = ReadLines(core, code.value, got.lines);
      if (!got.runs) {
        // ReadLines may have stored lines before it refused the code.
        got.lines.clear();
        refused_one = true;
      }
    }
    read.push_back(got);
  }
  return read;
}
