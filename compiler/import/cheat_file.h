// compiler/import/cheat_file.h - the codes of an emulator's cheat file, in
// either of its two layouts, as the file gives them: description, code text
// and on/off state, before any check of the code.
#ifndef COMPILER_IMPORT_CHEAT_FILE_H_
#define COMPILER_IMPORT_CHEAT_FILE_H_

#include <functional>
#include <string>
#include <vector>

// The layouts, told apart by content.
enum CheatLayout {
  kNoLayout,   // neither: not a cheat file
  kKeyValue,   // "cheats = N", then cheatK_desc, cheatK_code, cheatK_enable
  kBracketed,  // "[Description]" or "[*Description]", Key = Value lines, code lines
};

struct CheatEntry {
  std::string description;  // as the file has it (ASCII), not yet cleaned
  std::string code;         // the code pieces, joined by "+" or line ends
  bool enabled = true;      // false when the file says the code is not enabled
  std::string number = {};  // K of its cheatK keys, without leading zeros; a
                            // section's place, counted from 0
  // A bracketed section's values to pick for the "?" digits of its code:
  // the text after each "Option =" ("Label:Value"), and the "OptionRange"
  // line as the file writes it (empty when there is none).
  std::vector<std::string> options = {};
  std::string option_range = {};
  // The keys of this entry whose value opened a quote that no line closes
  // (read to the end of their own line), as the file writes them.
  std::vector<std::string> unclosed = {};
};

// The bytes of a cheat file as the text that ReadCheatFile reads: without a
// UTF-8 byte order mark, folded to ASCII. Bytes in ASCII become the text
// itself: moved in, they are not copied.
std::string CheatText(std::string bytes);

// Reads the codes of `text` (ASCII; lines end in LF, CR LF or CR) into
// `entries`, in the order of the file. A key = value file is read in
// blocks: a "cheats" line after entries, or a key met again for a K of the
// current block, begins the next; within a block the entries follow the
// numbers K. A bracketed file gives its sections in order. A file with a
// "cheats" or "cheatK_..." key is a key = value file, else one with a line
// in brackets a bracketed file. Returns the layout found; entries is left
// empty for kNoLayout.
CheatLayout ReadCheatFile(const std::string& text, std::vector<CheatEntry>& entries);

// The same, each entry given to `take` as soon as it is whole (a key =
// value file's at the end of its block), so that a file of many need not be
// held as entries at once. `take` may move from the entry. No entry is
// given for kNoLayout.
CheatLayout ReadCheatFile(const std::string& text, const std::function<void(CheatEntry&)>& take);

#endif  // COMPILER_IMPORT_CHEAT_FILE_H_
