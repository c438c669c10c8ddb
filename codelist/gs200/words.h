// codelist/gs200/words.h - the word tokens of a GS 2.00 binary code list
// (0xF6 to 0xFF), in both directions.
#ifndef CODELIST_GS200_WORDS_H_
#define CODELIST_GS200_WORDS_H_

#include <cstddef>
#include <cstdint>

#include "codelist/word_tokens.h"

// Rewrites the `length` bytes at `text` in place for a GS 2.00 list: title
// case, then each word of the GS 2.00 table replaced by its token byte.
// Returns their new length (CompressWords, whose room it needs).
size_t Compress_String_200(char* text, size_t length);

// The word that byte c of a stored GS 2.00 description stands for (the
// tokens 0xF6 to 0xFF), or null when c is an ordinary character.
const char* Word_200(uint8_t c);

#endif  // CODELIST_GS200_WORDS_H_
