// codelist/list_writer.h - what a compile hands the writer of a ROM type's
// records, in the order of the text list, and the bytes around its games.
#ifndef CODELIST_LIST_WRITER_H_
#define CODELIST_LIST_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "codelist/game_bytes.h"

// The record layout of a ROM type. The compile calls it in the order of the
// text; counts come at the end of what they count.
class ListWriter {
 public:
  virtual ~ListWriter() = default;
  // The bytes ahead of the first game, and those after the last.
  virtual std::string Before() const = 0;
  virtual std::string After() const = 0;
  // Writes the number of games into the Before() bytes at the start of
  // `list`, where the layout keeps one.
  virtual void CountGames(uint64_t games, std::string& list) const = 0;
  // True when a record takes the same bytes wherever it stands in a list
  // (nothing is padded by its place): a code then takes in any list the
  // bytes that its records take in one.
  virtual bool SameBytesAnywhere() const { return false; }

  virtual void Game(GameBytes& out, const char* name, size_t length) = 0;
  virtual void MasterLine(GameBytes& out, uint32_t address, uint16_t value) = 0;
  virtual void Code(GameBytes& out, const char* text, size_t length, bool off) = 0;
  virtual void CodeLine(GameBytes& out, uint32_t address, uint16_t value) = 0;
  virtual void EndCode(GameBytes& out, uint64_t lines, bool off) = 0;
  virtual void EndGame(GameBytes& out, uint64_t codes, uint64_t master_lines) = 0;
};

#endif  // CODELIST_LIST_WRITER_H_
