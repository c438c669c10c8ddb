// fuzz/import_fuzzer.cpp - fuzz target of the cheat file import: every
// input is the whole cheat file, imported for both ROM types, alone and as
// several sources of one list (split at a byte 0x1E).
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzImport(data, size);
  return 0;
}
