// codelist/gs200/writer.h - writes the records of a GS 2.00 binary code
// list (format.h) as a compile hands them on.
#ifndef CODELIST_GS200_WRITER_H_
#define CODELIST_GS200_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "codelist/list_writer.h"

// game: name, string end, code count; code: description, string end, line
// count; then the code lines. The list begins with the header's game count.
class Gs200Writer : public ListWriter {
 public:
  std::string Before() const override;
  std::string After() const override { return std::string(); }
  void CountGames(uint64_t games, std::string& list) const override;
  bool SameBytesAnywhere() const override { return true; }

  void Game(GameBytes& out, const char* name, size_t length) override;
  void MasterLine(GameBytes&, uint32_t, uint16_t) override {}
  void Code(GameBytes& out, const char* text, size_t length, bool off) override;
  void CodeLine(GameBytes& out, uint32_t address, uint16_t value) override;
  void EndCode(GameBytes& out, uint64_t lines, bool off) override;
  void EndGame(GameBytes& out, uint64_t codes, uint64_t master_lines) override;

 private:
  size_t codes_at_ = 0;
  size_t lines_at_ = 0;
};

#endif  // CODELIST_GS200_WRITER_H_
