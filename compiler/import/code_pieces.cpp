#include "compiler/import/code_pieces.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "codelist/characters.h"
#include "codelist/code_types.h"
#include "codelist/hex_pair.h"
#include "codelist/text_form.h"
#include "compiler/import/encrypted_code.h"

namespace {

constexpr size_t kAddressDigits = txt::kAddressDigits;
constexpr size_t kHalfDigits = kAddressDigits / 2;
constexpr size_t kValueDigits = txt::kValueDigits;
constexpr size_t kLongValueDigits = 2 * txt::kValueDigits;  // an emulator's 8 + 8
constexpr size_t kMaxShown = 40;

bool AllHex(std::string_view s, size_t start, size_t count) {
  if (start > s.size() || s.size() - start < count) return false;
  for (size_t i = start; i < start + count; ++i) {
    if (!IsHexDigit(s[i])) return false;
  }
  return true;
}

bool IsHexPiece(std::string_view piece, size_t digits) {
  return piece.size() == digits && AllHex(piece, 0, digits);
}

// The written line of 8 address digits at `address` and 4 value digits at
// `value`.
std::string WrittenLine(const char* address, const char* value) {
  char line[txt::kCodeLineLength];
  for (size_t i = 0; i < kAddressDigits; ++i) line[i] = Upper(address[i]);
  line[kAddressDigits] = ' ';
  for (size_t i = 0; i < kValueDigits; ++i) line[kAddressDigits + 1 + i] = Upper(value[i]);
  return std::string(line, sizeof line);
}

// Where the value of a whole code line in one piece begins: after 8
// digits, blanks or one ":" (or nothing); 0 when it has no 8 digits first.
size_t ValueStart(std::string_view piece) {
  if (!AllHex(piece, 0, kAddressDigits)) return 0;
  size_t i = kAddressDigits;
  while (i < piece.size() && IsBlankOrLineEnd(piece[i])) ++i;
  if (i < piece.size() && piece[i] == ':') ++i;
  while (i < piece.size() && IsBlankOrLineEnd(piece[i])) ++i;
  return i;
}

// A whole code line in one piece: 8 digits, blanks or one ":" (or nothing),
// 4 digits; `i` is its ValueStart.
bool ReadWholeLine(std::string_view piece, size_t i, std::string& line) {
  if (i == 0 || piece.size() - i != kValueDigits || !AllHex(piece, i, kValueDigits)) return false;
  line = WrittenLine(piece.data(), piece.data() + i);
  return true;
}

uint32_t HexNumber(std::string_view digits) {
  uint32_t n = 0;
  for (char c : digits) n = n << 4u | static_cast<uint32_t>(HexValue(c));
  return n;
}

uint8_t TypeByte(const std::string& line) {
  return static_cast<uint8_t>(HexValue(line[0]) << 4 | HexValue(line[1]));
}

// The written line of type `type` at the 24 address bits `address` with
// the 16-bit `value`.
std::string LineOf(uint8_t type, uint32_t address, uint32_t value) {
  std::string line(txt::kCodeLineLength, ' ');
  PutCodeLineDigits(&line[0], uint32_t{type} << 24u | address, static_cast<uint16_t>(value), ' ');
  return line;
}

// A whole line of an emulator's 8 + 8 digits in one piece, written after
// `lines` as the cartridge's lines that do the same (CodeType::long_form),
// its type after `restores_lost` when that is lost. False, with nothing
// written, for a piece that is no such line or one the cartridge cannot do.
// A line that becomes two cannot follow a line that governs the next: the
// condition, slide or copy would take the first of the two alone. `i` is
// the piece's ValueStart.
bool ReadLongLine(std::string_view piece, size_t i, std::vector<std::string>& lines,
                  std::vector<uint8_t>& restores_lost) {
  if (i == 0 || piece.size() - i != kLongValueDigits || !AllHex(piece, i, kLongValueDigits)) {
    return false;
  }
  const uint8_t type = static_cast<uint8_t>(HexNumber(piece.substr(0, 2)));
  const bool governed = !lines.empty() && FindCodeType(TypeByte(lines.back())).governs;
  const uint32_t address = HexNumber(piece.substr(2, kAddressDigits - 2));
  const uint32_t value = HexNumber(piece.substr(i, kLongValueDigits));
  const uint32_t high = value >> 16u;
  const uint32_t low = value & 0xFFFFu;
  const CodeType& code_type = FindCodeType(type);
  switch (code_type.long_form) {
    case LongForm::kNone: return false;
    case LongForm::kShortLine:
      if (high != 0) return false;
      lines.push_back(LineOf(type, address, low));
      break;
    case LongForm::kTwoWrites:
      if (address % 4 != 0 || governed) return false;
      lines.push_back(LineOf(0x80, address, low));
      lines.push_back(LineOf(0x80, address + 2, high));
      break;
    case LongForm::kCompare16:
      if (address % 2 != 0 || governed) return false;
      lines.push_back(LineOf(0xD0, address, high));
      lines.push_back(LineOf(0x80, address, low));
      break;
    case LongForm::kCompare8:
      if (high != 0 || governed) return false;
      lines.push_back(LineOf(0xE0, address, low >> 8u));
      lines.push_back(LineOf(0x30, address, low & 0xFFu));
      break;
  }
  if (code_type.restores &&
      std::find(restores_lost.begin(), restores_lost.end(), type) == restores_lost.end()) {
    restores_lost.push_back(type);
  }
  return true;
}

// The pieces from `first` on of the `size` at `pieces`, at most `count` of
// them, joined by "+" as a cheat file writes them.
std::string Joined(const std::string_view* pieces, size_t size, size_t first, size_t count) {
  std::string joined;
  for (size_t i = first; i < size && i < first + count; ++i) {
    if (i > first) joined += '+';
    joined += pieces[i];
  }
  return joined;
}

std::string TypeOf(const std::string& line) { return line.substr(0, 2); }

// An encrypted piece "$" and 12 digits as the cartridge's line; false with
// `why` set, naming the piece as `named`, when it is none the cartridge
// runs.
bool ReadEncrypted(std::string_view piece, std::string_view named, std::string& line, Reason& why) {
  LineBytes bytes;
  if (!DecryptCodeLine(std::string(piece.substr(1)), bytes)) {
    why = {ReasonKind::kNotEncryptedLine,
           "Not An Encrypted Code Line (" + ShownPiece(std::string(named)) + ")"};
    return false;
  }
  uint8_t type;
  if (!CartridgeType(bytes[0], type)) {
    char device_type[2];
    MakeUpper(device_type, bytes[0]);
    why = {ReasonKind::kEncryptedTypeNotRun, "Encrypted Type " + std::string(device_type, 2) +
                                                 " Not Run By The Cartridge (" +
                                                 std::string(named) + ")"};
    return false;
  }
  const uint32_t address =
      uint32_t{type} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
  const uint16_t value = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
  line.assign(txt::kCodeLineLength, ' ');
  PutCodeLineDigits(&line[0], address, value, ' ');
  return true;
}

}  // namespace

