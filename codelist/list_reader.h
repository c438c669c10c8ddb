// codelist/list_reader.h - what the readers of a binary code list hand on,
// record by record as they read it, and what they found at its end.
#ifndef CODELIST_LIST_READER_H_
#define CODELIST_LIST_READER_H_

#include <cstddef>
#include <cstdint>

#include "codelist/byte_input.h"

// Receives a list's records in the order of the file. Each call comes once
// every byte it gives has been read, so that a list cut short hands on no
// part of a record. The bytes are valid only during the call.
class ListVisitor {
 public:
  virtual ~ListVisitor() = default;
  // A game record's name, as stored.
  virtual void Game(const uint8_t* name, size_t length) = 0;
  // ROM type 1: the game has a master code; its lines follow.
  virtual void MasterCode() {}
  virtual void MasterLine(uint32_t address, uint16_t value) { CodeLine(address, value); }
  // A code record's description, as stored (word tokens and all).
  virtual void Code(const uint8_t* description, size_t length, bool off) = 0;
  virtual void CodeLine(uint32_t address, uint16_t value) = 0;
  // `count` code lines of one code in a row, as CodeLine would get them one
  // by one.
  struct Line {
    uint32_t address;
    uint16_t value;
  };
  virtual void CodeLines(const Line* lines, size_t count) {
    for (size_t i = 0; i < count; ++i) CodeLine(lines[i].address, lines[i].value);
  }
  // After the game's last code.
  virtual void EndGame() = 0;
};

// A visitor that keeps nothing: a list is only read through.
class SkipVisitor : public ListVisitor {
 public:
  void Game(const uint8_t*, size_t) override {}
  void Code(const uint8_t*, size_t, bool) override {}
  void CodeLine(uint32_t, uint16_t) override {}
  void EndGame() override {}
};

// Where a reader stopped, when it did not reach the list's end: `what`
// names the damage, in the words of the messages ("File Ends Inside A Code
// Line"), at byte `offset` of the file. A read error of the input also
// stops it; the input's Failed() then tells so.
// `other_rom_type`, when not 0, is the ROM type whose list the file looks
// like (1: it begins with the New Game record that a ROM type 2 list
// lacks; 2: it begins with the two bytes 0x00 of a ROM type 2 list's game
// count, not with the record that begins every ROM type 1 list).
struct ListDamage {
  const char* what = nullptr;  // null: the list was read whole
  uint64_t offset = 0;
  int other_rom_type = 0;
};

// A ROM type's reader of a binary list (ReadList_200, ReadList_199).
using ListReader = ListDamage (*)(ByteInput& in, ListVisitor& visitor);

#endif  // CODELIST_LIST_READER_H_
