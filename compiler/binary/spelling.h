// compiler/binary/spelling.h - how the conversion to text and the export
// spell a stored description: each byte as the word its ROM type's token
// stands for, or as itself.
#ifndef COMPILER_BINARY_SPELLING_H_
#define COMPILER_BINARY_SPELLING_H_

#include <cstddef>
#include <cstdint>

// What each byte of a stored description is written back as: its word, or
// itself where the word is null. Built once from a ROM type's table
// (Word_200, Word_199); a slot holds a word of up to 16 characters.
struct Spelling {
  explicit Spelling(const char* (*word_of)(uint8_t));

  char text[256][16];
  uint8_t length[256];
  bool plain_letters;  // no letter, digit or blank stands for a word
};

// Writes the text line of a code record at `to`: its description in
// quotes, each byte as `words` spells it, " .off" when `off`, and CR LF.
// `to` must have room for 16 bytes per byte of the description and 24 more.
// Returns the line's length.
size_t SpellCode(char* to, const uint8_t* description, size_t length, bool off,
                 const Spelling& words);

#endif  // COMPILER_BINARY_SPELLING_H_
