// bench/list_model.h - code lists built from a model, for the benchmarks:
// a fixed random sequence, and each game written out as text (the way the
// conversion to text writes it) and as the binary records of both ROM types,
// by this file's own encoders, so no input depends on the build under test.
#ifndef BENCH_LIST_MODEL_H_
#define BENCH_LIST_MODEL_H_

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// splitmix64: the same numbers on every machine and every library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number from 0 to n - 1 (n > 0).
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
  // A number from lo to hi, both included.
  int Range(int lo, int hi) {
    return lo + static_cast<int>(Below(static_cast<uint32_t>(hi - lo + 1)));
  }
  bool Chance(int percent) { return Below(100) < static_cast<uint32_t>(percent); }
  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(N)];
  }

 private:
  uint64_t state_;
};

struct CodeLine {
  uint32_t address;
  uint16_t value;
};

struct Code {
  std::string description;  // as stored: bytes from 0xF6/0xF9 on are word tokens
  bool off = false;
  std::vector<CodeLine> lines;
};

struct Game {
  std::string name;
  std::vector<CodeLine> master;  // ROM type 1 only
  std::vector<Code> codes;
};

inline std::string CodeLineText(const CodeLine& line) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X %04X", static_cast<unsigned>(line.address),
                static_cast<unsigned>(line.value));
  return text;
}

// The game as text, each line ended by `eol`: the game line, the master code
// heading and lines, each description (" .off" for an off code) and its code
// lines, ".end" and an empty line. Descriptions are written as stored.
inline void AppendGameText(std::string& out, const Game& game, const char* eol) {
  out += '"';
  out += game.name;
  out += '"';
  out += eol;
  if (!game.master.empty()) {
    out += "\"Master Code\"";
    out += eol;
    for (const CodeLine& line : game.master) {
      out += CodeLineText(line);
      out += eol;
    }
  }
  for (const Code& code : game.codes) {
    out += '"';
    out += code.description;
    out += code.off ? "\" .off" : "\"";
    out += eol;
    for (const CodeLine& line : code.lines) {
      out += CodeLineText(line);
      out += eol;
    }
  }
  out += ".end";
  out += eol;
  out += eol;
}

// ROM type 2: header, then per game its name, 0x00, code count, and per code
// its description, 0x00, line count byte (0x80 + lines when on) and big-endian
// code lines.
inline void AppendHeader200(std::string& out, uint32_t games) {
  for (int i = 3; i >= 0; --i) out += static_cast<char>(games >> (8 * i) & 0xFF);
}

inline void AppendGame200(std::string& out, const Game& game) {
  out += game.name;
  out += '\0';
  out += static_cast<char>(game.codes.size() & 0xFF);
  for (const Code& code : game.codes) {
    out += code.description;
    out += '\0';
    size_t count = code.lines.size() + (code.off ? 0 : 0x80);
    out += static_cast<char>(count & 0xFF);
    for (const CodeLine& line : code.lines) {
      for (int i = 3; i >= 0; --i) out += static_cast<char>(line.address >> (8 * i) & 0xFF);
      out += static_cast<char>(line.value >> 8);
      out += static_cast<char>(line.value & 0xFF);
    }
  }
}

// ROM type 1: the New Game record, then per game its name, 0x00, code count
// and master count (0x30 + n), the master lines, and per code its
// description, 0x00, line count (0x30 + n), on/off byte (0x31 on, 0x30 off),
// the padding and little-endian code lines of 8 bytes at positions divisible
// by 4; the file ends in 14 bytes 0xFF. Writes into `out`, whose first byte
// stands at file position `base`.
class Writer199 {
 public:
  static constexpr const char kNewGame[] = "--- New Game ---";
  static constexpr int kEndMarkerSize = 14;

  explicit Writer199(std::string& out, uint64_t base = 0) : out_(out), base_(base) {}

  void NewGameRecord() {
    out_ += kNewGame;
    out_ += '\0';
    out_ += "00";
  }
  void EndMarker() { out_.append(kEndMarkerSize, '\xFF'); }
  void GameRecord(const Game& game) {
    out_ += game.name;
    out_ += '\0';
    out_ += static_cast<char>(0x30 + game.codes.size());
    out_ += static_cast<char>(0x30 + game.master.size());
    for (const CodeLine& line : game.master) {
      Pad();
      Line(line);
    }
    for (const Code& code : game.codes) {
      out_ += code.description;
      out_ += '\0';
      out_ += static_cast<char>(0x30 + code.lines.size());
      out_ += code.off ? '\x30' : '\x31';
      Pad();
      for (const CodeLine& line : code.lines) Line(line);
    }
  }
  uint64_t Position() const { return base_ + out_.size(); }

 private:
  void Pad() {
    uint64_t x = Position();
    int n = static_cast<int>(x & 1);
    if ((x + n) % 4 == 2) n += 2;
    out_.append(static_cast<size_t>(n), '\0');
  }
  void Line(const CodeLine& line) {
    for (int i = 0; i < 4; ++i) out_ += static_cast<char>(line.address >> (8 * i) & 0xFF);
    out_ += static_cast<char>(line.value & 0xFF);
    out_ += static_cast<char>(line.value >> 8);
    out_ += '\0';
    out_ += '\0';
  }

  std::string& out_;
  uint64_t base_;
};

inline std::string Binary200(const std::vector<Game>& games) {
  std::string out;
  AppendHeader200(out, static_cast<uint32_t>(games.size()));
  for (const Game& game : games) AppendGame200(out, game);
  return out;
}

inline std::string Binary199(const std::vector<Game>& games) {
  std::string out;
  Writer199 writer(out);
  writer.NewGameRecord();
  for (const Game& game : games) writer.GameRecord(game);
  writer.EndMarker();
  return out;
}

inline std::string ListText(const std::vector<Game>& games, const char* eol) {
  std::string out;
  for (const Game& game : games) AppendGameText(out, game, eol);
  return out;
}

}  // namespace bench

#endif  // BENCH_LIST_MODEL_H_
