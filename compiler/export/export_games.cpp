#include "compiler/export/export_games.h"

#include <cstring>
#include <utility>

#include "compiler/export/utf8_text.h"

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
    // Each byte's slot copied whole, the text then cut to the bytes kept.
    const size_t slot = sizeof words_.text[0];
    spelled_.resize(length * slot);
    size_t used = 0;
    for (size_t i = 0; i < length; ++i) {
      std::memcpy(&spelled_[used], words_.text[description[i]], slot);
      used += words_.length[description[i]];
    }
    spelled_.resize(used);
    Start(ToUtf8(spelled_, ' '), !off);
  }
  void CodeLine(uint32_t address, uint16_t value) override {
    code_.lines.push_back({address, value});
  }
  void EndGame() override { Finish(); }

 private:
  void Start(std::string description, bool enabled) {
    Finish();
    open_ = true;
    code_ = ListCode{std::move(description), {}, enabled};
    code_.lines.reserve(kLinesAtFirst);
  }
  static constexpr size_t kLinesAtFirst = 4;  // most codes have fewer lines
  // Puts the code read so far in its game.
  void Finish() {
    if (!open_ || games_.empty()) return;
    open_ = false;
    games_.back().codes.push_back(std::move(code_));
  }

  const Spelling& words_;
  std::vector<ExportGame>& games_;
  ListCode code_;        // the code being read
  std::string spelled_;  // a description with its word tokens spelled
  bool open_ = false;    // whether code_ is one not yet put in its game
};

}  // namespace

ListDamage ReadExportGames(ByteInput& in, ListReader read, const Spelling& words,
                           std::vector<ExportGame>& games) {
  GameCollector collector(words, games);
  return read(in, collector);
}
