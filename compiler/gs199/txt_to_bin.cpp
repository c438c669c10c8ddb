#include "compiler/gs199/txt_to_bin.h"

#include "codelist/gs199/format.h"
#include "codelist/gs199/words.h"
#include "compiler/console/print.h"
#include "compiler/walk/compile_list.h"
#include "compiler/walk/game_walk.h"

namespace {

// One field a line, in the order of RomRules.
// clang-format off
const RomRules kRules = {
    gs199::kFirstToken,
    gs199::kMaxCount,
    gs199::kMaxCount,
    gs199::kMaxCount,
    /*end_line_needed=*/false,
    /*on_code_needs_lines=*/false,
    /*master_heading=*/Is_Master_Heading_199,
    /*max_master_lines=*/gs199::kMaxCount,
    Compress_String_199,
};
// clang-format on

// game: name, string end, code count, master count, the master code's
// lines, each after its padding; code: description, string end, line
// count, on/off byte, padding, then the code lines. Counts are kCountBase
// plus the count.
class Gs199Writer : public ListWriter {
 public:
  void Game(GameBytes& out, const char* name, size_t length) override {
    out.Write(name, length);
    out.Put(gs199::kStringEnd);
    counts_at_ = out.Offset();
    out.Put(gs199::kCountBase);
    out.Put(gs199::kCountBase);
  }
  void MasterLine(GameBytes& out, uint32_t address, uint16_t value) override {
    Pad(out);
    CodeLine(out, address, value);
  }
  void Code(GameBytes& out, const char* text, size_t length, bool off) override {
    out.Write(text, length);
    out.Put(gs199::kStringEnd);
    lines_at_ = out.Offset();
    out.Put(gs199::kCountBase);
    out.Put(off ? gs199::kOff : gs199::kOn);
    // Padded whether or not lines follow, as the conversion to text reads it.
    Pad(out);
  }
  void CodeLine(GameBytes& out, uint32_t address, uint16_t value) override {
    const char line[gs199::kCodeLineSize] = {static_cast<char>(address),
                                             static_cast<char>(address >> 8),
                                             static_cast<char>(address >> 16),
                                             static_cast<char>(address >> 24),
                                             static_cast<char>(value),
                                             static_cast<char>(value >> 8),
                                             0,
                                             0};
    out.Write(line, sizeof line);
  }
  void EndCode(GameBytes& out, uint64_t lines, bool) override {
    out.Set(lines_at_, static_cast<uint8_t>(gs199::kCountBase + lines));
  }
  void EndGame(GameBytes& out, uint64_t codes, uint64_t master_lines) override {
    out.Set(counts_at_, static_cast<uint8_t>(gs199::kCountBase + codes));
    out.Set(counts_at_ + 1, static_cast<uint8_t>(gs199::kCountBase + master_lines));
  }

 private:
  static void Pad(GameBytes& out) {
    for (int n = gs199::Padding(out.Position()); n > 0; --n) out.Put(gs199::kPadByte);
  }

  size_t counts_at_ = 0;
  size_t lines_at_ = 0;
};

// The first record of every list, and the end marker.
std::string NewGameRecord() {
  std::string record(gs199::kNewGameName);
  record += static_cast<char>(gs199::kStringEnd);
  record += static_cast<char>(gs199::kCountBase);
  record += static_cast<char>(gs199::kCountBase);
  return record;
}

// The list's layout, its records written by `writer`.
ListFormat Format(Gs199Writer& writer) {
  return ListFormat{kRules,
                    writer,
                    NewGameRecord(),
                    nullptr,
                    std::string(gs199::kEndMarkerSize, static_cast<char>(gs199::kEndMarkerByte)),
                    gs199::kMaxListSize,
                    /*show_length=*/true};
}

}  // namespace

CompiledList Compile_19_Text(LineReader& in, bool case_sensitive) {
  Gs199Writer writer;
  return CompileInMemory(in, case_sensitive, Format(writer));
}

int Conv_19_Txt_to_Bin(const RunSettings& run) {
  Gs199Writer writer;
  const ListFormat format = Format(writer);
  int status = CompileList(run, format);
  if (status != 0 || run.check_only) return status;
  Print(
      "\nPlease Refer To The Tallix.txt File For Info"
      "\nOn How To Upload This File To Your Shark");
  return 0;
}
