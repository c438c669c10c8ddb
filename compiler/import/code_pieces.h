// compiler/import/code_pieces.h - the code lines of a cheat file's code:
// pieces joined by "+" or on lines of their own, each a whole code line, an
// address and a value apart, an address in two halves and a value, or an
// encrypted line of another device.
#ifndef COMPILER_IMPORT_CODE_PIECES_H_
#define COMPILER_IMPORT_CODE_PIECES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "codelist/code_types.h"
#include "compiler/import/reason.h"

// What the pieces of one code gave.
struct CodeLines {
  std::vector<std::string> lines;  // in the written form "80012345 FFFF", upper case
  Reason why;                      // empty when every piece was read; else why the
                                   // code cannot be kept, naming the piece at fault
  // The emulator's 8 + 8 digit types of lines rewritten without their
  // restore when the code is turned off (CodeType::restores), in the order
  // first met.
  std::vector<uint8_t> restores_lost = {};
};

// The code lines of `code`. Pieces are parted by "+" or line ends; the
// blanks around a piece and empty pieces are passed over. A code line is
// one piece of 8 hexadecimal digits and 4 (together, or parted by blanks or
// a ":"), a piece of 8 and a piece of 4, two pieces of 4 and a piece of 4
// (the address in halves: "8007+6E3C+1A5E"), "$" and 12 digits encrypted
// by one of the other device's schemes (its types 80 and 30 kept, 70 written
// as D0), or one piece of 8 digits and 8 of an emulator's type that the
// cartridge's lines do (CodeType::long_form: "90012344 12345678" as
// "80012344 5678" and "80012346 1234"; a line that becomes two only where
// the line before it governs no next line). Every line must be of a type the
// cartridge runs. On the first
// piece or line that is none of these, lines is empty and why says what it
// is. An empty code gives no lines and no why.
CodeLines ReadCodeLines(const std::string& code);

// The same for `code`, a copy of `written` (the code as the file writes it)
// with its "?" runs filled (FillValue): every piece stands where it stands
// in `written`, and a reason names it as `written` has it.
CodeLines ReadCodeLines(const std::string& code, const std::string& written);

// Why a list of ROM type `number`, whose firmware runs the code types that
// `runs` says, cannot keep a code of `lines` (as ReadCodeLines writes
// them): its first line of a type that the firmware runs neither for sure
// nor perhaps, "Type 10 Not Run By ROM Type 1 (10012345 0001)". No reason
// when there is none.
Reason FirmwareReason(const std::vector<std::string>& lines, FirmwareRuns (*runs)(uint8_t),
                      int number);

// A piece as a reason shows it: whole up to 40 characters, a longer one
// by its first 37 and "...".
std::string ShownPiece(const std::string& piece);

#endif  // COMPILER_IMPORT_CODE_PIECES_H_
