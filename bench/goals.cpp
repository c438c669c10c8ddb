// bench/goals.cpp - measures tallix2 against the goals of its speed-up, each
// next to a yardstick run in the same way:
//   build/bench_goals [tallix2] [pairs] [parts]
// tallix2 defaults to the one next to bench_goals; pairs (default 5) is the
// number of paired runs of the large cases, the small ones run 20 times more;
// parts (default "abcdefg") names the parts below that run.
// Every program is started directly with fork/exec, standard input from
// /dev/null, standard output to a file; the time is the wall time of the
// child, the memory its peak resident size (getrusage of the child). A pair
// runs both programs one after the other, the order turning each pair; the
// ratio is the median of the pairs' ratios.
//   (a) compile of the list that just fits each cartridge (its format's
//       limit, for ROM type 1 two bytes under it) vs an empty C++ program
//       linked the same way (static): goal at most 1.6
//   (b) compile of a 20 MB list of each shape (many games, many codes, many
//       code lines), both ROM types, vs xxd -r -p on 20 MB of hex text: goal
//       at most 0.3
//   (c) conversion to text of a 20 MB binary, both ROM types, vs cat writing
//       the same text: goal at most 1.25
//   (d) peak memory of compiles and conversions to text at 50 MB over that at
//       1 MB: goal at most 1.25
//   (e) import of cheat files shaped like the collections' (400 codes, each
//       layout and form) vs the empty program: goal at most 2
//   (f) import of a description without a blank, 4 MB long, vs one of 1 MB:
//       the time grows with the length, goal at most 5
//   (g) peak memory of an import of 24 MB of small sections, less that of an
//       import of one section, over the file's size: goal at most 8
// Prints each figure with "met" or "MISSED" and exits 1 when any is missed.
// Needs xxd and g++ on the path. Not a test: the numbers depend on the
// machine; run it on a quiet one.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/list_model.h"
#include "codelist/gs199/format.h"
#include "codelist/gs200/format.h"

