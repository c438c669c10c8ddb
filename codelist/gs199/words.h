// codelist/gs199/words.h - the word tokens of a GS 1.99 binary code list
// (0xF9 to 0xFF), in both directions.
#ifndef CODELIST_GS199_WORDS_H_
#define CODELIST_GS199_WORDS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "codelist/word_tokens.h"

// Rewrites the `length` bytes at `text` in place for a GS 1.99 list: title
// case, then each word of the GS 1.99 table replaced by its token byte.
// Returns their new length (CompressWords, whose room it needs).
size_t Compress_String_199(char* text, size_t length);

// The word, in capitals, that byte c of a stored GS 1.99 description is
// written back as: the tokens 0xF9 to 0xFF and the characters $ % & * > ^.
// Null for every other byte.
const char* Word_199(uint8_t c);

// The text that makes the first line of a GS 1.99 game its master code
// heading.
constexpr char kMasterHeading[] = "Master Code";

// True when the GS 1.99 compile takes the text list line `line` (quotes
// included) for a master code heading: it holds kMasterHeading after
// Compress_String_199, or as typed when case_sensitive.
bool Is_Master_Heading_199(std::string_view line, bool case_sensitive);

#endif  // CODELIST_GS199_WORDS_H_