Reason FirmwareReason(const std::vector<std::string>& lines, FirmwareRuns (*runs)(uint8_t),
                      int number) {
  for (const std::string& line : lines) {
    if (runs(TypeByte(line)) == FirmwareRuns::kNo) {
      return {ReasonKind::kTypeNotOnFirmware, "Type " + TypeOf(line) + " Not Run By ROM Type " +
                                                  std::to_string(number) + " (" + line + ")"};
    }
  }
  return {};
}

std::string ShownPiece(const std::string& piece) {
  return piece.size() <= kMaxShown ? piece : piece.substr(0, kMaxShown - 3) + "...";
}

CodeLines ReadCodeLines(const std::string& code) { return ReadCodeLines(code, code); }

CodeLines ReadCodeLines(const std::string& code, const std::string& written) {
  // A piece of `code` as `written` has it, at the same place.
  const bool same_places = written.size() == code.size();
  auto as_written = [&](std::string_view piece) {
    if (!same_places) return piece;
    return std::string_view(written).substr(static_cast<size_t>(piece.data() - code.data()),
                                            piece.size());
  };
  CodeLines read;
  // A code has at most one piece for every 2 characters: the pieces of most
  // codes are held on the stack, a long code's in a vector.
  constexpr size_t kStackPieces = 64;
  std::string_view stack[kStackPieces];
  std::vector<std::string_view> heap;
  const size_t most = code.size() / 2 + 1;
  if (most > kStackPieces) heap.resize(most);
  std::string_view* const pieces = most > kStackPieces ? heap.data() : stack;
  size_t count = 0;
  for (size_t start = 0; start <= code.size();) {
    size_t end = start;
    while (end < code.size() && code[end] != '+' && code[end] != '\r' && code[end] != '\n') ++end;
    const std::string_view piece = TrimView(std::string_view(code).substr(start, end - start));
    if (!piece.empty()) pieces[count++] = piece;
    start = end + 1;
  }
  read.lines.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    std::string_view piece = pieces[i];
    std::string line;
    const size_t value = ValueStart(piece);
    if (ReadLongLine(piece, value, read.lines, read.restores_lost)) continue;
    if (piece[0] == '$') {
      if (!ReadEncrypted(piece, as_written(piece), line, read.why)) break;
    } else if (ReadWholeLine(piece, value, line)) {
    } else if (IsHexPiece(piece, kAddressDigits) && i + 1 < count &&
               IsHexPiece(pieces[i + 1], kValueDigits)) {
      line = WrittenLine(piece.data(), pieces[++i].data());
    } else if (IsHexPiece(piece, kHalfDigits) && i + 2 < count &&
               IsHexPiece(pieces[i + 1], kHalfDigits) && IsHexPiece(pieces[i + 2], kValueDigits)) {
      char address[kAddressDigits];
      piece.copy(address, kHalfDigits);
      pieces[i + 1].copy(address + kHalfDigits, kHalfDigits);
      line = WrittenLine(address, pieces[i + 2].data());
      i += 2;
    } else {
      // An address that found no value names the pieces it waited for.
      size_t shown = IsHexPiece(piece, kAddressDigits) ? 2 : IsHexPiece(piece, kHalfDigits) ? 3 : 1;
      shown = std::min(shown, count - i);
      std::string_view named[3];
      for (size_t k = 0; k < shown; ++k) named[k] = as_written(pieces[i + k]);
      read.why = {ReasonKind::kNotCodeLine,
                  "Not 8+4 Hex Digits (" + ShownPiece(Joined(named, shown, 0, shown)) + ")"};
      break;
    }
    if (FindCodeType(TypeByte(line)).firmware == Firmware::kNone) {
      read.why = {ReasonKind::kTypeNotRun,
                  "Type " + TypeOf(line) + " Not Run By The Cartridge (" + line + ")"};
      break;
    }
    read.lines.push_back(std::move(line));
  }
  if (!read.why.empty()) {
    read.lines.clear();
    read.restores_lost.clear();
  }
  return read;
}
