// compiler/import/code_parts.h - the codes that an export wrote in parts,
// so that emulator cores apply each whole, put back together.
#ifndef COMPILER_IMPORT_CODE_PARTS_H_
#define COMPILER_IMPORT_CODE_PARTS_H_

#include <vector>

#include "compiler/import/cheat_file.h"

// `entries` with each run of consecutive entries "X (1/n)", "X (2/n)" ...
// "X (n/n)" (n at least 2, one enable state, no values to pick) made one
// entry "X": its code the parts' codes in order, its number the first
// part's. Every other entry is kept as it is, in its place.
// The entries are joined in place, so that a file of many holds them once.
std::vector<CheatEntry> JoinCodeParts(std::vector<CheatEntry> entries);

#endif  // COMPILER_IMPORT_CODE_PARTS_H_
