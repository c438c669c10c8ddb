// compiler/gs200/txt_to_bin.h - compiles a text code list into a GS 2.00 binary.
#ifndef COMPILER_GS200_TXT_TO_BIN_H_
#define COMPILER_GS200_TXT_TO_BIN_H_

// Compiles the text code list File1 into the binary code list File2,
// descriptions as typed when CaseSens is 1; with CheckOnly only checks it
// and writes nothing. Returns 0 after a complete compile with its totals
// printed (or a check that found the list whole within the limit); 1 after
// syntax errors, a list over the limit, or a file that cannot be read or
// written, the destination then keeping its old bytes.
int Conv_20_Txt_to_Bin();

#endif  // COMPILER_GS200_TXT_TO_BIN_H_
