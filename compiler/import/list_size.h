// compiler/import/list_size.h - the bytes that a text code list written by
// the import takes compiled for ROM type 1, counted record by record: the
// size search of an import measures many lists, and counting them is much
// cheaper than compiling each one.
#ifndef COMPILER_IMPORT_LIST_SIZE_H_
#define COMPILER_IMPORT_LIST_SIZE_H_

#include <cstddef>
#include <cstdint>

#include "codelist/gs199/format.h"

// Counts a list as the ROM type 1 compile writes it with descriptions as
// typed (which makes no word tokens), told its lines in the order of the
// text: the New Game record first; each game its name, string end and two
// count bytes; each master code line padded to a place divisible by 4; each
// code its description, string end, line count and on/off byte, padding,
// then its lines; the end marker last. The master code heading makes no
// record. Holds for lists as the import writes them: names and
// descriptions without quotes, every line one that the compile takes.
class ListSize199 {
 public:
  // A game line whose name has `name_length` characters.
  void Game(size_t name_length) { at_ += name_length + kAfterText; }
  // A line of the current game's master code.
  void MasterLine() { at_ += gs199::Padding(at_) + gs199::kCodeLineSize; }
  // A code whose description has `description_length` characters, with
  // `lines` code lines.
  void Code(size_t description_length, size_t lines) {
    at_ += description_length + kAfterText;
    at_ += gs199::Padding(at_) + gs199::kCodeLineSize * static_cast<uint64_t>(lines);
  }
  // The bytes of the list counted so far, the end marker included.
  uint64_t Total() const { return at_ + gs199::kEndMarkerSize; }

 private:
  static constexpr uint64_t kAfterText = 3;  // string end, then two count bytes
  uint64_t at_ = gs199::kNewGameSize;
};

#endif  // COMPILER_IMPORT_LIST_SIZE_H_
