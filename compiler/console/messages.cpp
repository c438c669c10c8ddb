#include "compiler/console/messages.h"

#include <iostream>

#include "compiler/globals.h"
#include "compiler/files/destination.h"
#include "compiler/walk/game_walk.h"
#include "compiler/line/line_checks.h"

void PrintOpening(const char* verb, const char* source, const char* destination) {
  std::cout << "100% Working - No Known Bugs\n\n" << verb << " " << source;
  if (destination != nullptr) std::cout << " to " << destination;
  std::cout << " ... Please Wait...\n";
}

void PrintTotals(uint64_t games, uint64_t codes) {
  std::cout << "Total Games Compiled: " << games << "\n"
            << "Total Codes Compiled: " << codes << "\n"
            << "Done Converting to Bin."
            << "\n\nDO NOT UPLOAD THIS FILE DIRECTLY TO THE SHARK!!";
}

int EndCompile(bool read_failed, const char* source, Destination& out, uint64_t size,
               uint64_t limit, bool show_length) {
  if (read_failed || Error != 0 || size > limit) {
    // Before the report, whose pause may be where the user presses
    // Control+C.
    out.Abandon();
    if (read_failed) return FileError("Cannot Read", source);
    if (Error != 0) {
      DisplayErrors();
      return 1;
    }
    std::cout << "Error: File Hax Exceeded Max Size!!\n"
              << "       Delete Some Codes And Try Again!";
    if (show_length) {
      std::cout << "\nFile Generated is " << size << ".  Should Be Less Than " << limit;
    }
    std::cout << "\n";
    return 1;
  }
  return out.Commit();
}

int EndCheck(const WalkResult& result, const char* source, uint64_t limit) {
  if (result.read_failed) return FileError("Cannot Read", source);
  DisplayErrors();
  std::cout << result.size << " Of " << limit << " Bytes Used\n";
  if (result.size > limit) {
    if (result.fit_line == 0) {
      std::cout << "Not Even The First Game Fits\n";
    } else {
      std::cout << "The Last Game That Fits Is \"" << result.fit_name << "\" At Line "
                << result.fit_line << "\n";
    }
  }
  return Error == 0 && result.size <= limit ? 0 : 1;
}

int FileError(const char* what, const char* name) {
  std::cout << "Error: " << what << " " << name << "!!\n";
  return 1;
}

int DamageError(const char* what, uint64_t offset) {
  std::cout << "Error: " << what << " At Byte " << offset << "!!\n";
  return 1;
}
