// codelist/gs199/reader.h - reads a GS 1.99 binary code list.
#ifndef CODELIST_GS199_READER_H_
#define CODELIST_GS199_READER_H_

#include "codelist/byte_input.h"
#include "codelist/list_reader.h"

// Passes the New Game record unseen, then reads the game records from `in`
// up to the end marker, handing each to `visitor`; old records are read and
// not handed on. Returns no damage at the end marker, else where the file
// ends inside a record or before the marker, or a count byte below 0x30.
ListDamage ReadList_199(ByteInput& in, ListVisitor& visitor);

#endif  // CODELIST_GS199_READER_H_