namespace {

using bench::Code;
using bench::CodeLine;
using bench::Game;
using bench::Rng;

constexpr uint64_t kMB = 1 << 20;

struct Run {
  double seconds = 0;
  long max_rss_kb = 0;
  int status = -1;
};

// Runs `args` in the scratch folder, this program's working folder,
// standard output to `out` (a name in the folder).
Run Spawn(const std::vector<std::string>& args, const std::string& out) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open("/dev/null", O_WRONLY);
    if (in < 0 || o < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(o, 1);
    dup2(err, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (pid < 0) {
    std::perror("fork");
    std::exit(2);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  run.seconds = std::chrono::duration<double>(end - start).count();
  run.max_rss_kb = usage.ru_maxrss;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

// Writes the bytes that `make` returns to the file, in a child process,
// and returns the file's size in MB. A child's peak memory counts what its
// parent held when it forked, and the heap of a generator does not shrink
// back: the generators must never run in this process.
double WriteFile(const std::string& name, const std::function<std::string()>& make) {
  pid_t pid = fork();
  if (pid == 0) {
    const std::string bytes = make();
    std::ofstream out(name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    _exit(out.fail() ? 1 : 0);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "bench_goals: cannot write %s\n", name.c_str());
    std::exit(2);
  }
  struct stat st {};
  stat(name.c_str(), &st);
  return static_cast<double>(st.st_size) / kMB;
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

uint64_t FileSize(const std::string& name) {
  struct stat st {};
  return stat(name.c_str(), &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

std::string FindProgram(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::stringstream split(dirs);
  std::string dir;
  while (std::getline(split, dir, ':')) {
    std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ---------------------------------------------------------------- lists

const char* const kNames[] = {"Starlane Drifters", "Mossback Rally",  "Cobalt Warden",
                              "Tin Harbor",        "Quillon's Quest", "Vexa 3",
                              "Orbit Loop",        "Pale Engine"};
// As users type them: word-token words in every letter case.
const char* const kDescriptions[] = {
    "Infinite Health", "INFINITE LIVES",       "unlimited energy",
    "Have Key",        "Always Have Items",    "Player 1 Max Money",
    "Moon Jump",       "walk thru walls",      "Max Missiles",
    "Level Select",    "Infinite Team Health", "Activate All Keys"};

// The shapes of list that are timed: many games of one code, games of many
// codes, codes of many code lines.
enum class Shape { kGames, kCodes, kCodeLines };

const char* ShapeName(Shape s) {
  switch (s) {
    case Shape::kGames: return "many games";
    case Shape::kCodes: return "many codes";
    case Shape::kCodeLines: return "many code lines";
  }
  return "";
}

// A valid list of at least `bytes` bytes of the shape, CR LF line ends,
// with comment and empty lines as users leave them.
std::string ListOfShape(Shape shape, int rom_type, uint64_t bytes, uint64_t seed) {
  Rng rng(seed);
  std::string out;
  out.reserve(bytes + 100000);
  char line[32];
  for (int g = 0; out.size() < bytes; ++g) {
    out += '"';
    out += rng.Pick(kNames);
    out += ' ';
    out += std::to_string(g);
    out += "\"\r\n";
    if (rom_type == 1 && g % 4 == 0) out += "\"Master Code\"\r\n80012345 0001\r\n";
    int codes = shape == Shape::kGames   ? rng.Range(1, 2)
                : shape == Shape::kCodes ? rng.Range(100, 200)
                                         : 3;
    for (int c = 0; c < codes; ++c) {
      if (c % 16 == 15) out += "# from the club's list\r\n";
      out += '"';
      out += rng.Pick(kDescriptions);
      const bool off = rng.Chance(25);
      out += off ? "\" .off\r\n" : "\"\r\n";
      int lines = shape == Shape::kCodeLines ? rng.Range(60, 120) : rng.Range(1, 2);
      for (; lines > 0; --lines) {
        std::snprintf(line, sizeof line, "%08X %04X\r\n",
                      static_cast<unsigned>(rng.Next() & 0xFFFFFFFF),
                      static_cast<unsigned>(rng.Next() & 0xFFFF));
        out += line;
      }
    }
    out += ".end\r\n\r\n";
  }
  return out;
}

// Hex text as xxd -p writes it (60 digits a line), `bytes` bytes long.
std::string HexText(uint64_t bytes) {
  Rng rng(7);
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes);
  while (out.size() + 61 <= bytes) {
    for (int i = 0; i < 60; ++i) out += kDigits[rng.Below(16)];
    out += '\n';
  }
  while (out.size() + 1 < bytes) out += kDigits[rng.Below(16)];
  if (out.size() < bytes) out += '\n';
  return out;
}

// Games whose binary (either ROM type) is at least `bytes` long.
std::vector<Game> BinaryGames(int rom_type, uint64_t bytes) {
  Rng rng(11);
  std::vector<Game> games;
  uint64_t size = 0;
  while (size < bytes) {
    Game g;
    g.name = std::string(rng.Pick(kNames)) + " " + std::to_string(games.size());
    if (rom_type == 1 && rng.Chance(25)) g.master.push_back(CodeLine{0x80012345, 0x0001});
    for (int c = rng.Range(5, 30); c > 0; --c) {
      Code code;
      // as a compile stores them: no word that it would have made a token,
      // now and then a token of a word that ends a description
      const char* const kPlain[] = {"Moon Jump", "Walk Thru Walls", "Level Select", "Max Money",
                                    "Speed Up",  "Big Head Mode",   "All Weapons",  "Slow Enemies"};
      const char kLastWords200[] = {'\xF6', '\xF8', '\xF9', '\xFA'};  // Key Lives Energy Health
      const char kLastWords199[] = {'\xF9', '\xFD', '\xFE'};          // Missiles Team Health
      code.description = rng.Pick(kPlain);
      if (rng.Chance(50)) {
        code.description += ' ';
        code.description += rom_type == 2 ? rng.Pick(kLastWords200) : rng.Pick(kLastWords199);
      }
      code.off = rng.Chance(25);
      for (int i = rng.Range(1, 4); i > 0; --i) {
        code.lines.push_back(
            CodeLine{static_cast<uint32_t>(rng.Next()), static_cast<uint16_t>(rng.Next())});
      }
      // the record's size: ROM type 1 adds an on/off byte, padding and
      // longer code lines
      size += code.description.size() +
              (rom_type == 2 ? 2 + 6 * code.lines.size() : 5 + 8 * code.lines.size());
      g.codes.push_back(code);
    }
    size += g.name.size() + 3;
    games.push_back(g);
  }
  return games;
}

std::string Binary(int rom_type, uint64_t bytes) {
  std::vector<Game> games = BinaryGames(rom_type, bytes);
  return rom_type == 2 ? bench::Binary200(games) : bench::Binary199(games);
}

std::string BinaryOf(int rom_type, const std::vector<Game>& games) {
  return rom_type == 2 ? bench::Binary200(games) : bench::Binary199(games);
}

// A list whose compiled size is `size` bytes exactly: games of six codes of
// three lines while they fit, then small games of one off code, then the
// last name made longer byte by byte. ROM type 1 puts a master code in
// every fourth game.
std::string ListThatFits(int rom_type, uint64_t size) {
  Rng rng(5);
  std::vector<Game> games;
  for (int g = 0;; ++g) {
    Game game;
    game.name = "Fits " + std::to_string(g);
    if (rom_type == 1 && g % 4 == 0) game.master.push_back(CodeLine{0x80012345, 0x0001});
    for (int c = 0; c < 6; ++c) {
      Code code{"Code " + std::to_string(c), c == 5, {}};
      for (int i = 0; i < 3; ++i)
        code.lines.push_back(CodeLine{static_cast<uint32_t>(rng.Next()), 1});
      game.codes.push_back(code);
    }
    games.push_back(game);
    if (BinaryOf(rom_type, games).size() <= size) continue;
    games.pop_back();
    for (;;) {
      games.push_back(Game{"F", {}, {Code{"f", true, {}}}});
      if (BinaryOf(rom_type, games).size() <= size) continue;
      games.pop_back();
      break;
    }
    // ROM type 1 pads code lines to four bytes: a longer name can cost
    // more than its own byte, so the name grows only while it fits.
    while (BinaryOf(rom_type, games).size() < size && games.back().name.size() < 30) {
      games.back().name += 'x';
      if (BinaryOf(rom_type, games).size() > size) {
        games.back().name.pop_back();
        break;
      }
    }
    return bench::ListText(games, "\r\n");
  }
}

// ---------------------------------------------------------------- runs

// A tallix2 run: `from` to `to` with ROM type `type`. The destination is
// removed first, so no run meets the overwrite prompt.
std::vector<std::string> Tallix2(const std::string& tallix2, const std::string& from,
                                 const std::string& to, int type) {
  return {tallix2, from, to, std::to_string(type)};
}

// Whether a run's standard output holds `expect`, or one of its texts
// separated by "|".
bool Printed(const char* expect, const char* file = "a.out") {
  const std::string out = ReadFile(file);
  std::stringstream split(expect);
  std::string text;
  while (std::getline(split, text, '|')) {
    if (out.find(text) != std::string::npos) return true;
  }
  return false;
}

struct Pairs {
  std::vector<double> a, b, ratio;
  long a_rss = 0, b_rss = 0;
};

// `n` paired runs of a and b, removing `a_out`/`b_out` before each.
Pairs RunPairs(int n, const std::vector<std::string>& a, const std::string& a_file,
               const std::vector<std::string>& b, const std::string& b_file, const char* a_check,
               const char* b_check = nullptr) {
  Pairs p;
  for (int i = 0; i < n; ++i) {
    Run ra, rb;
    for (int k = 0; k < 2; ++k) {
      bool first_a = (i + k) % 2 == 0;
      if (first_a) {
        std::remove(a_file.c_str());
        ra = Spawn(a, "a.out");
      } else {
        std::remove(b_file.c_str());
        rb = Spawn(b, "b.out");
      }
    }
    if (i == 0 && a_check != nullptr && !Printed(a_check)) {
      std::fprintf(stderr, "bench_goals: %s did not print \"%s\"; it printed:\n%s\n", a[0].c_str(),
                   a_check, ReadFile("a.out").c_str());
      std::exit(2);
    }
    if (i == 0 && b_check != nullptr && !Printed(b_check, "b.out")) {
      std::fprintf(stderr, "bench_goals: %s did not print \"%s\"; it printed:\n%s\n", b[0].c_str(),
                   b_check, ReadFile("b.out").c_str());
      std::exit(2);
    }
    if (b_check == nullptr && rb.status != 0) {
      std::fprintf(stderr, "bench_goals: %s ended with %d\n", b[0].c_str(), rb.status);
      std::exit(2);
    }
    p.a.push_back(ra.seconds);
    p.b.push_back(rb.seconds);
    p.ratio.push_back(ra.seconds / rb.seconds);
    p.a_rss = std::max(p.a_rss, ra.max_rss_kb);
    p.b_rss = std::max(p.b_rss, rb.max_rss_kb);
  }
  return p;
}

// What the parts share: the tallix2 they measure (a full path), and whether
// one of them missed its goal, which the exit status tells.
struct Measure {
  std::string tallix2;
  bool missed = false;
  void Goal(double value, double goal) {
    if (value > goal) missed = true;
  }
};

void PrintRatio(Measure& m, const char* what, const Pairs& p, const char* b_name, double goal) {
  double r = Median(p.ratio);
  m.Goal(r, goal);
  std::printf("  %-44s %9.3f ms  %-10s %9.3f ms  ratio %6.2f  goal <= %.2f  %s\n", what,
              Median(p.a) * 1e3, b_name, Median(p.b) * 1e3, r, goal, r <= goal ? "met" : "MISSED");
}

// Median seconds of `n` tallix2 runs, and the largest peak memory.
Run Repeat(int n, const std::vector<std::string>& args, const std::string& out_file,
           const char* check) {
  std::vector<double> t;
  Run worst;
  for (int i = 0; i < n; ++i) {
    std::remove(out_file.c_str());
    Run r = Spawn(args, "a.out");
    if (i == 0 && !Printed(check)) {
      std::fprintf(stderr, "bench_goals: tallix2 did not print \"%s\"; it printed:\n%s\n", check,
                   ReadFile("a.out").c_str());
      std::exit(2);
    }
    t.push_back(r.seconds);
    worst.max_rss_kb = std::max(worst.max_rss_kb, r.max_rss_kb);
  }
  worst.seconds = Median(t);
  return worst;
}

// What a run prints at its end: every list of (b) is over the cartridge's
// size limit, which a compile reports after reading all of it.
const char kOverLimit[] = "Exceeded Max Size";
const char kCompiled[] = "Total Games Compiled";
const char kConverted[] = "Done Converting to Text.";
const char kImported[] = "Done Importing to Text.";

// A code line of `n`, as 8 and 4 hexadecimal digits.
std::string CheatLine(int n) {
  char line[16];
  std::snprintf(line, sizeof line, "%08X %04X",
                0x80010000u + 2u * static_cast<unsigned>(n % 0x8000),
                static_cast<unsigned>(n) & 0xFFFF);
  return line;
}

// A key = value cheat file of `codes` codes as the collections write them,
// LF line ends: plain lines joined by "+", addresses in halves, encrypted
// lines, values over several lines, and a few codes left out (values to
// pick without options, types the cartridge does not run).
std::string KeyValueCheatFile(int codes) {
  const char* const kEncrypted[] = {"$8429C0FCC18A", "$35B9DD14CE30", "$765DE1A65A5A",
                                    "$877DBE2CD51C"};
  std::string file = "cheats = " + std::to_string(codes) + "\n\n";
  for (int c = 0; c < codes; ++c) {
    const std::string k = "cheat" + std::to_string(c);
    file += k + "_desc = \"Infinite Health Player " + std::to_string(c % 4 + 1) + " Stage " +
            std::to_string(c) + "\"\n" + k + "_code = \"";
    const int lines = 1 + c % 6;
    for (int l = 0; l < lines; ++l) {
      std::string line = CheatLine(c * 8 + l);
      switch (c % 5) {
        case 0: file += (l ? "+" : "") + line; break;
        case 1:
          file +=
              (l ? "+" : "") + line.substr(0, 4) + "+" + line.substr(4, 4) + "+" + line.substr(9);
          break;
        case 2: file += (l ? "+" : "") + std::string(kEncrypted[l % 4]); break;
        case 3: file += (l ? "\n" : "") + line; break;
        default:
          file += (l ? "+" : "") +
                  (c % 10 == 4 ? "D0" + line.substr(2, 7) + "??" + line.substr(11) : line);
      }
    }
    file += "\"\n" + k + "_enable = " + (c % 3 ? "false" : "true") + "\n\n";
  }
  return file;
}

// A bracketed cheat file of `codes` sections, CR line ends after a byte
// order mark and a CHTDB line: Author and Description keys, comments, codes
// whose value is picked from a few options or a range.
std::string BracketedCheatFile(int codes) {
  std::string file =
      "\xEF\xBB\xBF; CHTDB: ; [ Lantern Keep (Europe) (1998) (Maker) {SLES-00000} <lk> ]\r";
  for (int c = 0; c < codes; ++c) {
    file += std::string(c % 2 ? "[*" : "[") + "Maximum Gold Level " + std::to_string(c) + "]\r";
    file += "Author = Someone\rDescription = \"Made for stage " + std::to_string(c) + "\"\r";
    if (c % 20 == 0) file += "# a remark\r";
    const int lines = 1 + c % 4;
    for (int l = 0; l < lines; ++l) {
      std::string line = CheatLine(c * 8 + l);
      file += (c % 7 == 0 && l == 0 ? line.substr(0, 11) + "??" : line) + "\r";
    }
    if (c % 7 == 0) {
      if (c % 14 == 0) {
        file += "OptionRange = 0:255\r";
      } else {
        for (int o = 0; o < 12; ++o)
          file += "Option = Choice " + std::to_string(o) + ":" + std::to_string(o * 20) + "\r";
      }
    }
  }
  return file;
}

// Builds `int main(){}` with g++ -O2, linked as tallix2 is: -static-pie
// where the toolchain can, else -static. Returns false when neither links.
bool BuildEmpty(const std::string& gxx, std::string& how) {
  WriteFile("empty.cpp", [&] { return "int main(){}\n"; });
  for (const char* flag : {"-static-pie", "-static"}) {
    if (Spawn({gxx, "-O2", flag, "-o", "empty", "empty.cpp"}, "gxx.out").status == 0) {
      how = flag;
      return true;
    }
  }
  return false;
}

// Each part of the measure; false when it could not run. `how` tells how
// the empty program was linked.
bool ListsThatFit(Measure& m, const std::string& how, int pairs) {
  // (a) the lists that fit vs an empty program
  std::printf(
      "(a) compile of the list that just fits the cartridge vs an empty program (g++ -O2 %s)\n",
      how.c_str());
  struct Fit {
    int type;
    uint64_t size;
  };
  for (const Fit& f : {Fit{2, gs200::kMaxListSize}, Fit{1, gs199::kMaxListSize - 2}}) {
    const std::string txt = "fits" + std::to_string(f.type) + ".txt";
    const std::string bin = "fits" + std::to_string(f.type) + ".bin";
    WriteFile(txt, [&] { return ListThatFits(f.type, f.size); });
    Pairs p =
        RunPairs(pairs * 20, Tallix2(m.tallix2, txt, bin, f.type), bin, {"./empty"}, "", kCompiled);
    char what[64];
    std::snprintf(what, sizeof what, "ROM type %d, %llu bytes compiled: tallix2", f.type,
                  static_cast<unsigned long long>(FileSize(bin)));
    PrintRatio(m, what, p, "empty", 1.6);
  }
  return true;
}

bool Compiles(Measure& m, const std::string& xxd, int pairs) {
  // (b) compile of 20 MB of each shape vs xxd -r -p
  std::printf("(b) compile of a 20 MB list vs xxd -r -p on 20 MB of hex text\n");
  WriteFile("hex.txt", [&] { return HexText(20 * kMB); });
  for (Shape shape : {Shape::kGames, Shape::kCodes, Shape::kCodeLines}) {
    for (int type : {2, 1}) {
      const double mb = WriteFile("big.txt", [&] { return ListOfShape(shape, type, 20 * kMB, 1); });
      Pairs p = RunPairs(pairs, Tallix2(m.tallix2, "big.txt", "big.bin", type), "big.bin",
                         {xxd, "-r", "-p", "hex.txt"}, "", kOverLimit);
      char what[64];
      std::snprintf(what, sizeof what, "%s, ROM type %d, %.1f MB: tallix2", ShapeName(shape), type,
                    mb);
      PrintRatio(m, what, p, "xxd -r -p", 0.3);
    }
  }
  std::remove("hex.txt");
  std::remove("big.txt");
  return true;
}

bool ConversionsToText(Measure& m, const std::string& cat, int pairs) {
  // (c) conversion to text of 20 MB vs cat of the text it writes
  std::printf("(c) conversion to text of a 20 MB binary vs cat writing the same text\n");
  for (int type : {2, 1}) {
    WriteFile("big.bin", [&] { return Binary(type, 20 * kMB); });
    std::remove("text.txt");
    Spawn(Tallix2(m.tallix2, "big.bin", "text.txt", type), "a.out");  // the text that cat writes
    if (!Printed(kConverted)) {
      std::fprintf(stderr, "bench_goals: tallix2 could not convert big.bin: %s\n",
                   ReadFile("a.out").c_str());
      return false;
    }
    Pairs p = RunPairs(pairs, Tallix2(m.tallix2, "big.bin", "back.txt", type), "back.txt",
                       {cat, "text.txt"}, "", kConverted);
    char what[64];
    std::snprintf(what, sizeof what, "ROM type %d, %.1f MB: tallix2", type,
                  static_cast<double>(FileSize("big.bin")) / kMB);
    PrintRatio(m, what, p, "cat", 1.25);
  }
  std::remove("text.txt");
  std::remove("back.txt");
  return true;
}

bool Imports(Measure& m, const std::string& how, int pairs) {
  // (e) imports of cheat files shaped like the collections' vs an empty program
  std::printf(
      "(e) import of cheat files shaped like the collections' vs an empty program (g++ -O2 %s)\n",
      how.c_str());
  const struct {
    const char* name;
    std::string (*make)(int);
  } kCheatFiles[] = {{"key = value", KeyValueCheatFile}, {"bracketed", BracketedCheatFile}};
  for (const auto& f : kCheatFiles) {
    WriteFile("game.cht", [&] { return f.make(400); });
    for (int type : {2, 1}) {
      Pairs p = RunPairs(pairs * 20, Tallix2(m.tallix2, "game.cht", "game.txt", type), "game.txt",
                         {"./empty"}, "", kImported);
      char what[64];
      std::snprintf(what, sizeof what, "%s, 400 codes, ROM type %d: tallix2", f.name, type);
      PrintRatio(m, what, p, "empty", 2.0);
    }
  }
  return true;
}

bool LongDescription(Measure& m, int pairs) {
  // (f) a description without a blank, 1 MB and 4 MB long
  std::printf("(f) import of a description without a blank: 4 MB long vs 1 MB long\n");
  for (int type : {2, 1}) {
    for (uint64_t mb : {1, 4}) {
      WriteFile("long" + std::to_string(mb) + ".cht",
                [&] { return "[" + std::string(mb * kMB, 'A') + "]\n80010000 0001\n"; });
    }
    Pairs p = RunPairs(pairs * 4, Tallix2(m.tallix2, "long4.cht", "long4.txt", type), "long4.txt",
                       Tallix2(m.tallix2, "long1.cht", "long1.txt", type), "long1.txt", kImported,
                       kImported);
    char what[64];
    std::snprintf(what, sizeof what, "ROM type %d, 4 MB: tallix2", type);
    PrintRatio(m, what, p, "1 MB", 5.0);
  }
  return true;
}

// A bracketed cheat file of at least `bytes` bytes of sections of one short
// code line, LF line ends: the most sections a file of its size can hold.
std::string SmallSections(uint64_t bytes) {
  std::string file;
  file.reserve(bytes + 64);
  for (int c = 0; file.size() < bytes; ++c) {
    file += "[Code " + std::to_string(c) + "]\n" + CheatLine(c) + "\n";
  }
  return file;
}

void ImportMemory(Measure& m) {
  // (g) peak memory of an import of 24 MB of small sections
  std::printf("(g) peak memory of an import of 24 MB of small sections (largest of 3 runs)\n");
  for (int type : {2, 1}) {
    WriteFile("one.cht", [&] { return SmallSections(1); });
    const long empty =
        Repeat(3, Tallix2(m.tallix2, "one.cht", "one.txt", type), "one.txt", kImported).max_rss_kb;
    const double mb = WriteFile("small.cht", [&] { return SmallSections(24 * kMB); });
    const long peak =
        Repeat(3, Tallix2(m.tallix2, "small.cht", "small.txt", type), "small.txt", kImported)
            .max_rss_kb;
    const double r = static_cast<double>(peak - empty) / (mb * 1024);
    std::printf(
        "  ROM type %d: one section %7ld kB   %.1f MB %7ld kB  (peak - one) / size %5.2f  "
        "goal <= 8  %s\n",
        type, empty, mb, peak, r, r <= 8 ? "met" : "MISSED");
    m.Goal(r, 8);
  }
  std::remove("small.cht");
  std::remove("small.txt");
}

void PeakMemory(Measure& m) {
  // (d) peak memory, 1 MB and 50 MB
  // A child's peak counts the forked copy of this program before the exec,
  // which holds no list: the generators run in children of their own.
  std::printf("(d) peak memory at 50 MB over that at 1 MB (largest of 3 runs)\n");
  // A compile of a text list, and a conversion of a binary to text.
  for (const bool compile : {true, false}) {
    const char* from = compile ? "mem.txt" : "mem.bin";
    const char* to = compile ? "mem.bin" : "mem.txt";
    for (int type : {2, 1}) {
      long rss[2] = {};
      for (int i = 0; i < 2; ++i) {
        const uint64_t bytes = (i == 0 ? 1 : 50) * kMB;
        WriteFile(from, [&] {
          return compile ? ListOfShape(Shape::kCodes, type, bytes, 1) : Binary(type, bytes);
        });
        rss[i] =
            Repeat(3, Tallix2(m.tallix2, from, to, type), to, compile ? kOverLimit : kConverted)
                .max_rss_kb;
      }
      const double r = static_cast<double>(rss[1]) / static_cast<double>(rss[0]);
      std::printf(
          "  %s ROM type %d:   1 MB %7ld kB   50 MB %7ld kB  ratio %5.2f  goal <= 1.25  %s\n",
          compile ? "compile" : "to text", type, rss[0], rss[1], r, r <= 1.25 ? "met" : "MISSED");
      m.Goal(r, 1.25);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string self(argv[0]);
  if (self.find('/') == std::string::npos) {
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    self = n > 0 ? std::string(exe, static_cast<size_t>(n)) : "./bench_goals";
  }
  Measure m;
  m.tallix2 = argc > 1 ? argv[1] : self.substr(0, self.rfind('/') + 1) + "tallix2";
  const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const std::string parts = argc > 3 ? argv[3] : "abcdefg";
  auto part = [&parts](char p) { return parts.find(p) != std::string::npos; };
  if (char* full = realpath(m.tallix2.c_str(), nullptr)) {  // the runs start in the scratch folder
    m.tallix2 = full;
    std::free(full);
  }
  const std::string xxd = FindProgram("xxd");
  const std::string gxx = FindProgram("g++");
  const std::string cat = FindProgram("cat");
  if (access(m.tallix2.c_str(), X_OK) != 0 || xxd.empty() || gxx.empty() || cat.empty()) {
    std::fprintf(stderr, "bench_goals: needs %s, xxd (apt-get install xxd), g++ and cat\n",
                 m.tallix2.c_str());
    return 2;
  }
  const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string pattern = std::string(base) + "/bench_goals_XXXXXX";
  if (mkdtemp(&pattern[0]) == nullptr || chdir(pattern.c_str()) != 0) return 2;
  const std::string dir = pattern;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("bench_goals: %s, scratch %s, %d pairs\n", m.tallix2.c_str(), dir.c_str(), pairs);

  // The yardstick of (a) and (e).
  std::string how;
  if ((part('a') || part('e')) && !BuildEmpty(gxx, how)) {
    std::fprintf(stderr, "bench_goals: g++ could not build the empty program\n");
    return 2;
  }
  bool ran = (!part('a') || ListsThatFit(m, how, pairs)) &&
             (!part('b') || Compiles(m, xxd, pairs)) &&
             (!part('c') || ConversionsToText(m, cat, pairs));
  if (ran && part('d')) PeakMemory(m);
  ran = ran && (!part('e') || Imports(m, how, pairs)) && (!part('f') || LongDescription(m, pairs));
  if (ran && part('g')) ImportMemory(m);

  if (const char* keep = std::getenv("KEEP"); keep != nullptr && *keep != '\0') {
    std::fprintf(stderr, "bench_goals: kept %s\n", dir.c_str());
  } else {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  if (!ran) return 2;
  std::printf("%s\n", m.missed ? "goals MISSED" : "all goals met");
  return m.missed ? 1 : 0;
}
