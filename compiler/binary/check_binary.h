// compiler/binary/check_binary.h - the check of a binary code list: read
// through whole by its ROM type's reader, nothing written.
#ifndef COMPILER_BINARY_CHECK_BINARY_H_
#define COMPILER_BINARY_CHECK_BINARY_H_

#include <cstdint>

#include "codelist/list_reader.h"
#include "compiler/run_settings.h"

// Checks the binary run.source with `read` (ReadList_200, ReadList_199):
// prints the opening lines, a read error ("Cannot Read") or the damage that
// stopped the reader with its byte offset, as the conversion to text does,
// then the file's length against `limit`, the most bytes a cartridge loads.
// Writes nothing. Returns 0 when the list was read whole and fits, else 1.
int CheckBinary(const RunSettings& run, ListReader read, uint64_t limit);

#endif  // COMPILER_BINARY_CHECK_BINARY_H_
