// compiler/console/messages.h - the console texts that every converter shares:
// the opening lines, the totals of a compile, and the reports of a file that
// cannot be used.
#ifndef COMPILER_CONSOLE_MESSAGES_H_
#define COMPILER_CONSOLE_MESSAGES_H_

#include <cstdint>

class Destination;
struct WalkResult;

// Prints the opening lines of a run: "<verb> <source> to <destination> ...",
// or without a destination "<verb> <source> ...".
void PrintOpening(const char* verb, const char* source, const char* destination);

// Prints the totals of a completed compile and the warning against an
// upload of the file as it is. No line end follows.
void PrintTotals(uint64_t games, uint64_t codes);

// Ends a compile of `source` into `out`, a list of `size` bytes. A source
// that could not be read, a recorded syntax error, or a list longer than
// `limit` bytes is reported and the destination abandoned, so that it keeps
// its old bytes; with `show_length` the size report gives the list's length
// and the limit. A destination written in place has no length to hold.
// Otherwise the destination is put in place. Returns 0 when it holds the
// whole list, else 1.
int EndCompile(bool read_failed, const char* source, Destination& out, uint64_t size,
               uint64_t limit, bool show_length);

// Ends a check of `source`: every recorded syntax error, then the bytes the
// list takes against `limit`, and over it the last game that still fits.
// Returns 0 when the list would compile whole within the limit, else 1.
int EndCheck(const WalkResult& result, const char* source, uint64_t limit);

// Reports a file that cannot be used: "Error: <what> <name>!!". Returns 1.
int FileError(const char* what, const char* name);

// Reports a binary code list that is damaged at byte `offset` of the file:
// "Error: <what> At Byte <offset>!!". Returns 1.
int DamageError(const char* what, uint64_t offset);

#endif  // COMPILER_CONSOLE_MESSAGES_H_
