// compiler/gs199/txt_to_bin.h - compiles a text code list into a GS 1.99 binary.
#ifndef COMPILER_GS199_TXT_TO_BIN_H_
#define COMPILER_GS199_TXT_TO_BIN_H_

#include "compiler/compile/compile_list.h"
#include "compiler/run_settings.h"

// Compiles the text code list run.source into the binary code list
// run.destination, descriptions as typed with run.case_sensitive; with
// run.check_only only checks it and writes nothing. Returns 0 after a complete compile with its
// totals printed (or a check that found the list whole within the limit); 1 after syntax errors, a
// list over the limit, or a file that cannot be read or written, the destination then keeping its
// old bytes.
int Conv_19_Txt_to_Bin(const RunSettings& run);

// Compiles the text code list that `in` has opened into memory, as a
// compile to a file does, printing nothing.
CompiledList Compile_19_Text(LineReader& in, bool case_sensitive);

#endif  // COMPILER_GS199_TXT_TO_BIN_H_
