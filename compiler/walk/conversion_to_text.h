// compiler/walk/conversion_to_text.h - what the conversions to text of both
// ROM types share: the binary read and the text written through their
// buffers, stored strings and code lines turned into text lines, and the
// end of the run with its report.
#ifndef COMPILER_WALK_CONVERSION_TO_TEXT_H_
#define COMPILER_WALK_CONVERSION_TO_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "compiler/files/destination.h"
#include "compiler/line/hex_pair.h"
#include "codelist/byte_input.h"

// What each byte of a stored description is written back as: its word, or
// itself where the word is null. Built once from a ROM type's table
// (Word_200, Word_199); a slot holds a word of up to 16 characters.
struct Spelling {
  explicit Spelling(const char* (*word_of)(uint8_t));

  char text[256][16];
  uint8_t length[256];
};

// One conversion's reading and writing. Lines reach the destination only
// once every byte they show has been read, so a binary cut short leaves no
// part of a line.
class ConversionToText {
 public:
  static constexpr int kEnd = -1;          // what Get gives at the end of the file
  static constexpr int kCodeLineSize = 6;  // the bytes a code line shows

  // The next byte of the binary (0 to 255), or kEnd.
  int Get() { return InFile.Get(); }
  // The number of bytes read so far: the place of the next byte.
  uint64_t Tell() const { return InFile.Tell(); }

  // Reports damage at byte `offset`, unless a read error made the file look
  // ended: ConvertToText reports that. Returns 1.
  int Damaged(const char* what, uint64_t offset);

  // Reads a stored string from its first byte `ch` on up to its end byte
  // 0x00, and makes it the line being built, after a quote mark. With
  // `words`, each byte is written as `words` spells it; without, as it is.
  // Returns false when the file ends first.
  bool ReadQuoted(int ch, const Spelling* words);
  // Writes the line being built with its closing quote mark, then " .off"
  // when `off` is set, then CR LF.
  void WriteQuoted(bool off);

  // Reads a record of `size` bytes (at most kMaxRecord). Returns them, valid
  // until the next read, and sets `got` to `size`, or to the bytes there were
  // when the file ends inside the record.
  static constexpr size_t kMaxRecord = 32;
  const uint8_t* Read(size_t size, size_t& got);

  // Writes a code line: the address bytes shown[0] to shown[3] and the value
  // bytes shown[4], shown[5], each as two hexadecimal digits, with a blank
  // between address and value, then CR LF.
  void WriteCodeLine(const uint8_t* shown);

  // Writes `count` bytes of text.
  void Write(const char* text, size_t count) { OutFile.Write(text, count); }

 private:
  friend int ConvertToText(const char*, const char*, int (*)(ConversionToText&));
  ConversionToText();

  // Makes room in the line for `count` more bytes.
  void Reserve(size_t count) {
    if (line_size_ + count > line_capacity_) Grow(line_size_ + count);
  }
  void Grow(size_t capacity);
  // Adds `count` bytes of a string to the line, spelled by `words` or as
  // they are.
  void Add(const unsigned char* bytes, size_t count, const Spelling* words);

  SourceFile InFile;
  Destination OutFile;
  std::unique_ptr<char[]> line_;  // the line being built
  size_t line_size_ = 0;
  size_t line_capacity_ = 0;
  uint8_t record_[kMaxRecord];  // a record that a refill of InFile splits
};

// Converts the binary `from` to the text `to`: prints the opening lines,
// opens both (the destination
// as Destination does), has `convert` read the binary and write the text,
// then reports a read error of `from` ("Cannot Read"), puts the destination
// in place, and prints "Done Converting to Text." when all went well.
// `convert` returns 0 when it read the list to its end, or 1 after reporting
// damage: what was written is still kept. Returns 0 when the whole list was
// converted, else 1.
int ConvertToText(const char* from, const char* to, int (*convert)(ConversionToText&));

inline const uint8_t* ConversionToText::Read(size_t size, size_t& got) {
  if (InFile.Buffered() >= size) {
    const uint8_t* bytes = InFile.Next();
    InFile.Skip(size);
    got = size;
    return bytes;
  }
  for (got = 0; got < size && got < kMaxRecord; ++got) {
    int c = InFile.Get();
    if (c == kEnd) break;
    record_[got] = static_cast<uint8_t>(c);
  }
  return record_;
}

inline void ConversionToText::WriteCodeLine(const uint8_t* shown) {
  char line[15];
  std::memcpy(line, kHexPairs.pair[shown[0]], 2);
  std::memcpy(line + 2, kHexPairs.pair[shown[1]], 2);
  std::memcpy(line + 4, kHexPairs.pair[shown[2]], 2);
  std::memcpy(line + 6, kHexPairs.pair[shown[3]], 2);
  line[8] = ' ';
  std::memcpy(line + 9, kHexPairs.pair[shown[4]], 2);
  std::memcpy(line + 11, kHexPairs.pair[shown[5]], 2);
  line[13] = '\r';
  line[14] = '\n';
  OutFile.Write(line, sizeof line);
}

#endif  // COMPILER_WALK_CONVERSION_TO_TEXT_H_
