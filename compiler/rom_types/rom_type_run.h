// compiler/rom_types/rom_type_run.h - the conversions of a ROM type's lists,
// as its row of the table (rom_types.h) gives them to the frames of a
// compile, of a conversion to text and of a check.
#ifndef COMPILER_ROM_TYPES_ROM_TYPE_RUN_H_
#define COMPILER_ROM_TYPES_ROM_TYPE_RUN_H_

#include "compiler/compile/compile_list.h"
#include "compiler/rom_types/rom_types.h"
#include "compiler/run_settings.h"

class LineReader;

// Compiles the text code list that `in` has opened into memory for `rom`,
// descriptions as typed with `case_sensitive`, as a compile to a file does.
// Prints nothing.
CompiledList CompileText(LineReader& in, bool case_sensitive, const RomTypeInfo& rom);

// Compiles the text code list run.source into the binary code list
// run.destination, descriptions as typed with run.case_sensitive; with
// run.check_only only checks it and writes nothing (CompileList). A whole
// compile ends with how to upload the list. Returns 0 after a complete
// compile with its totals printed (or a check that found the list whole
// within the limit); 1 after syntax errors, a list over the limit, or a file
// that cannot be read or written, the destination then keeping its old bytes.
int CompileToBinary(const RunSettings& run, const RomTypeInfo& rom);

// Compiles `text`, a list that this run made, into run.destination
// (CompileMadeList), then tells how to upload it. Returns 0 when the
// destination holds the whole list, else 1.
int CompileMadeList(const std::string& text, const RunSettings& run, const RomTypeInfo& rom);

// Writes the binary code list run.source as the text code list
// run.destination (ConvertToText). Returns 0 when the whole list was
// converted, else 1.
int ConvertToText(const RunSettings& run, const RomTypeInfo& rom);

// Checks the binary code list run.source against rom's limit, writing
// nothing (CheckBinary). Returns 0 when it was read whole and fits, else 1.
int CheckBinary(const RunSettings& run, const RomTypeInfo& rom);

#endif  // COMPILER_ROM_TYPES_ROM_TYPE_RUN_H_
