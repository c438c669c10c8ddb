#include "compiler/walk/conversion_to_text.h"

#include <cstring>
#include <iostream>
#include <string>

#include "compiler/console/messages.h"
#include "compiler/files/destination.h"
#include "compiler/line/hex_pair.h"

namespace {

// Writes the records that a reader hands on as the lines of a text list.
class TextWriter : public ListVisitor {
 public:
  TextWriter(Destination& out, const Spelling& words) : out_(out), words_(words) {}

  void Game(const uint8_t* name, size_t length) override {
    line_.assign(1, '"');
    line_.append(reinterpret_cast<const char*>(name), length);
    line_ += "\"\r\n";
    out_.Write(line_);
  }
  void MasterCode() override { out_.Write("\"MASTER CODE\"\r\n", 15); }
  void Code(const uint8_t* description, size_t length, bool off) override {
    // Each byte copies a whole slot and keeps the length of its word: room
    // for a slot past the last one.
    const size_t slot = sizeof words_.text[0];
    line_.resize(1 + length * slot + slot + 8);
    char* to = &line_[0];
    *to++ = '"';
    for (size_t i = 0; i < length; ++i) {
      std::memcpy(to, words_.text[description[i]], slot);
      to += words_.length[description[i]];
    }
    *to++ = '"';
    if (off) {
      std::memcpy(to, " .off", 5);
      to += 5;
    }
    *to++ = '\r';
    *to++ = '\n';
    out_.Write(line_.data(), static_cast<size_t>(to - line_.data()));
  }
  void CodeLine(uint32_t address, uint16_t value) override {
    char line[15];
    MakeUpper(line, static_cast<uint8_t>(address >> 24));
    MakeUpper(line + 2, static_cast<uint8_t>(address >> 16));
    MakeUpper(line + 4, static_cast<uint8_t>(address >> 8));
    MakeUpper(line + 6, static_cast<uint8_t>(address));
    line[8] = ' ';
    MakeUpper(line + 9, static_cast<uint8_t>(value >> 8));
    MakeUpper(line + 11, static_cast<uint8_t>(value));
    line[13] = '\r';
    line[14] = '\n';
    out_.Write(line, sizeof line);
  }
  void EndGame() override { out_.Write(".end\r\n\r\n", 8); }

 private:
  Destination& out_;
  const Spelling& words_;
  std::string line_;  // the line being built
};

}  // namespace

Spelling::Spelling(const char* (*word_of)(uint8_t)) : text(), length() {
  for (int c = 0; c < 256; ++c) {
    const char* word = word_of(static_cast<uint8_t>(c));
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
    std::cout << "Done Converting to Text.";
    return 0;
  }
  DamageError(damage.what, damage.offset);
  if (damage.other_rom_type != 0) PrintOtherRomType(damage.other_rom_type);
  // What was read whole is kept in a new file, never over an old one.
  if (out.Replaces()) {
    out.Abandon();
    PrintKeptDestination(run.destination.c_str());
  } else {
    out.Commit();
  }
  return 1;
}
