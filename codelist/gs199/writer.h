// codelist/gs199/writer.h - writes the records of a GS 1.99 binary code
// list (format.h) as a compile hands them on.
#ifndef CODELIST_GS199_WRITER_H_
#define CODELIST_GS199_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "codelist/list_writer.h"

// game: name, string end, code count, master count, the master code's
// lines, each after its padding; code: description, string end, line
// count, on/off byte, padding, then the code lines. The list begins with the
// New Game record and ends with the end marker.
class Gs199Writer : public ListWriter {
 public:
  std::string Before() const override;
  std::string After() const override;
  void CountGames(uint64_t, std::string&) const override {}

  void Game(GameBytes& out, const char* name, size_t length) override;
  void MasterLine(GameBytes& out, uint32_t address, uint16_t value) override;
  void Code(GameBytes& out, const char* text, size_t length, bool off) override;
  void CodeLine(GameBytes& out, uint32_t address, uint16_t value) override;
  void EndCode(GameBytes& out, uint64_t lines, bool off) override;
  void EndGame(GameBytes& out, uint64_t codes, uint64_t master_lines) override;

 private:
  size_t counts_at_ = 0;
  size_t lines_at_ = 0;
};

#endif  // CODELIST_GS199_WRITER_H_
