// compiler/gs200/bin_to_txt.h - turns a GS 2.00 binary code list back into text.
#ifndef COMPILER_GS200_BIN_TO_TXT_H_
#define COMPILER_GS200_BIN_TO_TXT_H_

#include "compiler/run_settings.h"

// Writes the binary code list run.source as the text code list
// run.destination. Returns 0 when the whole list was converted; 1 when
// the binary is damaged (what was read whole is written, and the damage is
// reported with its byte offset) or a file cannot be read or written.
int Conv_20_Bin_to_Txt(const RunSettings& run);

#endif  // COMPILER_GS200_BIN_TO_TXT_H_
