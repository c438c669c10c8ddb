// test_support/record_log.h - for the tests of the layouts: records written
// through a ListWriter as a compile hands them on, and the records a reader
// hands on, logged as one text to compare.
#ifndef TEST_SUPPORT_RECORD_LOG_H_
#define TEST_SUPPORT_RECORD_LOG_H_

#include <cstdio>
#include <string>
#include <vector>

#include "codelist/byte_input.h"
#include "codelist/list_reader.h"
#include "codelist/list_writer.h"

struct LoggedLine {
  uint32_t address;
  uint16_t value;
};
struct LoggedCode {
  std::string description;
  bool off;
  std::vector<LoggedLine> lines;
};
struct LoggedGame {
  std::string name;
  std::vector<LoggedLine> master;
  std::vector<LoggedCode> codes;
};

// Each record on a line of its own: "game NAME", "master", "code TEXT [off]",
// "line AAAAAAAA VVVV", "end".
class RecordLog : public ListVisitor {
 public:
  void Game(const uint8_t* name, size_t length) override {
    log += "game " + std::string(reinterpret_cast<const char*>(name), length) + "\n";
  }
  void MasterCode() override { log += "master\n"; }
  void Code(const uint8_t* text, size_t length, bool off) override {
    log += "code " + std::string(reinterpret_cast<const char*>(text), length) +
           (off ? " off\n" : "\n");
  }
  void CodeLine(uint32_t address, uint16_t value) override {
    char line[32];
    std::snprintf(line, sizeof line, "line %08X %04X\n", static_cast<unsigned>(address),
                  static_cast<unsigned>(value));
    log += line;
  }
  void EndGame() override { log += "end\n"; }

  // The log that a reader gives for `games`, its master codes included where
  // `master_codes`.
  static std::string Of(const std::vector<LoggedGame>& games, bool master_codes) {
    RecordLog expected;
    for (const LoggedGame& game : games) {
      expected.Game(reinterpret_cast<const uint8_t*>(game.name.data()), game.name.size());
      if (master_codes && !game.master.empty()) expected.MasterCode();
      for (const LoggedLine& l : game.master) expected.CodeLine(l.address, l.value);
      for (const LoggedCode& code : game.codes) {
        const auto* text = reinterpret_cast<const uint8_t*>(code.description.data());
        expected.Code(text, code.description.size(), code.off);
        for (const LoggedLine& l : code.lines) expected.CodeLine(l.address, l.value);
      }
      expected.EndGame();
    }
    return expected.log;
  }

  std::string log;
};

// The whole list of `games` as `writer` writes it, in the order the compile
// calls it.
inline std::string WriteList(ListWriter& writer, const std::vector<LoggedGame>& games) {
  std::string list = writer.Before();
  for (const LoggedGame& game : games) {
    GameBytes out;
    out.Begin(list.size(), /*keep=*/true);
    writer.Game(out, game.name.data(), game.name.size());
    for (const LoggedLine& l : game.master) writer.MasterLine(out, l.address, l.value);
    for (const LoggedCode& code : game.codes) {
      writer.Code(out, code.description.data(), code.description.size(), code.off);
      for (const LoggedLine& l : code.lines) writer.CodeLine(out, l.address, l.value);
      writer.EndCode(out, code.lines.size(), code.off);
    }
    writer.EndGame(out, game.codes.size(), game.master.size());
    list.append(out.Data(), out.Held());
  }
  writer.CountGames(games.size(), list);
  return list + writer.After();
}

// The records that `read` hands on from the bytes of `list`, logged; the
// damage it found in `damage`.
inline std::string ReadLogged(const std::string& list, ListReader read, ListDamage& damage) {
  ByteInput in;
  in.OpenBytes(reinterpret_cast<const uint8_t*>(list.data()), list.size());
  RecordLog log;
  damage = read(in, log);
  return log.log;
}

#endif  // TEST_SUPPORT_RECORD_LOG_H_
