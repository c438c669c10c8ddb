/*
 * Runs the shared ConvertToText for ROM type 1, which FindRomType must know.
 */
#include "compiler/gs199/bin_to_txt.h"

#include "compiler/rom_types/rom_type_run.h"

int Conv_19_Bin_to_Txt(const RunSettings& run) { return ConvertToText(run, *FindRomType(1)); }
