/*
 * Turns a text code list into a binary one by handing a shared compiler the limits a list must
 * keep and a writer that lays out the bytes. The writer puts out names, descriptions and code
 * lines as they come, with a zero byte wherever a count belongs. A count is known only at the end
 * of its code or game, so the writer remembers that byte's offset and fills it in then. The same
 * format serves compiling in memory and to a file.
 */
#include "compiler/gs200/txt_to_bin.h"

#include "codelist/gs200/format.h"
#include "codelist/gs200/words.h"
#include "compiler/console/print.h"
#include "compiler/walk/compile_list.h"
#include "compiler/walk/game_walk.h"

namespace {

// One field a line, in the order of RomRules.
// clang-format off
const RomRules kRules = {
    gs200::kFirstToken,
    gs200::kMaxCodes,
    gs200::kMaxOnLines,
    gs200::kMaxOffLines,
    /*end_line_needed=*/true,
    /*on_code_needs_lines=*/true,
    /*master_heading=*/nullptr,
    /*max_master_lines=*/0,
    Compress_String_200,
};
// clang-format on

// game: name, string end, code count; code: description, string end, line
// count; then the code lines.
class Gs200Writer : public ListWriter {
 public:
  void Game(GameBytes& out, const char* name, size_t length) override {
    out.Write(name, length);
    out.Put(gs200::kStringEnd);
    codes_at_ = out.Offset();
    out.Put(0);
  }
  // Nothing to write: the rules above allow no master lines.
  void MasterLine(GameBytes&, uint32_t, uint16_t) override {}
  void Code(GameBytes& out, const char* text, size_t length, bool) override {
    out.Write(text, length);
    out.Put(gs200::kStringEnd);
    lines_at_ = out.Offset();
    out.Put(0);
  }
  void CodeLine(GameBytes& out, uint32_t address, uint16_t value) override {
    const char line[gs200::kCodeLineSize] = {
        static_cast<char>(address >> 24), static_cast<char>(address >> 16),
        static_cast<char>(address >> 8),  static_cast<char>(address),
        static_cast<char>(value >> 8),    static_cast<char>(value)};
    out.Write(line, sizeof line);
  }
  void EndCode(GameBytes& out, uint64_t lines, bool off) override {
    // The count shares its byte with the on flag: one line gives 0x81 when on, two lines give 0x02
    // when off.
    out.Set(lines_at_, static_cast<uint8_t>(off ? lines : lines + gs200::kOnBit));
  }
  void EndGame(GameBytes& out, uint64_t codes, uint64_t) override {
    out.Set(codes_at_, static_cast<uint8_t>(codes));
  }

 private:
  size_t codes_at_ = 0;
  size_t lines_at_ = 0;
};

// The header: the number of games, big-endian.
void CountGames(uint64_t games, std::string& header) {
  for (int i = 0; i < gs200::kHeaderSize; ++i) {
    // Highest byte first: with four bytes, two games are shifted by 24, 16, 8 and 0 to give 00 00
    // 00 02.
    header[i] = static_cast<char>(games >> (8 * (gs200::kHeaderSize - 1 - i)) & 0xFF);
  }
}

// The list's layout, its records written by `writer`.
ListFormat Format(Gs200Writer& writer) {
  return ListFormat{kRules,
                    writer,
                    std::string(gs200::kHeaderSize, '\0'),
                    CountGames,
                    "",
                    gs200::kMaxListSize,
                    /*show_length=*/false};
}

}  // namespace

CompiledList Compile_20_Text(LineReader& in, bool case_sensitive) {
  Gs200Writer writer;
  return CompileInMemory(in, case_sensitive, Format(writer));
}

int Conv_20_Txt_to_Bin(const RunSettings& run) {
  Gs200Writer writer;
  const ListFormat format = Format(writer);
  int status = CompileList(run, format);
  // A check or a failed compile writes no new file, so there is nothing to upload.
  if (status != 0 || run.check_only) return status;
  Print("\nType In This Line To Upload This File To The Shark:\n\nveltrup ", run.destination,
        " 80070000 2 (IO PORT)");
  return 0;
}
