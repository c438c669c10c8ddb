// fuzz/compile199_case_fuzzer.cpp - fuzz target of the GS 1.99 compile with /CASE:
// every input is the whole source file.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzCompile(fuzz::kRom199, 1, data, size);
  return 0;
}
