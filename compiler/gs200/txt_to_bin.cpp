/*
 * Runs the shared text compilers for ROM type 2, whose table entry each entry point looks up
 * through Rom().
 */
#include "compiler/gs200/txt_to_bin.h"

#include "compiler/rom_types/rom_type_run.h"

namespace {

const RomTypeInfo& Rom() { return *FindRomType(2); }

}  // namespace

CompiledList Compile_20_Text(LineReader& in, bool case_sensitive) {
  return CompileText(in, case_sensitive, Rom());
}

int Conv_20_Txt_to_Bin(const RunSettings& run) { return CompileToBinary(run, Rom()); }
