// compiler/gs200/txt_to_bin.h - compiles a text code list into a GS 2.00 binary.
#ifndef COMPILER_GS200_TXT_TO_BIN_H_
#define COMPILER_GS200_TXT_TO_BIN_H_

// Compiles the text code list File1 into the binary code list File2
// (created, or emptied, at once), descriptions as typed when CaseSens is 1.
// Returns 0 after a complete compile with its totals printed; 1 after a
// syntax error (reported with its line number, the destination keeping what
// was written before the failing line) or a file that cannot be read or
// written.
int Conv_20_Txt_to_Bin();

#endif  // COMPILER_GS200_TXT_TO_BIN_H_
