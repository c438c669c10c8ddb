// codelist/gs200/reader.h - reads a GS 2.00 binary code list.
#ifndef CODELIST_GS200_READER_H_
#define CODELIST_GS200_READER_H_

#include "codelist/byte_input.h"
#include "codelist/list_reader.h"

// Reads the header and the game records from `in`, handing each to
// `visitor`. A header's game count of 0 sets no bound: the list then ends
// at the end of the file or at an empty name; any other count must be met.
// Returns no damage when the list was read to its end and the file ends
// there, else where the file ends inside a record, the list ends before the
// header's count, or bytes follow its last game (whole game records there
// are more games than the header counts). The damage of a file that begins
// with the ROM type 1 New Game record names ROM type 1 as the one it looks
// like.
ListDamage ReadList_200(ByteInput& in, ListVisitor& visitor);

#endif  // CODELIST_GS200_READER_H_
