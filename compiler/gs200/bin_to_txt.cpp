/*
 * Runs the shared ConvertToText for ROM type 2, which FindRomType must know.
 */
#include "compiler/gs200/bin_to_txt.h"

#include "compiler/rom_types/rom_type_run.h"

int Conv_20_Bin_to_Txt(const RunSettings& run) { return ConvertToText(run, *FindRomType(2)); }
