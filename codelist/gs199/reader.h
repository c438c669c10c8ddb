// codelist/gs199/reader.h - reads a GS 1.99 binary code list.
#ifndef CODELIST_GS199_READER_H_
#define CODELIST_GS199_READER_H_

#include "codelist/byte_input.h"
#include "codelist/list_reader.h"

// Passes the New Game record unseen, then reads the game records from `in`
// up to the end marker, handing each to `visitor`; old records are read and
// not handed on. Returns no damage when the list ends with its whole end
// marker, else where the file ends inside a record, before the marker or
// inside it, a count byte below 0x30, a marker byte other than 0xFF, or
// the first byte after the marker. The damage of a file that begins, in
// place of the New Game record, with two bytes 0x00, as the game count of a
// ROM type 2 list does, names ROM type 2 as the one it looks like.
ListDamage ReadList_199(ByteInput& in, ListVisitor& visitor);

#endif  // CODELIST_GS199_READER_H_
