// codelist/words.h - the word tokens that shorten code descriptions in
// a binary code list: one table for each ROM type, used in both directions.
#ifndef CODELIST_WORDS_H_
#define CODELIST_WORDS_H_

#include <cstdint>

// Rewrites the NUL-terminated line in place for a GS 2.00 list: title case
// (a letter after a letter or digit is made lower case, any other letter
// upper case), then each word of the GS 2.00 table replaced by its token
// byte, words taken in table order. Works on the whole line, quotes and any
// off marker included; the line can only get shorter.
void Compress_String_200(char* string);

// The same with the GS 1.99 table.
void Compress_String_199(char* string);

// The word that byte c of a stored GS 2.00 description stands for (the
// tokens 0xF6 to 0xFF), or null when c is an ordinary character.
const char* Word_200(uint8_t c);

// The word, in capitals, that byte c of a stored GS 1.99 description is
// written back as: the tokens 0xF9 to 0xFF and the characters $ % & * > ^.
// Null for every other byte.
const char* Word_199(uint8_t c);

#endif  // CODELIST_WORDS_H_
