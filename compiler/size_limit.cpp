#include "compiler/size_limit.h"

#include <fstream>
#include <iostream>

#include "compiler/globals.h"
#include "compiler/text/messages.h"

int CheckSizeLimit(int RomType) {
  uint64_t Length;
  {
    std::ifstream handle(File2, std::ios::binary | std::ios::ate);
    if (!handle.is_open()) return 0;
    Length = static_cast<uint64_t>(handle.tellg());
  }
  uint64_t limit = RomType == 1 ? kSizeLimit199 : kSizeLimit200;
  if (Length <= limit) return 0;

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
