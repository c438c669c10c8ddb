// compiler/walk/conversion_to_text.h - the frame of a conversion to text
// that both ROM types share: the binary read by its ROM type's reader, and
// each record it hands on written as the lines of a text code list.
#ifndef COMPILER_WALK_CONVERSION_TO_TEXT_H_
#define COMPILER_WALK_CONVERSION_TO_TEXT_H_

#include <cstddef>
#include <cstdint>

#include "codelist/byte_input.h"
#include "codelist/list_reader.h"
#include "compiler/run_settings.h"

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

// Converts the binary run.source to the text run.destination: prints the
// opening lines, opens both (the destination as Destination does), has
// `read` read the binary and writes each record it hands on as text (names
// as stored, descriptions spelled by `words`, CR LF line ends), then reports
// a read error ("Cannot Read") or the damage that stopped the reader (and
// the ROM type the file looks like, when the reader names one), puts the
// destination in place, and prints "Done Converting to Text." when all went
// well. The text read whole from a damaged list is written when the
// destination is a new file; a file that was there keeps its bytes, and the
// message says so. Returns 0 when the whole list was converted, else 1.
int ConvertToText(const RunSettings& run, ListReader read, const Spelling& words);

#endif  // COMPILER_WALK_CONVERSION_TO_TEXT_H_
