// compiler/export/export.h - exports a code list, text or binary, to the
// key = value cheat files that the emulators' front ends load: one game
// into one named file, or every game into a folder, one file each.
#ifndef COMPILER_EXPORT_EXPORT_H_
#define COMPILER_EXPORT_EXPORT_H_

#include "compiler/run_settings.h"

// Exports run.source for run.rom_type (1 or 2) in run.direction (one of
// the four export directions). A text list is compiled in memory first (as
// typed with run.case_sensitive) and exported as what it compiles to; a
// binary list is read as the conversion to text reads it. To a file ending
// in "cht" goes a list of one game; to a folder (a name ending in "/",
// made when missing) each game with codes, as "<game name>.cht", after one
// question when files of those names exist. Codes without code lines and
// games without codes are named and left out. With run.check_only a text
// list is checked as a compile checks it and a binary list read through;
// nothing is written. Prints the opening lines, each file's name as it is
// written, and the totals. Returns 0 when every file was written (or the
// check found nothing wrong); else 1, after a refusal that leaves every
// file as it was, or a file that cannot be written, the files written
// before it staying.
int Export_To_Cht(const RunSettings& run);

#endif  // COMPILER_EXPORT_EXPORT_H_
