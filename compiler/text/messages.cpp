/*
 * Prints the converters' shared console texts and decides how a compile ends. EndCompile either
 * abandons the destination and reports one kind of failure, or commits it and passes on the
 * result. The report functions return 1, so a caller can report and fail in one statement.
 */
#include "compiler/text/messages.h"

#include <iostream>

#include "compiler/globals.h"
#include "compiler/text/destination.h"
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

int EndCompile(bool read_failed, Destination& out, uint64_t limit, bool show_length) {
  // The size limit is not applied to a destination that is written in place.
  if (read_failed || Error != 0 || (!out.InPlace() && out.Size() > limit)) {
    // Before the report, whose pause may be where the user presses
    // Control+C.
    out.Abandon();
    // A failed read comes first and alone: the text then looks ended, so a recorded error such as
    // a missing end line may only follow from it.
    if (read_failed) return FileError("Cannot Read", File1);
    if (Error != 0) {
      DisplayErrors();
      return 1;
    }
    std::cout << "Error: File Hax Exceeded Max Size!!\n"
              << "       Delete Some Codes And Try Again!";
    if (show_length) {
      std::cout << "\nFile Generated is " << out.Size() << ".  Should Be Less Than " << limit;
    }
    std::cout << "\n";
    return 1;
  }
  return out.Commit();
}

int FileError(const char* what, const char* name) {
  std::cout << "Error: " << what << " " << name << "!!\n";
  return 1;
}

int DamageError(const char* what, uint64_t offset) {
  std::cout << "Error: " << what << " At Byte " << offset << "!!\n";
  return 1;
}
