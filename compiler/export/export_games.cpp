/*
 * Turns the callbacks of a list reader into ExportGame entries. ReadExportGames runs the given
 * reader with a GameCollector as its visitor; each game starts an entry, and a code waits in one
 * slot until the next code or the end of the game files it under codes or left_out.
 */
#include "compiler/export/export_games.h"

#include "compiler/export/utf8_text.h"
#include "compiler/line/hex_pair.h"

namespace {

const char kMasterCode[] = "Master Code";

// Gathers each game and its codes as the reader hands them on.
class GameCollector : public ListVisitor {
 public:
  GameCollector(const Spelling& words, std::vector<ExportGame>& games)
      : words_(words), games_(games) {}

  void Game(const uint8_t* name, size_t length) override {
    games_.push_back(ExportGame{});
    games_.back().name = ToUtf8(std::string(reinterpret_cast<const char*>(name), length), '_');
  }
  void MasterCode() override { Start(kMasterCode, true); }
  void MasterLine(uint32_t address, uint16_t value) override { CodeLine(address, value); }
  void Code(const uint8_t* description, size_t length, bool off) override {
    std::string spelled;
    for (size_t i = 0; i < length; ++i) {
      // A token byte yields a whole word, so the spelled text can be longer than the stored one.
      spelled.append(words_.text[description[i]], words_.length[description[i]]);
    }
    Start(ToUtf8(spelled, ' '), !off);
  }
  void CodeLine(uint32_t address, uint16_t value) override {
    // Eight digits, "+" and four digits, as in 80012345+03E7, without a closing zero.
    char line[13];
    PutCodeLineDigits(line, address, value, '+');
    if (!code_.code.empty()) code_.code += '+';
    code_.code.append(line, sizeof line);
  }
  void EndGame() override { Finish(); }

 private:
  void Start(const std::string& description, bool enabled) {
    // The slot holds one code, so the previous one must be filed before it is overwritten.
    Finish();
    open_ = true;
    code_ = ExportCode{description, "", enabled};
  }
  // Puts the code read so far in its game.
  void Finish() {
    // Without this check a game that has no codes would get an empty entry in left_out.
    if (!open_ || games_.empty()) return;
    open_ = false;
    ExportGame& game = games_.back();
    if (code_.code.empty()) {
      game.left_out.push_back(code_.description);
    } else {
      game.codes.push_back(code_);
    }
  }

  const Spelling& words_;
  std::vector<ExportGame>& games_;
  ExportCode code_;    // the code being read
  bool open_ = false;  // whether code_ is one not yet put in its game
};

}  // namespace

ListDamage ReadExportGames(ByteInput& in, ListReader read, const Spelling& words,
                           std::vector<ExportGame>& games) {
  GameCollector collector(words, games);
  return read(in, collector);
}
