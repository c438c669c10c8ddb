#include "compiler/walk/conversion_to_text.h"

#include <iostream>

#include "compiler/console/messages.h"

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

ConversionToText::ConversionToText() { Grow(256); }

int ConversionToText::Damaged(const char* what, uint64_t offset) {
  return InFile.Failed() ? 1 : DamageError(what, offset);
}

void ConversionToText::Grow(size_t capacity) {
  if (capacity < 2 * line_capacity_) capacity = 2 * line_capacity_;
  std::unique_ptr<char[]> bigger(new char[capacity]);
  if (line_size_ > 0) std::memcpy(bigger.get(), line_.get(), line_size_);
  line_ = std::move(bigger);
  line_capacity_ = capacity;
}

void ConversionToText::Add(const unsigned char* bytes, size_t count, const Spelling* words) {
  if (words == nullptr) {
    Reserve(count);
    std::memcpy(line_.get() + line_size_, bytes, count);
    line_size_ += count;
    return;
  }
  // Each byte copies a whole slot and keeps the length of its word: room
  // for a slot past the last one.
  Reserve(count * sizeof words->text[0] + sizeof words->text[0]);
  char* out = line_.get() + line_size_;
  for (size_t i = 0; i < count; ++i) {
    std::memcpy(out, words->text[bytes[i]], sizeof words->text[0]);
    out += words->length[bytes[i]];
  }
  line_size_ = static_cast<size_t>(out - line_.get());
}

bool ConversionToText::ReadQuoted(int ch, const Spelling* words) {
  line_size_ = 0;
  Reserve(1);
  line_[line_size_++] = '"';
  for (; ch != kEnd; ch = InFile.Get()) {
    if (ch == 0) return true;
    const unsigned char first = static_cast<unsigned char>(ch);
    Add(&first, 1, words);
    // The rest of the string, as far as the buffer holds it.
    const unsigned char* bytes = InFile.Next();
    const size_t count = InFile.Buffered();
    const void* end = count > 0 ? std::memchr(bytes, 0, count) : nullptr;
    const size_t n = end != nullptr
                         ? static_cast<size_t>(static_cast<const unsigned char*>(end) - bytes)
                         : count;
    Add(bytes, n, words);
    if (end != nullptr) {
      InFile.Skip(n + 1);
      return true;
    }
    InFile.Skip(n);
  }
  return false;
}

void ConversionToText::WriteQuoted(bool off) {
  Reserve(8);
  char* out = line_.get() + line_size_;
  *out++ = '"';
  if (off) {
    std::memcpy(out, " .off", 5);
    out += 5;
  }
  *out++ = '\r';
  *out++ = '\n';
  line_size_ = static_cast<size_t>(out - line_.get());
  OutFile.Write(line_.get(), line_size_);
}

int ConvertToText(const char* from, const char* to, int (*convert)(ConversionToText&)) {
  PrintOpening("Converting", from, to);
  ConversionToText text;
  if (!text.InFile.Open(from)) return FileError("Cannot Read", from);
  if (text.OutFile.Open(to)) return 1;

  int damaged = convert(text);
  if (text.InFile.Failed()) return FileError("Cannot Read", from);
  // What was read whole is kept, also from a damaged list.
  if (text.OutFile.Commit() || damaged) return 1;
  std::cout << "Done Converting to Text.";
  return 0;
}
