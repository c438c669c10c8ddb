// bench/goals.cpp - measures tallix2 against the goals of its speed-up, each
// next to a yardstick run in the same way:
//   build/bench_goals [tallix2] [pairs] [parts] [places]
// tallix2 defaults to the one next to bench_goals; pairs (default 5) is the
// number of paired runs of the large cases, the small ones run 20 times more;
// parts (default "atbcxsldfgm") names the parts below that run; places
// (default "tmp,shm") the file systems they run on: a scratch folder in
// /tmp and one in /dev/shm (a tmpfs).
// Every program is started directly with fork/exec, standard input from
// /dev/null, standard output to a fresh file; the time is the wall time of
// the child, the memory its peak resident size (getrusage of the child). A
// pair runs both programs one after the other, the order turning each pair,
// every destination removed before every run; the ratio is the median of
// the pairs' ratios. A floor (bench/floor.h) is a static C program that
// makes the run's system calls with its bytes and does nothing else.
//   (a) compile of the list that just fits each cartridge vs its floor:
//       goal at most 1.25 (ROM type 2, 64512 bytes), 1.10 (ROM type 1,
//       16382 bytes)
//   (t) that ROM type 2 binary converted to text vs its floor: at most 1.10
//   (b) compile of a 20 MB list of each shape (many games, many codes, many
//       code lines), both ROM types, vs xxd -r -p on hex text of the same
//       size writing a fresh file: at most 0.25
//   (c) conversion to text of a 20 MB binary, both ROM types, vs cat of the
//       same text to a fresh file: at most 1.8 (/tmp), 1.5 (tmpfs)
//   (x) export of the ROM type 2 list of (a) to a folder vs its floor: at
//       most 1.05 (/tmp), 1.10 (tmpfs)
//   (s) import of a small cheat file (about 450 bytes) vs its floor: at
//       most 1.05
//   (l) import of a 1.4 MB per-disc cheat file with thousands of options vs
//       its floor: at most 5
//   (d) peak memory of compiles and conversions to text at 50 MB over that at
//       1 MB: goal at most 1.25
//   (f) import of a description without a blank, 4 MB long, vs one of 1 MB:
//       the time grows with the length, goal at most 5
//   (g) peak memory of an import of 24 MB of small sections, less that of an
//       import of one section, over the file's size: goal at most 8
//   (m) import of a folder of 300 generated cheat files (key = value and
//       per-disc, with values to pick) into one list with /CHECK, vs cat of
//       the same files to /dev/null: at most 4; beside it, for comparison,
//       the 300 files imported one run each
// Prints each figure with "met" or "MISSED" and exits 1 when any is missed.
// Needs xxd, gcc, strace and cat on the path. Not a test: the numbers depend
// on the machine; run it on a quiet one.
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

