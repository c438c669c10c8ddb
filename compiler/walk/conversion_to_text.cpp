#include "compiler/walk/conversion_to_text.h"

#include <cstring>
#include <string>

#include "compiler/console/messages.h"
#include "compiler/console/print.h"
#include "compiler/files/destination.h"
#include "compiler/line/hex_pair.h"

namespace {

// Writes the records that a reader hands on as the lines of a text list.
class TextWriter : public ListVisitor {
 public:
  TextWriter(Destination& out, const Spelling& words) : out_(out), words_(words) {}

  void Game(const uint8_t* name, size_t length) override {
    if (length + 4 > Destination::kMaxRoom) {
      line_.assign(1, '"');
      line_.append(reinterpret_cast<const char*>(name), length);
      line_ += "\"\r\n";
      out_.Write(line_);
      return;
    }
    uint8_t* to = out_.Room(length + 4);
    to[0] = '"';
    std::memcpy(to + 1, name, length);
    std::memcpy(to + 1 + length, "\"\r\n", 3);
    out_.Used(length + 4);
  }
  void MasterCode() override { out_.Write("\"MASTER CODE\"\r\n", 15); }
  void Code(const uint8_t* description, size_t length, bool off) override {
    // Each byte copies a whole slot and keeps the length of its word: room
    // for a slot past the last one.
    const size_t slot = sizeof words_.text[0];
    const size_t room = 1 + length * slot + slot + 8;
    if (room <= Destination::kMaxRoom) {
      char* line = reinterpret_cast<char*>(out_.Room(room));
      out_.Used(SpellCode(line, description, length, off, words_));
    } else {
      line_.resize(room);
      out_.Write(line_.data(), SpellCode(&line_[0], description, length, off, words_));
    }
  }
  void CodeLine(uint32_t address, uint16_t value) override {
    PutCodeLine(out_.Room(kCodeLine + 2), address, value);
    out_.Used(kCodeLine);
  }
  void CodeLines(const Line* lines, size_t count) override {
    while (count > 0) {
      const size_t n = count < kLinesAtOnce ? count : kLinesAtOnce;
      uint8_t* to = out_.Room(n * kCodeLine + 2);
      for (size_t i = 0; i < n; ++i)
        PutCodeLine(to + i * kCodeLine, lines[i].address, lines[i].value);
      out_.Used(n * kCodeLine);
      lines += n;
      count -= n;
    }
  }
  void EndGame() override { out_.Write(".end\r\n\r\n", 8); }

 private:
  // "AAAAAAAA VVVV" and CR LF.
  static constexpr size_t kCodeLine = 15;
  static constexpr size_t kLinesAtOnce = (Destination::kMaxRoom - 2) / kCodeLine;
  static void PutCodeLine(uint8_t* line, uint32_t address, uint16_t value) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Eight bytes at a time; the value's also writes two bytes past the
    // line, which the room holds.
    const uint64_t digits = HexDigits(address);
    std::memcpy(line, &digits, 8);
    line[8] = ' ';
    const uint64_t rest = HexDigits(value) >> 32 | uint64_t{'\r'} << 32 | uint64_t{'\n'} << 40;
    std::memcpy(line + 9, &rest, 8);
#else
    PutCodeLineDigits(line, address, value, ' ');
    line[13] = '\r';
    line[14] = '\n';
#endif
  }

  Destination& out_;
  const Spelling& words_;
  std::string line_;  // a line too long for the destination's room
};

constexpr uint64_t kEachByte = 0x0101010101010101u;
constexpr uint64_t kHighBits = 0x8080808080808080u;

// The high bit of each byte of `x` (high bits clear) from `lo` to `hi`.
uint64_t Between(uint64_t x, unsigned lo, unsigned hi) {
  return (x + (0x80 - lo) * kEachByte) & ~(x + (0x7F - hi) * kEachByte) & kHighBits;
}

// The high bit of each byte of `x` that is a letter, a digit or a blank.
uint64_t LettersDigitsBlanks(uint64_t x) {
  const uint64_t low = x & ~kHighBits;
  const uint64_t plain =
      Between(low | 0x20 * kEachByte, 'a', 'z') | Between(low, '0', '9') | Between(low, ' ', ' ');
  return plain & ~x;
}

}  // namespace

size_t SpellCode(char* to, const uint8_t* description, size_t length, bool off,
                 const Spelling& words) {
  const size_t slot = sizeof words.text[0];
  char* const start = to;
  *to++ = '"';
  size_t i = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Letters, digits and blanks, which stand for no word, eight at a time;
  // each other byte by its slot.
  if (words.plain_letters && length >= 8) {
    while (i < length) {
      // The next eight bytes, or the last ones, fewer: the last eight of
      // the description read again, those before them shifted out.
      uint64_t eight;
      size_t count = 8;
      if (i + 8 <= length) {
        std::memcpy(&eight, description + i, 8);
      } else {
        count = length - i;
        std::memcpy(&eight, description + length - 8, 8);
        eight >>= 8 * (8 - count);
      }
      std::memcpy(to, &eight, 8);
      const uint64_t other = ~LettersDigitsBlanks(eight) & (kHighBits >> 8 * (8 - count));
      if (other == 0) {
        to += count;
        i += count;
        continue;
      }
      const size_t plain = static_cast<size_t>(__builtin_ctzll(other)) / 8;
      to += plain;
      i += plain;
      const uint8_t c = description[i++];
      std::memcpy(to, words.text[c], slot);
      to += words.length[c];
    }
  }
#endif
  for (; i < length; ++i) {
    std::memcpy(to, words.text[description[i]], slot);
    to += words.length[description[i]];
  }
  *to++ = '"';
  if (off) {
    std::memcpy(to, " .off", 5);
    to += 5;
  }
  *to++ = '\r';
  *to++ = '\n';
  return static_cast<size_t>(to - start);
}

Spelling::Spelling(const char* (*word_of)(uint8_t)) : text(), length(), plain_letters(true) {
  for (int c = 0; c < 256; ++c) {
    const char* word = word_of(static_cast<uint8_t>(c));
    const bool letter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    if (word != nullptr && (letter || (c >= '0' && c <= '9') || c == ' ')) plain_letters = false;
    if (word == nullptr) {
      text[c][0] = static_cast<char>(c);
      length[c] = 1;
    } else {
      // The words of both tables are far shorter than a slot.
      size_t n = std::strlen(word);
      if (n > sizeof text[c]) n = sizeof text[c];
      std::memcpy(text[c], word, n);
      length[c] = static_cast<uint8_t>(n);
    }
  }
}

int ConvertToText(const RunSettings& run, ListReader read, const Spelling& words) {
  const char* from = run.source.c_str();
  PrintOpening("Converting", from, run.destination.c_str());
  ByteInput in;
  if (!in.Open(from)) return FileError("Cannot Read", from);
  Destination out;
  if (out.Open(run.destination.c_str())) return 1;

  TextWriter writer(out, words);
  const ListDamage damage = read(in, writer);
  if (in.Failed()) return FileError("Cannot Read", from);
  if (damage.what == nullptr) {
    if (out.Commit()) return 1;
    Print("Done Converting to Text.");
    return 0;
  }
  DamageError(damage);
  // What was read whole is kept in a new file, never over an old one.
  if (out.Replaces()) {
    out.Abandon();
    PrintKeptDestination(run.destination.c_str());
  } else {
    out.Commit();
  }
  return 1;
}
