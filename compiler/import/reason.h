// compiler/import/reason.h - why an import cannot keep a code, or one option
// of a code whose value the user picks: a kind, which the import decides by,
// beside the words that its comments and its console give.
#ifndef COMPILER_IMPORT_REASON_H_
#define COMPILER_IMPORT_REASON_H_

#include <string>

enum class ReasonKind {
  kNone,                 // nothing is wrong
  kNotCodeLine,          // a piece is no part of a code line
  kNotEncryptedLine,     // a "$" piece is no encrypted line of the other device
  kTypeNotRun,           // a line is of a type the cartridge does not run
  kTypeNotOnFirmware,    // a line is of a type that the ROM type's firmware does not run
  kEncryptedTypeNotRun,  // an encrypted line decrypts to such a type
  kValueFromRange,       // the value is picked from a range, not from options
  kOptionWithoutValue,   // an option gives no value
  kOptionTooWide,        // an option's value has more digits than its place
};

struct Reason {
  ReasonKind kind = ReasonKind::kNone;
  std::string words;  // "Type 81 Not Run By The Cartridge (81012345 0001)"; empty for kNone

  // True when nothing is wrong.
  bool empty() const { return kind == ReasonKind::kNone; }
};

// True when code lines that fail for `kind` once a picked value fills them
// may pass with another value: a line's type is its first two digits, which
// the value may be written in. Every other fault is the same whatever the
// value.
inline bool MayPassWithOtherValue(ReasonKind kind) {
  return kind == ReasonKind::kTypeNotRun || kind == ReasonKind::kTypeNotOnFirmware ||
         kind == ReasonKind::kEncryptedTypeNotRun;
}

#endif  // COMPILER_IMPORT_REASON_H_
