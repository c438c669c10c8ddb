#include "compiler/export/export_games.h"

#include <cstring>
#include <utility>

#include "compiler/export/utf8_text.h"

namespace {

const char kMasterCode[] = "Master Code";

// Gathers each game and its codes as the reader hands them on, and hands
// each game on once it is read.
class GameCollector : public ListVisitor {
 public:
  GameCollector(const Spelling& words, const std::function<void(ExportGame&)>& take)
      : words_(words), take_(take) {}

  void Game(const uint8_t* name, size_t length) override {
    // A code still open goes to the game that follows.
    Hand();
    in_game_ = true;
    game_.name = ToUtf8(std::string(reinterpret_cast<const char*>(name), length), '_');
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
  void EndGame() override {
    Finish();
    Hand();
  }
  // Hands on the game read so far, if any.
  void Hand() {
    if (!in_game_) return;
    in_game_ = false;
    take_(game_);
    game_.name.clear();
    game_.codes.clear();  // its room kept for the next game
  }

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
    if (!open_ || !in_game_) return;
    open_ = false;
    game_.codes.push_back(std::move(code_));
  }

  const Spelling& words_;
  const std::function<void(ExportGame&)>& take_;
  ExportGame game_;       // the game being read
  bool in_game_ = false;  // whether game_ is one not yet handed on
  ListCode code_;         // the code being read
  std::string spelled_;   // a description with its word tokens spelled
  bool open_ = false;     // whether code_ is one not yet put in its game
};

}  // namespace

ListDamage ReadExportGamesEach(ByteInput& in, ListReader read, const Spelling& words,
                               const std::function<void(ExportGame&)>& take) {
  GameCollector collector(words, take);
  const ListDamage damage = read(in, collector);
  collector.Hand();
  return damage;
}

ListDamage ReadExportGames(ByteInput& in, ListReader read, const Spelling& words,
                           std::vector<ExportGame>& games) {
  return ReadExportGamesEach(in, read, words,
                             [&games](ExportGame& game) { games.push_back(std::move(game)); });
}
