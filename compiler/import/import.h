// compiler/import/import.h - imports an emulator's cheat file (File1, a
// name ending in "cht") as a text code list of one game (File2).
#ifndef COMPILER_IMPORT_IMPORT_H_
#define COMPILER_IMPORT_IMPORT_H_

// Reads the cheat file File1 in either layout and writes File2, a text
// code list that the compile of RomType (1 or 2) accepts as it stands.
// Prints the converters' opening lines, the counts and what was left out.
// Returns 0 when File2 was written; 1, with File2 untouched, for a file
// that is no cheat file, holds no code that can be kept or cannot be read,
// or a destination that cannot be written.
int Import_Cht_To_Txt(int RomType);

#endif  // COMPILER_IMPORT_IMPORT_H_
