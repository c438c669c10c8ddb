// compiler/globals.h - every program-wide variable of tallix2, in one place:
// the run settings of the command line and the table of syntax errors.
#ifndef COMPILER_GLOBALS_H_
#define COMPILER_GLOBALS_H_

#include <cstdint>

// Run settings. Set once by the entry from the command line (tallix2.cpp),
// read by the four converters. The names are the argument texts themselves.
extern const char* File1;  // source file name; null until one is seen
extern const char* File2;  // destination file name; null until one is seen
extern int CaseSens;       // 1 after a switch holding "CASE": descriptions
                           // are then compiled exactly as typed
extern int CheckOnly;      // 1 after a switch holding "CHECK": a compile only
                           // checks the list and writes nothing

// Error table. Written only by the line checks (RecordError in
// text/line_checks.cpp), read by DisplayErrors; LineNum is raised by the
// compiles for each line they read.
constexpr int kMaxErrors = 51;
extern int Error;                   // errors recorded so far
extern uint64_t LineNum;            // number of the current source line
extern char ER[kMaxErrors];         // code of each error (line_checks.h's kErr...)
extern uint64_t Er[kMaxErrors];     // LineNum when each error was recorded

// Restores every variable above to its value at program start.
void reset_state();

#endif  // COMPILER_GLOBALS_H_
