// compiler/binary/conversion_to_text.h - the frame of a conversion to text
// that both ROM types share: the binary read by its ROM type's reader, and
// each record it hands on written as the lines of a text code list.
#ifndef COMPILER_BINARY_CONVERSION_TO_TEXT_H_
#define COMPILER_BINARY_CONVERSION_TO_TEXT_H_

#include <cstddef>
#include <cstdint>

#include "codelist/byte_input.h"
#include "codelist/list_reader.h"
#include "compiler/binary/spelling.h"
#include "compiler/run_settings.h"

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

#endif  // COMPILER_BINARY_CONVERSION_TO_TEXT_H_
