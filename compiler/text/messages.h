// compiler/text/messages.h - the console texts that every converter shares:
// the opening lines, the totals of a compile, and the reports of a file that
// cannot be used.
#ifndef COMPILER_TEXT_MESSAGES_H_
#define COMPILER_TEXT_MESSAGES_H_

#include <cstdint>

// Prints the converters' opening lines, naming File1 and File2.
void PrintConverting();

// Prints the totals of a completed compile and the warning against an
// upload of the file as it is. No line end follows.
void PrintTotals(uint64_t games, uint64_t codes);

// Ends a compile that has closed its destination: reports a source that
// could not be read, else the recorded syntax errors. Returns 0 when there
// was neither and the destination was written whole, else 1.
int EndCompile(bool read_failed, int write_failed);

// Reports a file that cannot be used: "Error: <what> <name>!!". Returns 1.
int FileError(const char* what, const char* name);

// Reports a binary code list that is damaged at byte `offset` of the file:
// "Error: <what> At Byte <offset>!!". Returns 1.
int DamageError(const char* what, uint64_t offset);

#endif  // COMPILER_TEXT_MESSAGES_H_
