// fuzz/harness.h - what the fuzz targets of tallix2's converters and of its
// cheat file import share: a private folder for their files, a converter run
// with its console gathered in a string, and the properties that every run
// must show.
#ifndef FUZZ_HARNESS_H_
#define FUZZ_HARNESS_H_

#include <cstddef>
#include <cstdint>

namespace fuzz {

enum RomType { kRom199 = 1, kRom200 = 2 };

// The libFuzzer initialisation of every target: makes the private folder
// and closes standard input, as a user runs tallix2 from a script.
void Initialize();

// Compiles `data` as a text code list of `rom`, descriptions as typed with
// `case_sens`, after checking it with /CHECK: the check writes nothing, ends as the
// compile does, and its first entry is the compile's error. Checks that the
// run ends, that the binary is no larger than the bound of
// `rom`'s compile, and, when the compile succeeds and the list must come back
// whole, that its conversion to text compiles again to the same bytes.
void FuzzCompile(RomType rom, int case_sens, const uint8_t* data, size_t size);

// Converts `data` as a binary code list of `rom` to text and checks that
// the text is no larger than the bound of `rom`'s conversion to text.
void FuzzToText(RomType rom, const uint8_t* data, size_t size);

// Imports `data` as a cheat file for each ROM type. Checks that a refused
// import writes nothing, that the text is no larger than the import's bound,
// that nothing is lost without a word (every entry written, whole, in parts
// or as its options' codes, or named as left out), and that the text of
// every import that succeeds compiles for its ROM type, without and with
// /CASE. Imports it as several sources into one list too (split at its first
// byte 0x1E into two files of one game, beside the whole as another region's
// game): a check agrees with the import, a refused import writes nothing,
// and the list compiles to what the import to a binary list writes.
void FuzzImport(const uint8_t* data, size_t size);

}  // namespace fuzz

#endif  // FUZZ_HARNESS_H_
