// fuzz/text200_fuzzer.cpp - fuzz target of the GS 2.00 conversion to text:
// every input is the whole source file.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzToText(fuzz::kRom200, data, size);
  return 0;
}
