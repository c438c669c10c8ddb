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

// The most of the first `entries` that JoinCodeParts joins as it would
// join them followed by any others: no run of parts that begins among them
// may go on past them. A file's entries can so be joined as they are read.
size_t JoinableEntries(const std::vector<CheatEntry>& entries);

// Whether `entry` may begin a run of parts that JoinCodeParts joins. After
// entries that it joins as it would join them followed by any others, an
// entry that begins none may so be passed on alone.
bool BeginsParts(const CheatEntry& entry);

#endif  // COMPILER_IMPORT_CODE_PARTS_H_
