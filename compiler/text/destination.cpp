/*
 * Opens and closes File2 on the caller's stream, turning a failure of either step into a printed
 * report and a result of 1.
 */
#include "compiler/text/destination.h"

#include "compiler/globals.h"
#include "compiler/text/messages.h"

int OpenDestination(std::ofstream& OutFile) {
  OutFile.open(File2, std::ios::binary | std::ios::out | std::ios::trunc);
  return OutFile.is_open() ? 0 : FileError("Cannot Create", File2);
}

int CloseDestination(std::ofstream& OutFile) {
  OutFile.close();  // flushes: a full disk shows here
  // An earlier failed write shows here too, because close() does not clear the stream's error
  // state.
  return OutFile.fail() ? FileError("Cannot Write To", File2) : 0;
}
