// codelist/list_kind.h - which ROM type's binary list a file looks like, by
// its first bytes: what a reader's damage and veltrup's check of a file to
// send name when a file is not a list of the type they read.
#ifndef CODELIST_LIST_KIND_H_
#define CODELIST_LIST_KIND_H_

#include <cstddef>
#include <cstdint>

// The ROM type whose list begins as `bytes` (`length` of them, the first of
// the file) do: 1 when they begin with the New Game record that begins every
// ROM type 1 list and no ROM type 2 list; 2 when they begin with the two
// bytes 0x00 that a ROM type 2 list's game count begins with (for every
// count up to 65535) and a ROM type 1 list never does; else 0.
int LooksLikeRomType(const uint8_t* bytes, size_t length);

// The most of a file's first bytes that LooksLikeRomType looks at.
extern const size_t kRomTypeSignSize;

#endif  // CODELIST_LIST_KIND_H_
