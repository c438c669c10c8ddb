// compiler/import/code_pieces.h - the code lines of a cheat file's code:
// pieces joined by "+", each an address and a value together or an address
// piece followed by a value piece.
#ifndef COMPILER_IMPORT_CODE_PIECES_H_
#define COMPILER_IMPORT_CODE_PIECES_H_

#include <string>
#include <vector>

// The code lines of `code` in the written form, 8 digits, a blank and 4
// digits, in upper case: a piece is either 8 hexadecimal digits followed by
// a piece of 4, or 8 and 4 digits in one piece, together or parted by
// blanks or a ":". Empty pieces and the blanks around a piece are passed
// over. Returns true when every piece is such a part of a code line; else
// false, with the first piece that is none in bad_piece (trimmed) and
// lines left empty. An empty code gives true and no lines.
bool ReadCodeLines(const std::string& code, std::vector<std::string>& lines,
                   std::string& bad_piece);

#endif  // COMPILER_IMPORT_CODE_PIECES_H_
