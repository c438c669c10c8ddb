/*
 * Turns the options listed for a code with "?" digits into hexadecimal digits, or into the reason
 * why an option gives no code, and puts those digits into the code. An entry is first tested for
 * whether it picks at all; then its narrowest "?" run is measured once and each option is held to
 * that width, since one value goes into all the runs. The yes-or-no check at the end parses an
 * option again without building strings, so a change to the parsing must be made in both places.
 */
#include "compiler/import/picked_values.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "codelist/characters.h"
#include "compiler/import/code_pieces.h"

namespace {

// The largest 19-digit number, 9999999999999999999, is below 2^64, while some 20-digit numbers are
// not.
constexpr size_t kMaxDecimalDigits = 19;  // all fit in 64 bits

// The hexadecimal digits of `value` (decimal, or hex after "0x"), without
// leading zeros and at least one; false for text that is no such number.
bool HexDigits(std::string_view value, std::string& digits) {
  std::string_view v = TrimView(value);
  if (v.size() >= 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
    const std::string_view hex = v.substr(2);
    if (hex.empty()) return false;
    for (char c : hex) {
      if (!IsHexDigit(c)) return false;
    }
    digits = UpperCase(std::string(hex));
  } else {
    if (v.empty()) return false;
    for (char c : v) {
      if (!IsDigit(c)) return false;
    }
    // Zeros go before the length is tested, so a small number written with many leading zeros is
    // still converted by value.
    const size_t first = v.find_first_not_of('0');
    v = first == std::string_view::npos ? std::string_view("0") : v.substr(first);
    if (v.size() > kMaxDecimalDigits) {
      digits = std::string(v.size(), 'F');  // wider than any run of "?"
      return true;
    }
    uint64_t n = 0;
    for (char c : v) n = n * 10 + static_cast<uint64_t>(c - '0');
    // Sixteen digits hold any 64-bit value. They come out lowest first, so the buffer fills from
    // its end: 31 gives F, then 1, read as "1F".
    char hex[16];
    size_t at = sizeof hex;
    do {
      hex[--at] = HexDigit(static_cast<unsigned>(n % 16));
      n /= 16;
    } while (n > 0);
    digits.assign(hex + at, sizeof hex - at);
  }
  // Width is judged by value and not by spelling: "0x0001" becomes "1" and fits a run of one
  // digit.
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    digits = "0";
  } else {
    digits.erase(0, first);
  }
  return true;
}

// The option `option` into `code` (PickOption).
void ReadOption(const std::string& option, size_t width, PickedCode& code) {
  // The last colon parts label from value, so "A: Level 1: 3" has the label "A: Level 1" and the
  // value 3.
  const size_t colon = option.rfind(':');
  const std::string_view whole = option;
  const std::string_view value = colon == std::string::npos ? whole : whole.substr(colon + 1);
  // Set before the value is checked, so a refused option still has its label.
  code.label.assign(OptionLabel(option));
  std::string& digits = code.digits;
  if (colon == std::string::npos || !HexDigits(value, digits)) {
    code.why = {ReasonKind::kOptionWithoutValue,
                "Option Without A Value (" + ShownPiece(Trim(option)) + ")"};
  } else if (digits.size() > width) {
    code.why = {ReasonKind::kOptionTooWide, "Option Value Wider Than " + std::to_string(width) +
                                                (width == 1 ? " Digit (" : " Digits (") +
                                                ShownPiece(Trim(option)) + ")"};
    digits.clear();
  }
}

}  // namespace

size_t NarrowestRun(const std::string& code) {
  // npos is larger than any run, so the first run found replaces it, and it is what remains when
  // there is none.
  size_t narrowest = std::string::npos;
  for (size_t i = code.find('?'); i != std::string::npos; i = code.find('?', i)) {
    size_t end = code.find_first_not_of('?', i);
    if (end == std::string::npos) end = code.size();
    if (end - i < narrowest) narrowest = end - i;
    i = end;
  }
  return narrowest;
}

std::string FillValue(const std::string& code, const std::string& digits) {
  std::string filled;
  filled.reserve(code.size());
  for (size_t i = 0; i < code.size();) {
    size_t run = code.find('?', i);
    if (run == std::string::npos) run = code.size();
    filled.append(code, i, run - i);
    if (run == code.size()) break;
    size_t end = code.find_first_not_of('?', run);
    if (end == std::string::npos) end = code.size();
    filled.append(end - run - digits.size(), '0');
    filled += digits;
    i = end;
  }
  return filled;
}

PickedValues PicksOf(const CheatEntry& entry) {
  PickedValues picked;
  if (entry.code.find('?') == std::string::npos ||
      (entry.options.empty() && entry.option_range.empty())) {
    return picked;
  }
  picked.picks = true;
  // A range outweighs listed options: with a reason set here, PickValues returns before it reads
  // any of them.
  if (!entry.option_range.empty()) {
    picked.why = {ReasonKind::kValueFromRange,
                  "Value Picked From A Range (" + ShownPiece(entry.option_range) + ")"};
  }
  return picked;
}

PickedValues PickValues(const CheatEntry& entry) {
  PickedValues picked = PicksOf(entry);
  if (!picked.picks || !picked.why.empty()) return picked;
  const size_t width = NarrowestRun(entry.code);
  picked.codes.reserve(entry.options.size());
  for (const std::string& option : entry.options)
    ReadOption(option, width, picked.codes.emplace_back());
  return picked;
}

PickedCode PickOption(const std::string& option, size_t width) {
  PickedCode code;
  ReadOption(option, width, code);
  return code;
}

// The result is a view into `option`, so that text must outlive it.
std::string_view OptionLabel(std::string_view option) {
  const size_t colon = option.rfind(':');
  if (colon == std::string_view::npos) return TrimView(option);
  const std::string_view label = TrimView(option.substr(0, colon));
  return label.empty() ? TrimView(option.substr(colon + 1)) : label;
}

bool OptionGivesCode(std::string_view option, size_t width) {
  const size_t colon = option.rfind(':');
  if (colon == std::string_view::npos) return false;
  std::string_view v = TrimView(option.substr(colon + 1));
  bool hex = false;
  if (v.size() >= 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
    v.remove_prefix(2);
    hex = true;
  }
  if (v.empty()) return false;
  for (char c : v) {
    if (hex ? !IsHexDigit(c) : !IsDigit(c)) return false;
  }
  const size_t first = v.find_first_not_of('0');
  if (first == std::string_view::npos) return width >= 1;  // "0"
  v.remove_prefix(first);
  // Past 19 digits a decimal counts by its own length, matching the one F for each digit that
  // HexDigits writes.
  if (hex || v.size() > kMaxDecimalDigits) return v.size() <= width;
  uint64_t n = 0;
  for (char c : v) n = n * 10 + static_cast<uint64_t>(c - '0');
  size_t digits = 0;
  for (; n > 0; n /= 16) ++digits;
  return digits <= width;
}