#include "bench/floor.h"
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
// standard output to `out` (a name in the folder, made afresh, or a device
// under /dev/, which is only opened).
Run Spawn(const std::vector<std::string>& args, const std::string& out) {
  Run run;
  if (out.rfind("/dev/", 0) != 0) std::remove(out.c_str());  // a fresh file, as every destination
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = bench::StartProgram(args, out);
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

// Whether the scratch folders stay (KEEP=1), with the inputs of the parts.
bool Keep() {
  const char* keep = std::getenv("KEEP");
  return keep != nullptr && *keep != '\0';
}

// Removes a destination, a file or a folder of them.
void RemoveAll(const std::string& path) {
  if (path.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

// `n` paired runs of a and b, removing `a_file`/`b_file` before each.
Pairs RunPairs(int n, const std::vector<std::string>& a, const std::string& a_file,
               const std::vector<std::string>& b, const std::string& b_file, const char* a_check,
               const char* b_check = nullptr) {
  Pairs p;
  for (int i = 0; i < n; ++i) {
    Run ra, rb;
    for (int k = 0; k < 2; ++k) {
      bool first_a = (i + k) % 2 == 0;
      if (first_a) {
        RemoveAll(a_file);
        ra = Spawn(a, "a.out");
      } else {
        RemoveAll(b_file);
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
  std::string parts;
  bool missed = false;
  bool Part(char p) const { return parts.find(p) != std::string::npos; }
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

// A per-disc cheat file of at least `bytes` bytes, as the largest of the
// collections: a CHTDB line, LF line ends, sections of one to four code
// lines, most of whose values are picked from tens to hundreds of options.
std::string PerDiscCheatFile(uint64_t bytes) {
  Rng rng(13);
  std::string file = "; CHTDB: ; [ Lantern Keep (Europe) (Disc 1) (1998) {SLES-00000} <lk> ]\n";
  for (int c = 0; file.size() < bytes; ++c) {
    file += "[Stage " + std::to_string(c) + " Item Slot " + std::to_string(c % 9 + 1) + "]\n";
    const int lines = rng.Range(1, 4);
    const bool options = rng.Chance(80);
    for (int l = 0; l < lines; ++l) {
      const std::string line = CheatLine(c * 8 + l);
      file += (options && l == lines - 1 ? line.substr(0, 11) + "??" : line) + "\n";
    }
    if (!options) continue;
    for (int o = rng.Range(20, 300); o > 0; --o) {
      file += "Option = Item " + std::to_string(o) + ":" + std::to_string(o % 256) + "\n";
    }
  }
  return file;
}

// A place the parts run in: a scratch folder on a file system, whether it
// is a tmpfs, and the tools of the floors made there.
struct Place {
  std::string name;
  bool tmpfs = false;
  bench::FloorTools floor;
};

// Makes the floor `name` of a tallix2 run whose destination is `to`, in a
// child process, as the generators are: the traces are large.
bool Floor(const Place& place, const std::vector<std::string>& run, const std::string& name,
           const std::string& to) {
  pid_t pid = fork();
  if (pid == 0) {
    std::string error;
    if (bench::MakeFloor(place.floor, run, name, RemoveAll, to, error)) _exit(0);
    std::fprintf(stderr, "bench_goals: the floor of %s: %s\n", name.c_str(), error.c_str());
    _exit(1);
  }
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// Each part of the measure; false when it could not run.
bool ListsThatFit(Measure& m, const Place& place, int pairs) {
  // (a) the lists that fit vs their floors; (t) and (x) use them too
  std::printf("(a) compile of the list that just fits the cartridge vs its floor\n");
  struct Fit {
    int type;
    uint64_t size;
    double goal;
  };
  for (const Fit& f : {Fit{2, gs200::kMaxListSize, 1.25}, Fit{1, gs199::kMaxListSize - 2, 1.10}}) {
    const std::string txt = "fits" + std::to_string(f.type) + ".txt";
    const std::string bin = "fits" + std::to_string(f.type) + ".bin";
    const std::string floor = "floor_fits" + std::to_string(f.type);
    WriteFile(txt, [&] { return ListThatFits(f.type, f.size); });
    const std::vector<std::string> run = Tallix2(m.tallix2, txt, bin, f.type);
    if (!Floor(place, run, floor, bin)) return false;
    Pairs p = RunPairs(pairs * 20, run, bin, {"./" + floor}, bin, kCompiled, kCompiled);
    char what[64];
    std::snprintf(what, sizeof what, "ROM type %d, %llu bytes compiled: tallix2", f.type,
                  static_cast<unsigned long long>(FileSize(bin)));
    PrintRatio(m, what, p, "floor", f.goal);
  }
  return true;
}

bool SmallConversion(Measure& m, const Place& place, int pairs) {
  // (t) the binary of the ROM type 2 list that fits, to text, vs its floor
  std::printf("(t) conversion to text of the ROM type 2 binary that just fits vs its floor\n");
  WriteFile("fits2.txt", [&] { return ListThatFits(2, gs200::kMaxListSize); });
  Spawn(Tallix2(m.tallix2, "fits2.txt", "small2.bin", 2), "a.out");
  if (!Printed(kCompiled)) {
    std::fprintf(stderr, "bench_goals: tallix2 could not compile fits2.txt\n");
    return false;
  }
  const std::vector<std::string> run = Tallix2(m.tallix2, "small2.bin", "small2.txt", 2);
  if (!Floor(place, run, "floor_text2", "small2.txt")) return false;
  Pairs p = RunPairs(pairs * 20, run, "small2.txt", {"./floor_text2"}, "small2.txt", kConverted,
                     kConverted);
  PrintRatio(m, "ROM type 2, 64512 bytes: tallix2", p, "floor", 1.10);
  return true;
}

bool Compiles(Measure& m, const std::string& xxd, int pairs) {
  // (b) compile of 20 MB of each shape vs xxd -r -p on as much hex text
  std::printf("(b) compile of a 20 MB list vs xxd -r -p on as much hex text, to a fresh file\n");
  for (Shape shape : {Shape::kGames, Shape::kCodes, Shape::kCodeLines}) {
    for (int type : {2, 1}) {
      const std::string txt =
          "big" + std::to_string(static_cast<int>(shape)) + std::to_string(type) + ".txt";
      const double mb = WriteFile(txt, [&] { return ListOfShape(shape, type, 20 * kMB, 1); });
      WriteFile("hex.txt", [&] { return HexText(FileSize(txt)); });
      Pairs p = RunPairs(pairs, Tallix2(m.tallix2, txt, "big.bin", type), "big.bin",
                         {xxd, "-r", "-p", "hex.txt", "hex.bin"}, "hex.bin", kOverLimit);
      char what[64];
      std::snprintf(what, sizeof what, "%s, ROM type %d, %.1f MB: tallix2", ShapeName(shape), type,
                    mb);
      PrintRatio(m, what, p, "xxd -r -p", 0.25);
      if (!Keep()) std::remove(txt.c_str());
    }
  }
  for (const char* name : {"hex.txt", "hex.bin"}) std::remove(name);
  return true;
}

bool ConversionsToText(Measure& m, const Place& place, const std::string& cat, int pairs) {
  // (c) conversion to text of 20 MB vs cat of the text it writes
  std::printf("(c) conversion to text of a 20 MB binary vs cat of the same text to a fresh file\n");
  for (int type : {2, 1}) {
    const std::string bin = "big" + std::to_string(type) + ".bin";
    WriteFile(bin, [&] { return Binary(type, 20 * kMB); });
    std::remove("text.txt");
    Spawn(Tallix2(m.tallix2, bin, "text.txt", type), "a.out");  // the text that cat writes
    if (!Printed(kConverted)) {
      std::fprintf(stderr, "bench_goals: tallix2 could not convert %s: %s\n", bin.c_str(),
                   ReadFile("a.out").c_str());
      return false;
    }
    Pairs p = RunPairs(pairs, Tallix2(m.tallix2, bin, "back.txt", type), "back.txt",
                       {cat, "text.txt"}, "b.out", kConverted);
    char what[64];
    std::snprintf(what, sizeof what, "ROM type %d, %.1f MB: tallix2", type,
                  static_cast<double>(FileSize(bin)) / kMB);
    PrintRatio(m, what, p, "cat", place.tmpfs ? 1.5 : 1.8);
  }
  for (const char* name : {"text.txt", "back.txt", "b.out"}) std::remove(name);
  return true;
}

bool ExportToFolder(Measure& m, const Place& place, int pairs) {
  // (x) the ROM type 2 list that fits, a cheat file for each game
  std::printf("(x) export of the ROM type 2 list that just fits to a folder vs its floor\n");
  WriteFile("fits2.txt", [&] { return ListThatFits(2, gs200::kMaxListSize); });
  const std::vector<std::string> run = {m.tallix2, "fits2.txt", "cheats/", "2"};
  if (!Floor(place, run, "floor_export", "cheats")) return false;
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator("cheats"))
    files += entry.is_regular_file();
  Pairs p = RunPairs(pairs * 4, run, "cheats", {"./floor_export"}, "cheats", nullptr, nullptr);
  char what[64];
  std::snprintf(what, sizeof what, "ROM type 2, %zu files: tallix2", files);
  PrintRatio(m, what, p, "floor", place.tmpfs ? 1.10 : 1.05);
  RemoveAll("cheats");
  return true;
}

bool Imports(Measure& m, const Place& place, int pairs) {
  // (s) and (l): a small cheat file and the largest per-disc one
  const struct {
    char part;
    const char* name;
    int runs;
    double goal;
  } kImports[] = {{'s', "small", 20, 1.05}, {'l', "per-disc", 2, 5.0}};
  for (const auto& i : kImports) {
    if (!m.Part(i.part)) continue;
    std::printf("(%c) import of a %s cheat file vs its floor\n", i.part, i.name);
    const double mb = WriteFile("game.cht", [&] {
      return i.part == 's' ? KeyValueCheatFile(4) : PerDiscCheatFile(1400 * 1024);
    });
    const std::vector<std::string> run = Tallix2(m.tallix2, "game.cht", "game.txt", 2);
    const std::string floor = std::string("floor_import_") + i.part;
    if (!Floor(place, run, floor, "game.txt")) return false;
    Pairs p =
        RunPairs(pairs * i.runs, run, "game.txt", {"./" + floor}, "game.txt", kImported, kImported);
    char what[64];
    std::snprintf(what, sizeof what, "%.0f bytes, ROM type 2: tallix2", mb * kMB);
    PrintRatio(m, what, p, "floor", i.goal);
  }
  return true;
}

// A folder of `count` cheat files shaped like the collections': key = value
// files of 4 to 80 codes and per-disc files of 2 to 60 KB with values to
// pick, each a game of its own.
void WriteCheatFolder(const std::string& folder, int count) {
  std::filesystem::create_directory(folder);
  Rng rng(29);
  for (int i = 0; i < count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "%s/Game %03d (USA).cht", folder.c_str(), i);
    const bool per_disc = rng.Chance(50);
    const int codes = rng.Range(4, 80);
    const uint64_t bytes = static_cast<uint64_t>(rng.Range(2, 60)) * 1024;
    WriteFile(name, [&] {
      if (!per_disc) return KeyValueCheatFile(codes);
      std::string file = PerDiscCheatFile(bytes);
      const size_t first = file.find('\n');
      return "; CHTDB: ; [ Disc Game " + std::to_string(i) + " (1998) {SLUS-" +
             std::to_string(10000 + i) + "} <g> ]" + file.substr(first);
    });
  }
}

bool ManyFiles(Measure& m, int pairs) {
  // (m) a folder of 300 cheat files into one list, with /CHECK
  std::printf(
      "(m) import of a folder of 300 cheat files with /CHECK vs cat of them to /dev/null\n");
  WriteCheatFolder("cheats", 300);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator("cheats")) {
    files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  std::vector<std::string> cat = {FindProgram("cat")};
  cat.insert(cat.end(), files.begin(), files.end());
  const std::vector<std::string> folder = {m.tallix2, "cheats/", "list.txt", "2", "/CHECK"};
  std::vector<double> one, each, by_cat, ratio_one, ratio_each;
  for (int i = 0; i < pairs; ++i) {
    const Run c = Spawn(cat, "/dev/null");
    const Run f = Spawn(folder, "a.out");
    if (i == 0 && !Printed("Done Checking.")) {
      std::fprintf(stderr, "bench_goals: the import of the folder printed:\n%s\n",
                   ReadFile("a.out").c_str());
      return false;
    }
    // Before the import of many files: each file imported on its own.
    double singles = 0;
    for (const std::string& file : files) {
      singles += Spawn({m.tallix2, file, "game.txt", "2", "/CHECK"}, "/dev/null").seconds;
    }
    by_cat.push_back(c.seconds);
    one.push_back(f.seconds);
    each.push_back(singles);
    ratio_one.push_back(f.seconds / c.seconds);
    ratio_each.push_back(singles / c.seconds);
  }
  const double r = Median(ratio_one);
  m.Goal(r, 4);
  std::printf("  %-44s %9.3f ms  %-10s %9.3f ms  ratio %6.2f  goal <= %.2f  %s\n",
              "300 files, ROM type 2: tallix2 FOLDER/", Median(one) * 1e3, "cat",
              Median(by_cat) * 1e3, r, 4.0, r <= 4 ? "met" : "MISSED");
  std::printf("  %-44s %9.3f ms  %-10s %9.3f ms  ratio %6.2f  (before: one run a file)\n",
              "300 files, ROM type 2: 300 tallix2 FILE", Median(each) * 1e3, "cat",
              Median(by_cat) * 1e3, Median(ratio_each));
  if (const char* keep = std::getenv("KEEP"); keep == nullptr || *keep == '\0') RemoveAll("cheats");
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
  m.parts = argc > 3 ? argv[3] : "atbcxsldfgm";
  const std::string places = argc > 4 ? argv[4] : "tmp,shm";
  if (char* full = realpath(m.tallix2.c_str(), nullptr)) {  // the runs start in the scratch folder
    m.tallix2 = full;
    std::free(full);
  }
  const std::string xxd = FindProgram("xxd");
  const std::string gcc = FindProgram("gcc");
  const std::string strace = FindProgram("strace");
  const std::string cat = FindProgram("cat");
  if (access(m.tallix2.c_str(), X_OK) != 0 || xxd.empty() || gcc.empty() || strace.empty() ||
      cat.empty()) {
    std::fprintf(stderr, "bench_goals: needs %s, xxd (apt-get install xxd), gcc, strace and cat\n",
                 m.tallix2.c_str());
    return 2;
  }
  const std::string tallix2 = m.tallix2;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("bench_goals: %s, %d pairs\n", m.tallix2.c_str(), pairs);
  bool ran = true;
  for (const char* base : {"/tmp", "/dev/shm"}) {
    Place place;
    place.name = base;
    place.tmpfs = place.name == "/dev/shm";
    if (places.find(place.tmpfs ? "shm" : "tmp") == std::string::npos) continue;
    if (access(base, W_OK) != 0) continue;
    std::string pattern = place.name + "/bench_goals_XXXXXX";
    if (mkdtemp(&pattern[0]) == nullptr || chdir(pattern.c_str()) != 0) return 2;
    const std::string dir = pattern;
    std::printf("== scratch %s (%s)\n", dir.c_str(),
                place.tmpfs ? "tmpfs" : "the file system of /tmp");
    // tallix2 runs from a copy in the scratch folder, as its floors do
    // (CopyAsInstalled).
    m.tallix2 = dir + "/tallix2";
    if (!bench::CopyAsInstalled(tallix2, m.tallix2)) {
      std::fprintf(stderr, "bench_goals: cannot copy %s\n", tallix2.c_str());
      return 2;
    }
    std::string error;
    if (!bench::FloorToolsOf(gcc, strace, place.floor, error)) {
      std::fprintf(stderr, "bench_goals: %s\n", error.c_str());
      return 2;
    }
    ran = (!m.Part('a') || ListsThatFit(m, place, pairs)) &&
          (!m.Part('t') || SmallConversion(m, place, pairs)) &&
          (!m.Part('b') || Compiles(m, xxd, pairs)) &&
          (!m.Part('c') || ConversionsToText(m, place, cat, pairs)) &&
          (!m.Part('x') || ExportToFolder(m, place, pairs)) && Imports(m, place, pairs);
    if (ran && m.Part('d')) PeakMemory(m);
    ran = ran && (!m.Part('f') || LongDescription(m, pairs));
    if (ran && m.Part('g')) ImportMemory(m);
    ran = ran && (!m.Part('m') || ManyFiles(m, pairs));
    if (chdir("/") != 0) return 2;
    if (Keep()) {
      std::fprintf(stderr, "bench_goals: kept %s\n", dir.c_str());
    } else {
      RemoveAll(dir);
    }
    if (!ran) return 2;
  }
  std::printf("%s\n", m.missed ? "goals MISSED" : "all goals met");
  return m.missed ? 1 : 0;
}
