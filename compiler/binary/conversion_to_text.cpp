#include "compiler/binary/conversion_to_text.h"

#include <cstring>
#include <string>

#include "codelist/hex_pair.h"
#include "compiler/console/messages.h"
#include "compiler/console/print.h"
#include "compiler/files/destination.h"
#include "compiler/line/line_writer.h"

namespace {

// Writes the records that a reader hands on as the lines of a text list.
class TextWriter : public ListVisitor {
 public:
  TextWriter(Destination& out, const Spelling& words)
      : out_(out),
        words_(words),
        master_code_(txt::NameLine("MASTER CODE")),
        end_lines_(txt::EndLines()) {}

  void Game(const uint8_t* name, size_t length) override {
    const std::string_view text(reinterpret_cast<const char*>(name), length);
    const size_t size = txt::NameLineLength(length, false);
    if (size > Destination::kMaxRoom) {
      line_.clear();
      txt::AppendNameLine(line_, text);
      out_.Write(line_);
      return;
    }
    out_.Used(txt::PutNameLine(reinterpret_cast<char*>(out_.Room(size)), text, false));
  }
  void MasterCode() override { out_.Write(master_code_); }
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
  void EndGame() override { out_.Write(end_lines_); }

 private:
  static constexpr size_t kCodeLine = txt::kCodeLineLength + txt::kLineEndLength;
  static constexpr size_t kLinesAtOnce = (Destination::kMaxRoom - 2) / kCodeLine;
  static void PutCodeLine(uint8_t* line, uint32_t address, uint16_t value) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Eight bytes at a time; the value's also writes two bytes past the
    // line, which the room holds.
    const uint64_t digits = HexDigits(address);
    std::memcpy(line, &digits, 8);
    line[8] = ' ';
    static_assert(txt::kLineEndLength == 2, "the value's digits and the line end: 6 bytes");
    const uint64_t rest = HexDigits(value) >> 32 | uint64_t{txt::kLineEnd[0]} << 32 |
                          uint64_t{txt::kLineEnd[1]} << 40;
    std::memcpy(line + 9, &rest, 8);
#else
    txt::PutCodeLine(reinterpret_cast<char*>(line), address, value);
#endif
  }

  Destination& out_;
  const Spelling& words_;
  const std::string master_code_;  // the line of a GS 1.99 game's master code heading
  const std::string end_lines_;
  std::string line_;  // a line too long for the destination's room
};

}  // namespace

int ConvertToText(const RunSettings& run, ListReader read, const Spelling& words) {
  const char* from = run.source.c_str();
  PrintOpening(run.console, "Converting", from, run.destination.c_str());
  ByteInput in;
  if (!in.Open(from)) return FileError(run.console, "Cannot Read", from);
  Destination out;
  if (out.Open(run.console, run.destination.c_str())) return 1;

  TextWriter writer(out, words);
  const ListDamage damage = read(in, writer);
  if (in.Failed()) return FileError(run.console, "Cannot Read", from);
  if (damage.what == nullptr) {
    if (out.Commit()) return 1;
    Print(run.console, "Done Converting to Text.");
    return 0;
  }
  DamageError(run.console, damage);
  // What was read whole is kept in a new file, never over an old one.
  if (out.Replaces()) {
    out.Abandon();
    PrintKeptDestination(run.console, run.destination.c_str());
  } else {
    out.Commit();
  }
  return 1;
}
