// compiler/text/destination.h - opens and closes the file that a converter
// writes, File2, and reports when its bytes cannot all be stored.
#ifndef COMPILER_TEXT_DESTINATION_H_
#define COMPILER_TEXT_DESTINATION_H_

#include <fstream>

// Opens File2 on OutFile for binary output, creating or emptying it.
// Returns 0, or reports that it cannot be created and returns 1.
int OpenDestination(std::ofstream& OutFile);

// Closes OutFile. Returns 0 when every byte written has reached the file,
// else reports the failed write and returns 1.
int CloseDestination(std::ofstream& OutFile);

#endif  // COMPILER_TEXT_DESTINATION_H_
