/*
 * Measures the compiled file and, when it is over its ROM type's limit, empties it and returns 1
 * so that the caller can tell.
 */
#include "compiler/size_limit.h"

#include <sys/stat.h>

#include <fstream>
#include <iostream>

#include "compiler/globals.h"
#include "compiler/text/messages.h"

int CheckSizeLimit(int RomType) {
  // Only a file has a length to hold: not a folder, not a device.
  struct stat handle;
  if (stat(File2, &handle) != 0 || !S_ISREG(handle.st_mode)) return 0;
  uint64_t Length = static_cast<uint64_t>(handle.st_size);
  uint64_t limit = RomType == 1 ? kSizeLimit199 : kSizeLimit200;
  // The limit itself still fits: for ROM type 1, 16384 bytes return 0 and 16385 go on.
  if (Length <= limit) return 0;

  // Opening with trunc does the emptying; Length was taken before, so the message can still give
  // the old size.
  std::ofstream Empty(File2, std::ios::binary | std::ios::trunc);
  Empty.close();
  if (Empty.fail()) FileError("Cannot Empty", File2);
  std::cout << "Error: File Hax Exceeded Max Size!!\n"
            << "       Delete Some Codes And Try Again!";
  if (RomType == 1) {
    std::cout << "\nFile Generated is " << Length << ".  Should Be Less Than " << limit;
  }
  return 1;
}
