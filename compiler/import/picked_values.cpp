#include "compiler/import/picked_values.h"

#include <cstdint>
#include <utility>

#include "codelist/characters.h"
#include "compiler/import/code_pieces.h"

namespace {

constexpr size_t kMaxDecimalDigits = 19;  // all fit in 64 bits

// The hexadecimal digits of `value` (decimal, or hex after "0x"), without
// leading zeros and at least one; false for text that is no such number.
bool HexDigits(const std::string& value, std::string& digits) {
  std::string v = Trim(value);
  if (StartsWithNoCase(v, "0x")) {
    digits = v.substr(2);
    if (digits.empty()) return false;
    for (char c : digits) {
      if (!IsHexDigit(c)) return false;
    }
    digits = UpperCase(digits);
  } else {
    if (v.empty()) return false;
    for (char c : v) {
      if (!IsDigit(c)) return false;
    }
    size_t first = v.find_first_not_of('0');
    v = first == std::string::npos ? "0" : v.substr(first);
    if (v.size() > kMaxDecimalDigits) {
      digits = std::string(v.size(), 'F');  // wider than any run of "?"
      return true;
    }
    uint64_t n = std::stoull(v);
    digits.clear();
    do {
      digits.insert(digits.begin(), HexDigit(static_cast<unsigned>(n % 16)));
      n /= 16;
    } while (n > 0);
  }
  size_t first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? "0" : digits.substr(first);
  return true;
}

// The width of the narrowest run of "?" in `code`.
size_t NarrowestRun(const std::string& code) {
  size_t narrowest = std::string::npos;
  for (size_t i = code.find('?'); i != std::string::npos; i = code.find('?', i)) {
    size_t end = code.find_first_not_of('?', i);
    if (end == std::string::npos) end = code.size();
    if (end - i < narrowest) narrowest = end - i;
    i = end;
  }
  return narrowest;
}

}  // namespace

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

PickedValues PickValues(const CheatEntry& entry) {
  PickedValues picked;
  if (entry.code.find('?') == std::string::npos ||
      (entry.options.empty() && entry.option_range.empty())) {
    return picked;
  }
  picked.picks = true;
  if (!entry.option_range.empty()) {
    picked.why = {ReasonKind::kValueFromRange,
                  "Value Picked From A Range (" + ShownPiece(entry.option_range) + ")"};
    return picked;
  }
  const size_t width = NarrowestRun(entry.code);
  picked.codes.reserve(entry.options.size());
  for (const std::string& option : entry.options) {
    PickedCode code;
    size_t colon = option.rfind(':');
    std::string value = colon == std::string::npos ? option : option.substr(colon + 1);
    code.label = colon == std::string::npos ? "" : Trim(option.substr(0, colon));
    if (code.label.empty()) code.label = Trim(value);
    std::string digits;
    if (colon == std::string::npos || !HexDigits(value, digits)) {
      code.why = {ReasonKind::kOptionWithoutValue,
                  "Option Without A Value (" + ShownPiece(Trim(option)) + ")"};
    } else if (digits.size() > width) {
      code.why = {ReasonKind::kOptionTooWide, "Option Value Wider Than " + std::to_string(width) +
                                                  (width == 1 ? " Digit (" : " Digits (") +
                                                  ShownPiece(Trim(option)) + ")"};
    } else {
      code.digits = digits;
    }
    picked.codes.push_back(std::move(code));
  }
  return picked;
}
