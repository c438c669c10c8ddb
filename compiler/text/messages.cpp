#include "compiler/text/messages.h"

#include <iostream>

#include "compiler/globals.h"
#include "compiler/text/line_checks.h"

void PrintConverting() {
  std::cout << "100% Working - No Known Bugs"
            << "\n\nConverting " << File1 << " to " << File2 << " ... Please Wait...\n";
}

void PrintTotals(uint64_t games, uint64_t codes) {
  std::cout << "Total Games Compiled: " << games << "\n"
            << "Total Codes Compiled: " << codes << "\n"
            << "Done Converting to Bin."
            << "\n\nDO NOT UPLOAD THIS FILE DIRECTLY TO THE SHARK!!";
}

int EndCompile(bool read_failed, int write_failed) {
  if (read_failed) return FileError("Cannot Read", File1);
  if (Error != 0) {
    DisplayErrors();
    return 1;
  }
  return write_failed != 0 ? 1 : 0;
}

int FileError(const char* what, const char* name) {
  std::cout << "Error: " << what << " " << name << "!!\n";
  return 1;
}

int DamageError(const char* what, uint64_t offset) {
  std::cout << "Error: " << what << " At Byte " << offset << "!!\n";
  return 1;
}
