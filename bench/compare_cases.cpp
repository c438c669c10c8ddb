// bench/compare_cases.cpp - writes the cases that bench/compare.sh runs
// tallix2 on:
//   build/bench_compare_cases <cases folder> <examples folder>
// The cases folder must not exist. Each case is a folder:
//   files/    the files that the run's folder starts with
//   cmds      one tallix2 run a line: the name of its standard input file
//             (in the case's folder), then its arguments, separated by blanks
//   stdin.N   the standard input of run N
// Every byte comes from a fixed sequence: the same cases on every machine.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/list_model.h"
#include "codelist/gs199/format.h"
#include "codelist/gs200/format.h"

namespace {

using bench::Code;
using bench::CodeLine;
using bench::Game;
using bench::Rng;

// One tallix2 run. Its index in a case's step list becomes the N of stdin.N, so the first run
// reads stdin.0. `args` goes into cmds as one string, which leaves no way to write an argument
// that has a blank inside it.
struct Step {
  std::string input;  // standard input
  std::string args;   // blank-separated
};

struct File {
  // A name ending in "/" is a folder, in "|" a named pipe, in "@" a
  // symbolic link to `bytes`.
  std::string name;
  // What this holds depends on the last character of `name`: the content of a plain file, or the
  // link target for "@". For a folder and a pipe it is ignored, so the lists below leave it empty.
  std::string bytes;
};

// Holds the root folder's path and the names used so far. The root itself is not made here: main
// calls MakeDir for it before the first Add. The methods that write return 0 for success and 1 for
// failure, which lets callers join calls with || and stop at the first error. A failed Add leaves
// the part of the case that it has already written.
class CaseWriter {
 public:
  explicit CaseWriter(std::string root) : root_(std::move(root)) {}

  // Writes one case; returns 1 when it cannot.
  int Add(const std::string& name, const std::vector<File>& files, const std::vector<Step>& steps) {
    // The name is taken before anything is written, so two generators that arrive at the same name
    // are told which one it was, rather than getting a plain mkdir error. The set also serves
    // Count, so a name counts from here on, even when a later write fails.
    if (!names_.insert(name).second) {
      std::fprintf(stderr, "bench_compare_cases: case %s twice\n", name.c_str());
      return 1;
    }
    const std::string dir = root_ + "/" + name;
    // mkdir makes one level at a time, so the case's folder has to come before its files folder;
    // || keeps that order and skips the second call when the first fails.
    if (MakeDir(dir) || MakeDir(dir + "/files")) return 1;
    // Entries are made in the order of the list. A folder must therefore stand before the files
    // inside it, as "out/" does before "out/other.cht" in the export cases.
    for (const File& f : files) {
      // The last character picks the kind of entry and is cut off the name: "sub/" makes the
      // folder files/sub. The test for an empty name comes first because back() on an empty string
      // is undefined.
      if (!f.name.empty() && f.name.back() == '/') {
        if (MakeDir(dir + "/files/" + f.name.substr(0, f.name.size() - 1))) return 1;
      } else if (!f.name.empty() && f.name.back() == '@') {
        const std::string path = dir + "/files/" + f.name.substr(0, f.name.size() - 1);
        // The target is stored in the link as it stands and need not exist. An absolute one such
        // as /dev/full leads out of the case's folder.
        if (symlink(f.bytes.c_str(), path.c_str()) != 0) {
          std::perror(path.c_str());
          return 1;
        }
      } else if (!f.name.empty() && f.name.back() == '|') {
        const std::string path = dir + "/files/" + f.name.substr(0, f.name.size() - 1);
        // mkfifo makes the pipe without opening it. Going through Write instead would open a pipe
        // for writing, and that blocks until something reads from it.
        if (mkfifo(path.c_str(), 0644) != 0) {
          std::perror(path.c_str());
          return 1;
        }
      } else if (Write(dir + "/files/" + f.name, f.bytes)) {
        return 1;
      }
    }
    std::string cmds;
    for (size_t i = 0; i < steps.size(); ++i) {
      std::string input = "stdin." + std::to_string(i);
      if (Write(dir + "/" + input, steps[i].input)) return 1;
      // With empty `args` the line is "stdin.0" and a trailing blank, which stands for a run
      // without arguments.
      cmds += input + " " + steps[i].args + "\n";
    }
    // cmds comes last, after the files and the inputs that its lines name, so a case that failed
    // earlier has no cmds file.
    return Write(dir + "/cmds", cmds);
  }
  size_t Count() const { return names_.size(); }

  // Public and static because main needs it for the root folder, outside any case. An existing
  // folder is an error here (mkdir gives EEXIST), and this is what enforces the rule that the
  // cases folder must not exist.
  static int MakeDir(const std::string& path) {
    if (mkdir(path.c_str(), 0755) == 0) return 0;
    std::perror(path.c_str());
    return 1;
  }

 private:
  static int Write(const std::string& path, const std::string& bytes) {
    // Binary mode keeps CR, LF and 0x1A bytes as they are on platforms that translate text files;
    // many cases consist of nothing but such differences.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream is closed before it is tested because buffered bytes may reach the disk only now,
    // so a full disk can show up here first. A failed open or write leaves the stream failed too,
    // so the one test below covers all three steps.
    out.close();
    if (!out.fail()) return 0;
    std::perror(path.c_str());
    return 1;
  }

  std::string root_;
  std::set<std::string> names_;
};

// ---------------------------------------------------------------- pieces

const char* const kNames[] = {"Demo Game",     "Starlane Drifters", "Mossback Rally",
                              "Cobalt Warden", "Tin Harbor",        "Quillon's Quest",
                              "Vexa 3",        "Orbit Loop",        "Ferro Knights",
                              "Pale Engine",   "Brindle & Sons",    "Kettle Run 2"};

// As typed: token words in every letter case, words inside other words, the
// characters that ROM type 1 spells out.
// clang-format off
const char* const kDescriptions[] = {
    "infinite health",   "Infinite Lives",   "UNLIMITED energy", "have key",
    "always have items", "Player 1 Max",     "activate codes",   "Max Money",
    "maximum missiles",  "team points",      "$ cash",           "% off sale",
    "health",            "HEALTH",           "Keyboard",         "Healthy Haven",
    "lives x99",         "moon jump",        "walk thru walls",  "infinite",
    "Infinite Infinite", "key*&^>",          "Energy Lives",     "a",
    "30 characters exactly, ok yes.", "Missiles Team Have",
};
// clang-format on

CodeLine RandomLine(Rng& rng) {
  // Inside braces the two draws are made from left to right, so the address comes from the first
  // and the value from the second. The casts cut the draws to 32 and 16 bits.
  return CodeLine{static_cast<uint32_t>(rng.Next()), static_cast<uint16_t>(rng.Next())};
}

// The text form of a random code line. LongLines counts on it being 13 characters long (8 digits,
// a blank, 4 digits) when it pads lines to 79.
std::string Hex12(Rng& rng) { return bench::CodeLineText(RandomLine(rng)); }

// A text built line by line with one line end.
struct Text {
  // Read anew by each L call, so a change halfway affects the lines that follow and leaves earlier
  // ones alone; LineEnds uses this for its mixed list. `s` may also be added to directly, which is
  // how a byte gets in without a line end behind it.
  std::string eol;
  std::string s;
  // Returns the object itself so that a game can be written as one chain of calls. Nothing is
  // checked or escaped: a line may hold quotes, NUL bytes or a line end of its own.
  Text& L(const std::string& line) {
    s += line;
    s += eol;
    return *this;
  }
  // The name goes between the quotes as it is. A name that contains a quote gives a malformed
  // line, and an empty one gives two quotes.
  Text& GameLine(const std::string& name) { return L("\"" + name + "\""); }
  Text& Desc(const std::string& d, bool off = false) {
    // One fixed spelling of the off marker, a blank and then lower case: "Moon Jump" .off. Cases
    // about other spellings build the line themselves and hand it to L.
    return L("\"" + d + (off ? "\" .off" : "\""));
  }
  Text& Lines(Rng& rng, int n) {
    for (int i = 0; i < n; ++i) L(Hex12(rng));
    return *this;
  }
  // Adds an empty line after the end line. Cases where something has to follow the end line
  // directly use L(".end") instead.
  Text& End() { return L(".end").L(""); }
};

// A plain valid game of `codes` codes.
void PlainGame(Text& t, Rng& rng, int codes) {
  // No code drawn here is empty: each gets one to four lines. Many shapes append such a game
  // behind their odd part, so that the list goes on with valid text.
  t.GameLine(rng.Pick(kNames));
  for (int c = 0; c < codes; ++c) {
    t.Desc(rng.Pick(kDescriptions), rng.Chance(30));
    t.Lines(rng, rng.Range(1, 4));
  }
  t.End();
}

// ---------------------------------------------------------------- shapes

// A shape gives one or more lists (variant name, text) for a line end.
using Variants = std::vector<std::pair<std::string, std::string>>;
using Shape = std::function<Variants(Rng&, const std::string& eol)>;

// Games of zero to six codes in one long list. The result has a single variant with an empty name,
// for which AddShapes leaves out the extra hyphen in the case's name.
Variants ManyGames(Rng& rng, const std::string& eol) {
  Text t{eol, ""};
  for (int g = 0; g < 150; ++g) {
    t.GameLine(rng.Pick(kNames));
    int codes = rng.Range(0, 6);
    for (int c = 0; c < codes; ++c) {
      t.Desc(rng.Pick(kDescriptions), rng.Chance(30));
      // Zero to five lines. A code without lines comes up only when the range gives 0 and the
      // extra line is missed as well, so such codes stay rare but possible.
      t.Lines(rng, rng.Range(0, 4) + (rng.Chance(90) ? 1 : 0));
    }
    t.End();
  }
  return {{"", t.s}};
}

Variants NoCodes(Rng& rng, const std::string& eol) {
  Text t{eol, ""};
  for (int g = 0; g < 20; ++g) {
    t.GameLine(rng.Pick(kNames));
    // Games 0, 3, 6 and so on up to 18 hold a remark between the name and the end line; the others
    // have nothing there.
    if (g % 3 == 0) t.L("# nothing yet");
    t.End();
  }
  Text packed{eol, ""};  // end lines straight before the next game line
  for (int g = 0; g < 5; ++g) packed.GameLine(rng.Pick(kNames)).L(".end");
  return {{"", t.s}, {"packed", packed.s}};
}

// Puts a code without lines in front of different neighbours: "on" and "off" have another
// description next, while "last" has the end line next and then two more codes in a following
// game. In "off" neither code has lines.
Variants NoLines(Rng& rng, const std::string& eol) {
  Variants v;
  Text on{eol, ""};
  on.GameLine("On Without Lines").Desc("Empty On").Desc("Next").Lines(rng, 1).End();
  v.push_back({"on", on.s});
  Text off{eol, ""};
  off.GameLine("Off Without Lines").Desc("Empty Off", true).Desc("Next", true).End();
  v.push_back({"off", off.s});
  Text last{eol, ""};
  last.GameLine("Last Code Empty").Desc("Full").Lines(rng, 2).Desc("Empty").End();
  PlainGame(last, rng, 2);
  v.push_back({"last", last.s});
  return v;
}

Variants OffSpellings(Rng& rng, const std::string& eol) {
  const char* const kTails[] = {" .off",  ".off",     " .OFF", "  .Off", "\t.oFF",
                                " .off ", " .of",     " off",  " ..off", " x.off",
                                " .offf", ".off.off", " .OfF", "   .off"};
  Text t{eol, ""};
  t.GameLine("Off Spellings");
  for (const char* tail : kTails) {
    // The tail is joined straight to the closing quote, so it brings its own blank or tab, or has
    // none. Desc cannot be used because it writes one fixed marker.
    t.L(std::string("\"Code\"") + tail);
    t.Lines(rng, 1);
  }
  t.End();
  Variants v{{"", t.s}};
  // One spelling a list too, since an error stops the compile.
  for (size_t i = 0; i < sizeof kTails / sizeof kTails[0]; ++i) {
    Text one{eol, ""};
    one.GameLine("Off")
        .L(std::string("\"Twenty-Five Characters ok\"") + kTails[i])
        .Lines(rng, 1)
        .End();
    // The index is the variant's name, so a tail inserted in the middle of the table renames the
    // cases after it. The description has 25 characters; with its quotes and " .off" the line
    // comes to 32.
    v.push_back({std::to_string(i), one.s});
  }
  return v;
}

Variants MasterCodes(Rng& rng, const std::string& eol) {
  Variants v;
  const char* const kHeadings[] = {"\"Master Code\"",     "\"master code\"",     "\"MASTER CODE\"",
                                   "Master Code",         "\"(M) Master Code\"", "\"Master Codes\"",
                                   "\"Master Code\" .off"};
  // Odd indexes get a remark and an empty line before the heading, and the number of code lines
  // runs 1, 2, 3, 1, 2, 3, 1. Heading 4, for example, follows the game line directly and has two
  // lines.
  for (size_t i = 0; i < sizeof kHeadings / sizeof kHeadings[0]; ++i) {
    Text t{eol, ""};
    t.GameLine("Master " + std::to_string(i));
    if (i % 2) t.L("# before the heading").L("");
    t.L(kHeadings[i]).Lines(rng, static_cast<int>(i % 3) + 1);
    t.Desc("infinite health").Lines(rng, 2).Desc("Max Money", true).Lines(rng, 1).End();
    v.push_back({std::to_string(i), t.s});
  }
  Text none{eol, ""};  // a heading without lines
  none.GameLine("No Master Lines")
      .L("\"Master Code\"")
      .Desc("A")
      .Lines(rng, 1)
      .Desc("B")
      .Lines(rng, 1)
      .End();
  v.push_back({"nolines", none.s});
  Text only{eol, ""};
  only.GameLine("Only Master").L("\"Master Code\"").Lines(rng, 3).End();
  v.push_back({"only", only.s});
  Text later{eol, ""};  // not first: an ordinary code
  later.GameLine("Later Master")
      .Desc("First")
      .Lines(rng, 1)
      .L("\"Master Code\"")
      .Lines(rng, 2)
      .End();
  v.push_back({"later", later.s});
  // A remark between the heading and its first code line, and an empty line between the two code
  // lines: the master code goes on across both.
  Text comments{eol, ""};
  comments.GameLine("Master With Gaps")
      .L("\"Master Code\"")
      .L("# gap")
      .Lines(rng, 1)
      .L("")
      .Lines(rng, 1);
  comments.Desc("After").Lines(rng, 1).End();
  v.push_back({"gaps", comments.s});
  return v;
}

// Makes a list of 32,024 lines. A code takes 3,000 + 1 + 1 + 1,500 + 1 = 4,503 lines, a game 1 + 3
// x 4,503 + 2 + 2,000 = 15,512, and two games and 1,000 opening remarks give the total. Only 12 of
// them are code lines.
Variants ThousandsOfComments(Rng& rng, const std::string& eol) {
  Text t{eol, ""};
  for (int i = 0; i < 1000; ++i) t.L("# opening remark " + std::to_string(i));
  for (int g = 0; g < 2; ++g) {
    t.GameLine(rng.Pick(kNames));
    for (int c = 0; c < 3; ++c) {
      // Every seventh line, from the first on, is empty, so remarks and empty lines alternate
      // within one gap.
      for (int i = 0; i < 3000; ++i) t.L(i % 7 == 0 ? "" : "# between codes " + std::to_string(i));
      t.Desc(rng.Pick(kDescriptions), c == 1);
      t.Lines(rng, 1);
      for (int i = 0; i < 1500; ++i) t.L("# between code lines");
      t.Lines(rng, 1);
    }
    t.End();
    for (int i = 0; i < 2000; ++i) t.L("# between games");
  }
  return {{"", t.s}};
}

// A comment line of `length` characters whose pieces of 79 each start with #.
std::string LongComment(size_t length) {
  // A # goes to positions 0, 79, 158 and so on, and letters to the rest. LongComment(80) is thus a
  // full piece of 79 and a second piece that is a lone #; LongComment(400) ends in a piece of 5
  // characters that starts at 395.
  std::string line;
  while (line.size() < length)
    line += (line.size() % 79 == 0) ? '#' : static_cast<char>('a' + line.size() % 26);
  return line;
}

Variants LongLines(Rng& rng, const std::string& eol) {
  Variants v;
  // Lines that compile: comments of many lengths in pieces, code lines
  // padded to 79 (an empty line follows) and to 158 with a comment piece.
  Text ok{eol, ""};
  ok.L(LongComment(79))
      .L(LongComment(80))
      .L(LongComment(158))
      .L(LongComment(159))
      .L(LongComment(400));
  // 13 characters of code and 66 blanks make exactly 79.
  ok.GameLine("Long Lines").Desc("Padded").L(Hex12(rng) + std::string(79 - 13, ' '));
  // The first 79 characters are the padded code line and the next 79 a comment piece with its # at
  // position 79, so the line is 158 long and both halves stand on their own.
  ok.L(Hex12(rng) + std::string(79 - 13, ' ') + LongComment(79))
      .L(LongComment(237))
      .Lines(rng, 1)
      .End();
  v.push_back({"ok", ok.s});
  // One line each, in a list that would otherwise compile.
  struct Long {
    const char* name;
    std::string line;
  };
  const std::string x79(79, 'x');
  // The number in a name is the line's length. In "comment158" the second piece starts with "-",
  // in "comment158b" with "#". "codesplit" has 73 blanks, so position 79 falls inside the code:
  // "800123" ends the first piece and "45 FFFF" is the second. "code80" spills a single blank into
  // its second piece.
  const Long kLines[] = {
      {"comment78", "#" + std::string(77, '-')},
      {"comment79", "#" + std::string(78, '-')},
      {"comment80", "#" + std::string(79, '-')},
      {"comment158", "#" + std::string(157, '-')},
      {"comment158b", "#" + std::string(78, '-') + "#" + std::string(78, '-')},
      {"desc79", "\"" + std::string(77, 'd') + "\""},
      {"desc80", "\"" + std::string(78, 'd') + "\""},
      {"code79", "8001 2345 FFFF" + std::string(79 - 14, ' ')},
      {"code80", "8001 2345 FFFF" + std::string(80 - 14, ' ')},
      {"code158", std::string(79 - 13, ' ') + "80012345 FFFF" + std::string(79, ' ')},
      {"codesplit", std::string(73, ' ') + "80012345 FFFF"},
      {"end79", ".end" + std::string(75, ' ')},
      {"end158", ".end" + std::string(75, ' ') + ".end" + std::string(75, ' ')},
      {"x79", x79},
      {"x158", x79 + x79},
  };
  for (const Long& l : kLines) {
    Text t{eol, ""};
    // The line under test stands between two valid code lines of the first game. A whole second
    // game follows, so the list also has something to read after the odd line.
    t.GameLine("Before").Desc("Code").Lines(rng, 1).L(l.line).Lines(rng, 1).End();
    t.GameLine("After").Desc("Code").Lines(rng, 1).End();
    v.push_back({l.name, t.s});
  }
  return v;
}

Variants CtrlZ(Rng& rng, const std::string& eol) {
  Variants v;
  const char* const kPlaces[] = {"start", "ingame", "between", "comment", "beforeend", "endlines"};
  for (const char* place : kPlaces) {
    Text t{eol, ""};
    // As a std::string the place is compared by its characters; == on two char pointers would
    // compare addresses.
    std::string p = place;
    // Added to the text without a line end, so the byte shares its line with the first game's
    // opening quote.
    if (p == "start") t.s += '\x1A';
    t.GameLine("First").Desc("Code").Lines(rng, 1);
    // clang-format off
    if (p == "ingame") t.L("8001\x1A" "2345 FFFF");
    // clang-format on
    t.Lines(rng, 1);
    // Again without a line end: the byte and the .end that follows form one line. In "between" it
    // stands on a line of its own instead, and in "comment" inside a remark.
    if (p == "beforeend") t.s += '\x1A';
    t.End();
    if (p == "between") t.L("\x1A");
    if (p == "comment") t.L("# a remark \x1A then more");
    PlainGame(t, rng, 2);
    // Here the byte comes after the last complete game, with two more end lines behind it.
    if (p == "endlines") t.s += "\x1A" + eol + ".end" + eol + ".end" + eol;
    v.push_back({place, t.s});
  }
  return v;
}

Variants Tokens(Rng& rng, const std::string& eol) {
  Text t{eol, ""};
  t.GameLine("Token Words");
  // The shared descriptions, a game of their own, get one line each, so the descriptions make up
  // most of the list. The second table adds repeated words, double blanks, words next to digits or
  // apostrophes, and mixed letter case.
  for (const char* d : kDescriptions) t.Desc(d, rng.Chance(20)).Lines(rng, 1);
  const char* const kMore[] = {"infinite  health", "unlimited unlimited", "ALWAYS HAVE KEY",
                               "player-1 health",  "the key is here",     "1st health 2nd",
                               "x infinite",       "Activate Activate",   "MaXiMuM MiSsIlEs",
                               "ThE tEaM",         "key key key key key", "o'neil's health"};
  for (const char* d : kMore) t.Desc(d).Lines(rng, 1);
  t.End();
  // The same words in a game name, which is never compressed.
  Text names{eol, ""};
  names.GameLine("infinite health").Desc("x").Lines(rng, 1).End();
  names.GameLine("Unlimited Key").End();
  return {{"", t.s}, {"names", names.s}};
}

Variants Quotes(Rng& rng, const std::string& eol) {
  // clang-format off
  const char* const kLines[] = {
      "\"Name\" trailing",   "\"Name\"\"",    "\"Na\"me\"",   "\"Name",        "Name\"",
      "x\"Name\"",           " \"Name\"",     "\"\"\"\"",     "\"",            "\"\"",
      "\"Name\" \" .off",    "\"Desc\".off\"", "'Name'",      "\"Na\tme\"",    "\"a\" \"b\"",
  };
  // clang-format on
  Variants v;
  for (size_t i = 0; i < sizeof kLines / sizeof kLines[0]; ++i) {
    Text game{eol, ""};  // as a game line
    game.L(kLines[i]).Desc("Code").Lines(rng, 1).End();
    PlainGame(game, rng, 1);
    v.push_back({"game" + std::to_string(i), game.s});
    Text desc{eol, ""};  // as a description line
    desc.GameLine("Quotes").Desc("First").Lines(rng, 1).L(kLines[i]).Lines(rng, 1).End();
    PlainGame(desc, rng, 1);
    v.push_back({"desc" + std::to_string(i), desc.s});
  }
  Text code{eol, ""};  // a quote inside a code line
  code.GameLine("Quoted Line").Desc("A").L("8001\"2345 FFFF").End();
  v.push_back({"codeline", code.s});
  return v;
}

// An empty name at the very start, one between two valid games, and empty descriptions, on and
// off. "blank" uses a single blank instead, which is not an empty string.
Variants EmptyNames(Rng& rng, const std::string& eol) {
  Variants v;
  Text first{eol, ""};
  first.GameLine("").Desc("Code").Lines(rng, 1).End();
  PlainGame(first, rng, 2);
  v.push_back({"first", first.s});
  Text middle{eol, ""};
  PlainGame(middle, rng, 1);
  middle.GameLine("").End();
  PlainGame(middle, rng, 1);
  v.push_back({"middle", middle.s});
  Text desc{eol, ""};
  desc.GameLine("Empty Description").Desc("").Lines(rng, 1).Desc("", true).Lines(rng, 1).End();
  v.push_back({"desc", desc.s});
  Text blank{eol, ""};
  blank.GameLine(" ").Desc(" ").Lines(rng, 1).End();
  v.push_back({"blank", blank.s});
  return v;
}

Variants EndLines(Rng& rng, const std::string& eol) {
  Variants v;
  auto add = [&v](const char* name, const Text& t) { v.push_back({name, t.s}); };
  Text last{eol, ""};
  PlainGame(last, rng, 2);
  last.GameLine("No End").Desc("Code").Lines(rng, 2);
  add("missinglast", last);
  Text between{eol, ""};
  // There is no end line after this game, so the next game's name stands where a description may
  // stand, and as a quoted line it has the form of one.
  between.GameLine("First").Desc("Code").Lines(rng, 1);
  PlainGame(between, rng, 2);
  add("missingbetween", between);
  Text extra{eol, ""};
  PlainGame(extra, rng, 1);
  // Two end lines that close no open game, then an empty line and a valid game; one more end line
  // is the last thing in the file.
  extra.L(".end").L(".end").L("");
  PlainGame(extra, rng, 1);
  extra.L(".end");
  add("extra", extra);
  Text lone{eol, ""};
  lone.L(".");
  PlainGame(lone, rng, 1);
  lone.L(".").L(".");
  PlainGame(lone, rng, 1);
  add("lone", lone);
  const char* const kSpellings[] = {".END", ".e",       ". end", ".end garbage",
                                    ".",    ".end.end", "..end"};
  for (size_t i = 0; i < sizeof kSpellings / sizeof kSpellings[0]; ++i) {
    Text t{eol, ""};
    // L(kSpellings[i]) replaces the real end line. The empty line and the plain game behind it are
    // the same as after a correct end line, which leaves the spelling as the one odd thing in the
    // list.
    t.GameLine("Spelled").Desc("Code").Lines(rng, 1).L(kSpellings[i]).L("");
    PlainGame(t, rng, 1);
    v.push_back({"spell" + std::to_string(i), t.s});
  }
  Text after{eol, ""};  // what stands on the line after an end line
  // Uses L(".end") because End would put an empty line between the end line and the code line, and
  // the point is that they are neighbours.
  after.GameLine("A").Desc("Code").Lines(rng, 1).L(".end").Lines(rng, 1);
  PlainGame(after, rng, 1);
  add("codeafter", after);
  Text desc_after{eol, ""};
  desc_after.GameLine("A").Desc("Code").Lines(rng, 1).L(".end").Desc("Stray").Lines(rng, 1);
  PlainGame(desc_after, rng, 1);
  add("descafter", desc_after);
  Text only{eol, ""};
  only.L(".end");
  add("only", only);
  return v;
}

Variants NulBytes(Rng& rng, const std::string& eol) {
  // Made from a count and a character. A NUL inside a literal would end the string when it is
  // converted from a char pointer.
  const std::string nul(1, '\0');
  const std::pair<const char*, std::string> kLines[] = {
      {"name", "\"Na" + nul + "me\""},
      {"desc", "\"De" + nul + "sc\""},
      {"start", nul + "\"Name\""},
      {"alone", nul},
      {"code", "8001" + nul + "2345 FFFF"},
      {"comment", "# " + nul + " remark"},
      {"end", ".end" + nul},
  };
  Variants v;
  for (const auto& l : kLines) {
    Text t{eol, ""};
    t.GameLine("Before").Desc("Code").Lines(rng, 1).End();
    // The variant's name decides the place. "name" stands as a game line and "end" as the end
    // line; the rest stand between two code lines of the game "Holder". A new entry in the table
    // falls into that last group unless a branch is added for it.
    if (std::string(l.first) == "name") {
      t.L(l.second).Desc("Code").Lines(rng, 1).End();
    } else if (std::string(l.first) == "end") {
      t.GameLine("At End").Desc("Code").Lines(rng, 1).L(l.second).L("");
    } else {
      t.GameLine("Holder").Desc("Code").Lines(rng, 1).L(l.second).Lines(rng, 1).End();
    }
    PlainGame(t, rng, 1);
    v.push_back({l.first, t.s});
  }
  // A text saved as UTF-16: every other byte NUL.
  std::string utf16 = "\xFF\xFE";
  // The mark FF FE announces little-endian units, so each character is followed by its zero high
  // byte. The line ends are CR LF in the text itself, whatever `eol` is.
  for (char c : std::string("\"Wide Game\"\r\n\"Code\"\r\n80012345 FFFF\r\n.end\r\n")) {
    utf16 += c;
    utf16 += '\0';
  }
  v.push_back({"utf16", utf16});
  return v;
}

Variants HighBytes(Rng& rng, const std::string& eol) {
  Variants v;
  Text t{eol, ""};
  // clang-format off
  t.GameLine("Caf\xE9 R\xFC" "ckkehr").Desc("Gro\xDF\xE9 Leben").Lines(rng, 1);
  // The literals are split after the escape because \x takes as many hex digits as follow it: the
  // b and e of "ber" would otherwise become part of the number.
  t.Desc("\xFC" "ber alles").Lines(rng, 1).Desc("\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF").Lines(rng, 1);
  // clang-format on
  t.Desc("\x80\x81\x9F\xA0").Lines(rng, 1).L("# \xE9\xE8\xFF comment").End();
  t.GameLine("\xFFStart").Desc("x").Lines(rng, 1).End();
  v.push_back({"", t.s});
  Text code{eol, ""};
  // clang-format off
  code.GameLine("High In Code").Desc("x").L("8001\xE9" "2345 FFFF").End();
  // clang-format on
  v.push_back({"code", code.s});
  Text ff{eol, ""};  // a game name that starts with 0xFF, alone
  // clang-format off
  ff.GameLine("\xFF" "Start").Desc("x").Lines(rng, 1).End();
  // clang-format on
  v.push_back({"ffname", ff.s});
  // Every byte from 0x80 on, eight to a description.
  Text all{eol, ""};
  all.GameLine("All High Bytes");
  // `b` is an int so that the loop can pass 0xFF and stop. It makes 16 descriptions, from
  // 0x80-0x87 up to 0xF8-0xFF.
  for (int b = 0x80; b <= 0xFF; b += 8) {
    std::string d;
    for (int i = 0; i < 8; ++i) d += static_cast<char>(b + i);
    all.Desc(d).Lines(rng, 1);
    // True for 0xB8 and 0xF8, that is after every eighth description. The game is closed there and
    // a new one opened, named "More High Bytes 184" and "More High Bytes 248". The last one gets
    // no codes before the final End.
    if ((b & 0x3F) == 0x38) {
      all.End();
      all.GameLine("More High Bytes " + std::to_string(b));
    }
  }
  all.End();
  v.push_back({"all", all.s});
  return v;
}

Variants Indented(Rng& rng, const std::string& eol) {
  const char* const kIndents[] = {" ", "\t", "  "};
  const char* const kKinds[] = {"game", "desc", "code", "end", "comment"};
  Variants v;
  for (const char* indent : kIndents) {
    for (const char* kind : kKinds) {
      std::string k = kind;
      std::string in = indent;
      Text t{eol, ""};
      // Just the line whose kind matches gets the indent. Both arms of the code line's choice draw
      // one random line, so the kinds use up the random sequence alike.
      t.L(k == "game" ? in + "\"Indented\"" : "\"Indented\"");
      t.L(k == "desc" ? in + "\"Code\"" : "\"Code\"");
      t.L(k == "code" ? in + Hex12(rng) : Hex12(rng));
      if (k == "comment") t.L(in + "# remark");
      t.Lines(rng, 1);
      t.L(k == "end" ? in + ".end" : ".end").L("");
      PlainGame(t, rng, 1);
      // The length of the indent is part of the name, and a tab and a single blank are both one
      // character long. The "tab" suffix keeps "game1" and "game1tab" apart; CaseWriter refuses a
      // name that comes twice.
      v.push_back({k + std::to_string(in.size()) + (in[0] == '\t' ? "tab" : ""), t.s});
    }
  }
  return v;
}

Variants CodeLineSpellings(Rng& rng, const std::string& eol) {
  // clang-format off
  const char* const kLines[] = {
      "80012345 ffff", "8001 2345 ffff", "80012345:FFFF", "80-01-23-45 FF-FF", "80012345\tFFFF",
      "800123 45FFFF", "80012345FFFF", "80012345 FFFF ; not a hex remark", "80012345 FFFF see",
      "0x80012345 0xFFFF", "80012345 FFF", "80012345 FFFFF", "8001234G FFFF", "GGGG",
      "80012345", "   80012345 FFFF", "80012345 FFFF   ",
  };
  // clang-format on
  Variants v;
  // The spelling stands between two ordinary code lines, with one list for each. As the names are
  // indexes into the table, new spellings at its end leave the existing cases as they were.
  for (size_t i = 0; i < sizeof kLines / sizeof kLines[0]; ++i) {
    Text t{eol, ""};
    t.GameLine("Spellings").Desc("Code").Lines(rng, 1).L(kLines[i]).Lines(rng, 1).End();
    v.push_back({std::to_string(i), t.s});
  }
  return v;
}

Variants OddFiles(Rng& rng, const std::string& eol) {
  Variants v;
  // Whole files that hold no game, down to zero bytes. "empty" and "ctrlz" do not use `eol`, so
  // their contents are the same for both line ends.
  v.push_back({"empty", ""});
  v.push_back({"eol", eol});
  v.push_back({"comments", "# one" + eol + "# two" + eol + eol});
  v.push_back({"blanks", "   " + eol + "\t" + eol});
  v.push_back({"ctrlz", "\x1A"});
  Text nofinal{eol, ""};
  PlainGame(nofinal, rng, 2);
  // The .s at the end of the chain is the text of `nofinal` itself, since the calls return a
  // reference to it. The end line is added there without a line end, so the file stops right after
  // "d".
  nofinal.GameLine("No Final Line End").Desc("Code").Lines(rng, 1).s += ".end";
  v.push_back({"nofinal", nofinal.s});
  Text gaps{eol, ""};  // empty lines everywhere they may stand
  gaps.L("").GameLine("Gaps").L("").Desc("Code").L("").Lines(rng, 1).L("").Lines(rng, 1).L("");
  gaps.Desc("Two").Lines(rng, 1).L("").End().L("").L("");
  v.push_back({"gaps", gaps.s});
  return v;
}

// The line ends themselves: CR LF, LF, CR CR LF, lone CR, LF CR, mixed.
Variants LineEnds(Rng& rng, const std::string&) {
  // The line end passed in is ignored, because the table below supplies them; AddShapes calls this
  // shape for one line end only.
  Variants v;
  const char* const kEnds[] = {"\r\r\n", "\r", "\n\r", "\r\n\r\n"};
  for (size_t i = 0; i < sizeof kEnds / sizeof kEnds[0]; ++i) {
    Text t{kEnds[i], ""};
    PlainGame(t, rng, 2);
    PlainGame(t, rng, 1);
    v.push_back({std::to_string(i), t.s});
  }
  Text mixed{"\n", ""};
  for (int g = 0; g < 4; ++g) {
    // Changes the line end between games: games 0 and 2 end their lines in LF, games 1 and 3 in CR
    // LF.
    mixed.eol = g % 2 ? "\r\n" : "\n";
    PlainGame(mixed, rng, 2);
  }
  v.push_back({"mixed", mixed.s});
  return v;
}

// Counts at their limits, for both ROM types (255 codes and 127/128 lines
// for ROM type 2, 207 for ROM type 1).
Variants CountLimits(Rng& rng, const std::string& eol) {
  Variants v;
  // The last count that fits and the first that does not, for both ROM types in one loop.
  // AddShapes compiles each list for both, so a list of 208 codes is over the limit for ROM type 1
  // and within it for ROM type 2.
  for (int codes : {207, 208, 255, 256}) {
    Text t{eol, ""};
    t.GameLine("Codes " + std::to_string(codes));
    for (int c = 0; c < codes; ++c) t.Desc("C" + std::to_string(c)).Lines(rng, 1);
    t.End();
    v.push_back({"codes" + std::to_string(codes), t.s});
  }
  for (int lines : {127, 128, 129, 207, 208}) {
    // On and off are both tried at each count, since an on code and an off code without lines are
    // stored as different bytes and need not share one limit.
    for (bool off : {false, true}) {
      Text t{eol, ""};
      t.GameLine("Lines").Desc("Many", off).Lines(rng, lines).End();
      v.push_back({"lines" + std::to_string(lines) + (off ? "off" : "on"), t.s});
    }
  }
  // The master code's own lines at the limit for ROM type 1, with an ordinary code behind them.
  for (int lines : {207, 208}) {
    Text t{eol, ""};
    t.GameLine("Master Lines")
        .L("\"Master Code\"")
        .Lines(rng, lines)
        .Desc("Code")
        .Lines(rng, 1)
        .End();
    v.push_back({"master" + std::to_string(lines), t.s});
  }
  // 30 and 31 characters, with and without an off marker.
  const std::string c30(30, 'n');
  // clang-format off
  const std::pair<const char*, std::string> kLines[] = {
      {"name30", "\"" + c30 + "\""},         {"name31", "\"" + c30 + "n\""},
      {"desc30off", "\"" + c30 + "\" .off"}, {"desc31off", "\"" + c30 + "d\" .off"},
      {"desc31tight", "\"" + c30 + "d\".off"}, {"desc27tight", "\"" + std::string(27, 'd') + "\".off"},
      {"desc28tight", "\"" + std::string(28, 'd') + "\".off"}, {"desc30words", "\"infinite health infinite he\""},
  };
  // clang-format on
  for (const auto& l : kLines) {
    Text t{eol, ""};
    // The first four letters of the variant's name choose the place: those that start with "name"
    // are game lines and the others descriptions. A new entry has to be named to match.
    if (std::string(l.first).compare(0, 4, "name") == 0) {
      t.L(l.second).Desc("Code").Lines(rng, 1).End();
    } else {
      t.GameLine("Lengths").L(l.second).Lines(rng, 1).End();
    }
    v.push_back({l.first, t.s});
  }
  Text games{eol, ""};  // more games than a 16-bit count holds
  // 65,537 is one more than the 65,536 values of 16 bits, so a counter of that size would end at
  // 1. The shortest possible games keep the file small: with LF a game takes 4 + 5 = 9 bytes.
  for (int g = 0; g < 65537; ++g) games.L("\"G\"").L(".end");
  v.push_back({"games65537", games.s});
  return v;
}

// A list mixing everything at random, valid or not.
std::string RandomList(Rng& rng) {
  // CR LF and LF stand here twice and CR CR LF once, which makes the usual line ends the more
  // frequent picks.
  const char* const kEols[] = {"\r\n", "\n", "\r\n", "\n", "\r\r\n"};
  Text t{rng.Pick(kEols), ""};
  const std::string kJunk[] = {"#",
                               "",
                               " ",
                               ".",
                               "\"",
                               "\"\"",
                               "junk",
                               "\t\"Tab\"",
                               "\x1A",
                               "8001",
                               ".end",
                               "\"x\"y\"",
                               std::string(1, '\0')};
  int games = rng.Range(0, 12);
  for (int g = 0; g < games; ++g) {
    if (rng.Chance(10)) t.L("# game " + std::to_string(g));
    std::string name = rng.Chance(5) ? "" : rng.Pick(kNames);
    // Appends one byte from 0x80 to 0xFF; Below(128) gives 0 to 127.
    if (rng.Chance(3)) name += static_cast<char>(0x80 + rng.Below(128));
    t.GameLine(name);
    if (rng.Chance(15)) t.L("\"Master Code\"").Lines(rng, rng.Range(0, 3));
    int codes = rng.Range(0, 5);
    for (int c = 0; c < codes; ++c) {
      // A long run of remarks, up to 300 lines, in front of some descriptions.
      if (rng.Chance(10)) {
        for (int i = rng.Range(1, 300); i > 0; --i) t.L("# c");
      }
      std::string d = rng.Pick(kDescriptions);
      // Up to 60 letters more, which can take a description well past 30 characters.
      if (rng.Chance(5)) d += std::string(static_cast<size_t>(rng.Range(1, 60)), 'z');
      const char* const kOffs[] = {"", "", "", " .off", ".OFF", " .of"};
      t.L("\"" + d + "\"" + rng.Pick(kOffs));
      int lines = rng.Range(0, 4);
      for (int i = 0; i < lines; ++i) {
        if (rng.Chance(5)) t.L(rng.Chance(50) ? "" : "# between");
        std::string line = Hex12(rng);
        // Damage to a code line: here one character less, below one more. The insertion point is
        // under the line's length, so the extra "A" does not land at the end.
        if (rng.Chance(4)) line.erase(rng.Below(static_cast<uint32_t>(line.size())), 1);
        if (rng.Chance(4)) line.insert(rng.Below(static_cast<uint32_t>(line.size())), "A");
        // A code line of 13 characters behind 60 to 90 blanks ends somewhere from column 73 to
        // 103, so some lines fit in 79 characters, some are cut within the code and some lie
        // wholly behind that point.
        if (rng.Chance(3)) line = std::string(static_cast<size_t>(rng.Range(60, 90)), ' ') + line;
        t.L(line);
      }
    }
    if (rng.Chance(4)) t.L(rng.Pick(kJunk));
    // Most games get their end line. When it is missing, the next game's lines run on in this one;
    // the last Chance in this loop does the opposite and adds a stray end line.
    if (rng.Chance(93)) t.L(".end");
    if (rng.Chance(70)) t.L("");
    if (rng.Chance(5)) t.L(".end");
  }
  // Cuts some lists at any byte. The + 1 lets the full length come up too, and keeps Below from
  // being called with 0 when the list is empty.
  if (rng.Chance(20)) t.s.resize(rng.Below(static_cast<uint32_t>(t.s.size() + 1)));
  return t.s;
}

// ---------------------------------------------------------------- binaries

std::string Description(Rng& rng, int rom_type) {
  std::string d = rng.Pick(kDescriptions);
  // With the one byte that may be inserted below, a description stays at 25 characters or fewer.
  // The byte comes from 0xF6 to 0xFF for ROM type 2 (0xF6 plus 0 to 9) and from 0xF9 to 0xFF for
  // ROM type 1 (0xF9 plus 0 to 6), and can go anywhere, both ends included.
  if (d.size() > 24) d.resize(24);
  // Word tokens as a compile stores them, and for ROM type 1 the characters
  // that its conversion to text spells out.
  if (rng.Chance(50))
    d.insert(rng.Below(static_cast<uint32_t>(d.size() + 1)), 1,
             static_cast<char>(rom_type == 2 ? 0xF6 + rng.Below(10) : 0xF9 + rng.Below(7)));
  return d;
}

Game RandomGame(Rng& rng, int rom_type, int max_codes, int max_lines) {
  Game g;
  g.name = rng.Pick(kNames);
  // Separate master lines are given to ROM type 1 games only; for ROM type 2 `master` stays empty.
  if (rom_type == 1 && rng.Chance(25)) {
    for (int i = rng.Range(1, 3); i > 0; --i) g.master.push_back(RandomLine(rng));
  }
  // The count is drawn once, in the loop's start. With max_codes 0 the body does not run, which is
  // why `many` in Binaries may pass 0 for max_lines as well; with any codes, max_lines must be at
  // least 1 to leave an on code a valid range.
  for (int c = rng.Range(0, max_codes); c > 0; --c) {
    Code code;
    code.description = Description(rng, rom_type);
    code.off = rng.Chance(30);
    // An off code may have no lines, while an on code gets at least one.
    int lines = rng.Range(code.off ? 0 : 1, max_lines);
    for (int i = 0; i < lines; ++i) code.lines.push_back(RandomLine(rng));
    g.codes.push_back(code);
  }
  return g;
}

std::vector<Game> RandomGames(Rng& rng, int rom_type, int games, int max_codes, int max_lines) {
  std::vector<Game> out;
  for (int i = 0; i < games; ++i) out.push_back(RandomGame(rng, rom_type, max_codes, max_lines));
  return out;
}

// Turns the model's games into the bytes of a list. Every value of rom_type but 2 means ROM type
// 1, so callers must pass 1 or 2.
std::string Encode(const std::vector<Game>& games, int rom_type) {
  return rom_type == 2 ? bench::Binary200(games) : bench::Binary199(games);
}

// Binaries that a compile could write, and ones it never does.
Variants Binaries(Rng& rng, int rom_type) {
  // The variants up to "oddbytes" and the last one, "allbytes", are made for both ROM types. Those
  // between depend on how one format is laid out and differ by type. They share one random
  // sequence, so a new draw in the middle changes the bytes of the later ones.
  Variants v;
  v.push_back({"random", Encode(RandomGames(rng, rom_type, 40, 6, 4), rom_type)});
  v.push_back({"empty", Encode({}, rom_type)});
  v.push_back({"nocodes", Encode(std::vector<Game>(5, Game{"No Codes", {}, {}}), rom_type)});
  Game nolines{"No Lines", {}, {Code{"On", false, {}}, Code{"Off", true, {}}}};
  v.push_back({"nolines", Encode({nolines, nolines}, rom_type)});
  // With both limits at 0 this gives a name, and perhaps master lines, but no codes; the loop then
  // fills in the largest number the ROM type takes. Codes with an even index are off.
  Game many = RandomGame(rng, rom_type, 0, 0);
  for (int c = 0; c < (rom_type == 2 ? 255 : 207); ++c) {
    many.codes.push_back(Code{"C" + std::to_string(c), c % 2 == 0, {RandomLine(rng)}});
  }
  v.push_back({"maxcodes", Encode({many}, rom_type)});
  // A name of 44 characters and a description of 45, put into a binary directly, where no compile
  // has checked their length.
  Game longer{"A Name Longer Than Thirty Characters Is Here",
              {},
              {Code{std::string(45, 'L'), false, {RandomLine(rng)}}}};
  v.push_back({"long", Encode({longer}, rom_type)});
  // The name and the description hold a quote, CR, LF and 0x1A, characters that have a meaning of
  // their own in a text list.
  Game odd{"Quote\" CR\r LF\n Z\x1A", {}, {Code{"Q\"\r\n\x1A", false, {RandomLine(rng)}}}};
  v.push_back({"oddbytes", Encode({odd}, rom_type)});
  if (rom_type == 2) {
    std::vector<Game> games = RandomGames(rng, 2, 5, 3, 3);
    // Cuts off the 4-byte header so that the same records can stand behind headers with other
    // counts.
    std::string body = bench::Binary200(games).substr(4);
    // The records are of 5 games, so 0 and 3 are too small, and 9 and the largest 32-bit value too
    // large. The last variant is named count4294967295.
    for (uint32_t count : {0u, 3u, 9u, 0xFFFFFFFFu}) {
      std::string b;
      bench::AppendHeader200(b, count);
      v.push_back({"count" + std::to_string(count), b + body});
    }
    v.push_back({"trailing", bench::Binary200(games) + "\x01\x02garbage"});
    std::vector<Game> gap = games;
    // Inserted at index 2, so two games come before the one with the empty name and three after
    // it.
    gap.insert(gap.begin() + 2, Game{"", {}, {}});
    v.push_back({"emptyname", bench::Binary200(gap)});
    // 0x80: an on code without lines; 0x00 an off code without.
    Game edge{"Edge Counts", {}, {}};
    // One random line repeated 128 times, not 128 different ones. The off code has one line more
    // than the on code below.
    edge.codes.push_back(Code{"Off 128", true, std::vector<CodeLine>(128, RandomLine(rng))});
    edge.codes.push_back(Code{"On 127", false, std::vector<CodeLine>(127, RandomLine(rng))});
    v.push_back({"edgecounts", bench::Binary200({edge})});
  } else {
    std::vector<Game> games = RandomGames(rng, 1, 5, 3, 3);
    std::string old;
    // This list is put together by hand from three games, because its records are of two kinds: a
    // writer adds the first, then a raw byte goes in, and a second writer goes on from there and
    // closes the list.
    bench::Writer199 w(old);
    w.NewGameRecord();
    w.GameRecord(games[0]);
    old += '\0';  // an old record: 0x00, then a game record
    bench::Writer199 w2(old);
    w2.GameRecord(games[1]);
    w2.GameRecord(games[2]);
    w2.EndMarker();
    v.push_back({"oldrecord", old});
    v.push_back({"aftermarker", bench::Binary199(games) + "after the marker"});
    std::string nomarker = bench::Binary199(games);
    v.push_back({"nomarker", nomarker.substr(0, nomarker.size() - 14)});
    std::string ff(19, 'N');
    // 19 bytes is also the length that AddBinaries takes as a valid start for ROM type 1. Here
    // they are all the letter N, with nothing but 0xFF behind them.
    v.push_back({"ffafter19", ff + std::string(40, '\xFF')});
    std::string low = bench::Binary199({Game{"Low Count", {}, {}}});
    // The place is counted as 19 bytes of start, 9 for the letters of "Low Count" and 1 more,
    // which makes offset 29. A name of another length would move it.
    low[19 + 10] = '\x2F';  // the code count below 0x30
    v.push_back({"lowcount", low});
    Game master{"Master Only", {RandomLine(rng), RandomLine(rng)}, {}};
    v.push_back({"master", bench::Binary199({master, master})});
  }
  // Every byte value but 0x00 in one description.
  std::string all;
  // An int counter can pass 0xFF and end the loop. The result is a description of 255 bytes.
  for (int b = 0x01; b <= 0xFF; ++b) all += static_cast<char>(b);
  Game high{"High", {}, {Code{all, false, {CodeLine{0x80012345, 0xFFFF}}}}};
  v.push_back({"allbytes", Encode({high}, rom_type)});
  return v;
}

// ---------------------------------------------------------------- sizes

std::string Invariant(int n) {
  // A description that title case and the word tokens leave as it is.
  return "Code " + std::to_string(n);
}

// Games whose compiled size is exactly `target` bytes, found by adding
// filler games and then trying small last games until one fits.
std::vector<Game> GamesOfSize(Rng& rng, int rom_type, size_t target) {
  // Builds up to the target in two stages: games of about the same size until at most 200 bytes
  // are left, then a search for one last game that fills the rest exactly.
  std::vector<Game> games;
  auto size = [rom_type](const std::vector<Game>& g) { return Encode(g, rom_type).size(); };
  size_t now = size(games);
  int n = 0;
  // When this ends, `now` is at least target - 200: for a target of 16,385 that is 16,185 or more.
  // A filler game must come to no more than 200 bytes, since it would otherwise step over the
  // target, and nothing below makes a list smaller again.
  while (now + 200 < target) {
    Game g{"Size Game " + std::to_string(n), {}, {}};
    for (int c = 0; c < 4; ++c) {
      Code code{Invariant(c), c == 3, {}};
      for (int i = 0; i < 2; ++i) code.lines.push_back(RandomLine(rng));
      g.codes.push_back(code);
    }
    games.push_back(g);
    now = size(games);
    ++n;
  }
  // The size with one more game, from the size without it: ROM type 2 adds
  // its record, ROM type 1 its record padded from where the end marker was.
  auto with = [rom_type](size_t before, const Game& g) {
    // Works out one record instead of encoding the whole list, which matters with up to 30 + 2,790
    // tries a round.
    std::string record;
    if (rom_type == 2) {
      bench::AppendGame200(record, g);
    } else {
      // The new record starts where the end marker stood, so its padding has to be counted from
      // that position and not from 0 or from the end of the list.
      bench::Writer199(record, before - bench::Writer199::kEndMarkerSize).GameRecord(g);
    }
    // Also right for ROM type 1: the end marker is already part of `before` and only moves behind
    // the new record.
    return before + record.size();
  };
  // The loop leaves only through an exact match. A round without one adds a small game and tries
  // again from the new size.
  for (;;) {
    now = size(games);
    // A game without codes first: ROM type 1 pads every code to a position
    // divisible by 4, so only such a game reaches every size.
    for (int a = 1; a <= 30; ++a) {
      Game g{std::string(static_cast<size_t>(a), 'F'), {}, {}};
      if (with(now, g) == target) {
        games.push_back(g);
        return games;
      }
    }
    // 30 name lengths, 31 description lengths and 3 line counts give 2,790 games to try. The code
    // is off, so it may have no lines.
    for (int a = 1; a <= 30; ++a) {
      for (int b = 0; b <= 30; ++b) {
        for (int lines = 0; lines <= 2; ++lines) {
          Game g{std::string(static_cast<size_t>(a), 'F'),
                 {},
                 {Code{std::string(static_cast<size_t>(b), 'f'), true, {}}}};
          g.codes[0].lines.assign(static_cast<size_t>(lines), CodeLine{0x80012345, 0xFFFF});
          if (with(now, g) == target) {
            games.push_back(g);
            return games;
          }
        }
      }
    }
    games.push_back(Game{"Filler", {}, {}});
  }
}

// ---------------------------------------------------------------- damage

// One mutation of a line, or false when it does not apply.
using Mutation = std::function<bool(std::string&)>;

// A mutation changes the line in place, and false tells the caller to skip it. "delete" and
// "double" affect how many lines there are, so they leave a mark starting with 0x01 for Join to
// act on. The digit mutations look for hex characters in any line, not just code lines:
// "dropdigit" turns .end into .nd, and "baddigit" turns it into .enG.
std::vector<std::pair<const char*, Mutation>> Mutations() {
  // The cast matters for bytes from 0x80 on, which are negative where char is signed; isxdigit is
  // undefined for negative values other than EOF.
  auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  // clang-format off
  return {
      {"dropquote1", [](std::string& l) { size_t p = l.find('"'); if (p == std::string::npos) return false; l.erase(p, 1); return true; }},
      {"dropquote2", [](std::string& l) { size_t p = l.rfind('"'); if (p == std::string::npos || p == l.find('"')) return false; l.erase(p, 1); return true; }},
      {"addquote", [](std::string& l) { l.insert(l.size() / 2, "\""); return true; }},
      {"adddigit", [](std::string& l) { l.insert(l.size() / 2, "7"); return true; }},
      {"dropdigit", [hex](std::string& l) { for (size_t i = 0; i < l.size(); ++i) if (hex(l[i])) { l.erase(i, 1); return true; } return false; }},
      {"baddigit", [hex](std::string& l) { for (size_t i = l.size(); i-- > 0;) if (hex(l[i])) { l[i] = 'G'; return true; } return false; }},
      {"delete", [](std::string& l) { l = "\x01" "DELETE"; return true; }},
      {"double", [](std::string& l) { l = l + "\x01" "DOUBLE" + l; return true; }},
      {"dot", [](std::string& l) { l = "."; return true; }},
      {"empty", [](std::string& l) { if (l.empty()) return false; l.clear(); return true; }},
      {"indent", [](std::string& l) { l.insert(0, " "); return true; }},
      {"addoff", [](std::string& l) { l += " .off"; return true; }},
      {"half", [](std::string& l) { if (l.size() < 2) return false; l.resize(l.size() / 2); return true; }},
      {"long", [](std::string& l) { l += std::string(90, 'y'); return true; }},
  };
  // clang-format on
}

// The valid lists that are damaged, as lines.
std::vector<std::vector<std::string>> DamageBases(Rng& rng, int rom_type) {
  // The lines are kept apart and without line ends, so that a mutation can be applied to a single
  // one; Join puts the list together afterwards.
  std::vector<std::vector<std::string>> bases;
  for (int b = 0; b < 3; ++b) {
    std::vector<std::string> lines = {"# list " + std::to_string(b)};
    for (int g = 0; g < 3; ++g) {
      lines.push_back("\"" + std::string(rng.Pick(kNames)) + "\"");
      // The master code moves with the list: list 0 has it in its first game, list 1 in the second
      // and list 2 in the third. ROM type 2 lists have none.
      if (rom_type == 1 && g == b) {
        lines.push_back("\"Master Code\"");
        lines.push_back(Hex12(rng));
      }
      // Two or three codes: in list 0 the games have 2, 3 and 2. The second code of a game is off
      // and has two lines, the others have one.
      for (int c = 0; c < 2 + (g + b) % 2; ++c) {
        lines.push_back("\"" + std::string(rng.Pick(kDescriptions)) + "\"" +
                        (c == 1 ? " .off" : ""));
        for (int i = 0; i < 1 + c % 2; ++i) lines.push_back(Hex12(rng));
        if (c == 0 && g == 1) lines.push_back("# remark");
      }
      lines.push_back(".end");
      lines.push_back("");
    }
    bases.push_back(lines);
  }
  return bases;
}

// Joins lines with `eol` after each, the last one included, and carries out the marks that
// Mutations leaves. Cheat files go through it as well, by way of WithEol; their lines must not
// contain those marks.
std::string Join(const std::vector<std::string>& lines, const std::string& eol) {
  std::string out;
  for (const std::string& l : lines) {
    // clang-format off
    if (l == "\x01" "DELETE") continue;
    size_t d = l.find("\x01" "DOUBLE");
    // clang-format on
    if (d != std::string::npos) {
      // 7 is the length of the mark, the byte 0x01 and the six letters of DOUBLE. What stands
      // before and after it are the two copies of the line.
      out += l.substr(0, d) + eol + l.substr(d + 7) + eol;
    } else {
      out += l + eol;
    }
  }
  return out;
}

// ---------------------------------------------------------------- cases

std::string Compile(int t, bool case_switch, const std::string& from = "list.txt",
                    const std::string& to = "list.bin") {
  // Gives, for example, "list.txt list.bin 2 /CASE". The names must be free of blanks, since the
  // arguments are split at them.
  return from + " " + to + " " + std::to_string(t) + (case_switch ? " /CASE" : "");
}

int AddExamples(CaseWriter& w, const std::string& folder) {
  std::vector<std::string> names;
  // A folder that cannot be opened is not reported here; it leaves `names` empty, and the message
  // below covers that and a folder without examples alike.
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      // The length test leaves out a file named just ".txt", which would have an empty stem. The
      // comparison heeds letter case, so "A.TXT" is not taken.
      if (n.size() > 4 && n.compare(n.size() - 4, 4, ".txt") == 0) names.push_back(n);
    }
    closedir(d);
  }
  if (names.empty()) {
    std::fprintf(stderr, "bench_compare_cases: no examples in %s\n", folder.c_str());
    return 1;
  }
  // readdir gives names in whatever order the file system has them; sorting makes the order of the
  // work the same everywhere.
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    std::ifstream in(folder + "/" + n, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string stem = n.substr(0, n.size() - 4);
    for (int t : {1, 2}) {
      for (bool c : {false, true}) {
        // Three runs in one folder, each using the file that the one before wrote: compile,
        // convert back to text, compile that text. Every example gives four cases, two ROM types
        // with and without /CASE.
        if (w.Add("ex-" + stem + "-t" + std::to_string(t) + (c ? "-case" : ""), {{n, bytes.str()}},
                  {{"", Compile(t, c, n, stem + ".bin")},
                   {"", stem + ".bin back.txt " + std::to_string(t)},
                   {"", Compile(t, c, "back.txt", "back.bin")}})) {
          return 1;
        }
      }
    }
  }
  return 0;
}

int AddShapes(CaseWriter& w) {
  // clang-format off
  const std::pair<const char*, Shape> kShapes[] = {
      {"manygames", ManyGames},       {"nocodes", NoCodes},
      {"nolines", NoLines},           {"off", OffSpellings},
      {"master", MasterCodes},        {"comments", ThousandsOfComments},
      {"long", LongLines},            {"ctrlz", CtrlZ},
      {"tokens", Tokens},             {"quotes", Quotes},
      {"emptyname", EmptyNames},      {"endlines", EndLines},
      {"nul", NulBytes},              {"high", HighBytes},
      {"indent", Indented},           {"codeline", CodeLineSpellings},
      {"oddfile", OddFiles},          {"lineends", LineEnds},
      {"counts", CountLimits},
  };
  // clang-format on
  uint64_t seed = 1;
  for (const auto& shape : kShapes) {
    for (const char* eol : {"\r\n", "\n"}) {
      // Each shape and line end has a seed of its own, handed out in table order: manygames takes
      // 1 and 2, nocodes 3 and 4. A shape added in the middle would change the seeds of all later
      // ones, and with them the bytes of their cases. The CR LF and LF lists of a shape also
      // differ in their random codes.
      Rng rng(seed++);
      for (const auto& variant : shape.second(rng, eol)) {
        // Gives names such as shape-nocodes-packed-crlf, to which the ROM type and "-case" are
        // added. The lineends shape is left after its first turn, so its cases carry "-crlf"
        // although they use other line ends.
        std::string base = std::string("shape-") + shape.first +
                           (variant.first.empty() ? "" : "-") + variant.first +
                           (eol[0] == '\r' ? "-crlf" : "-lf");
        for (int t : {1, 2}) {
          for (bool c : {false, true}) {
            std::string name = base + "-t" + std::to_string(t) + (c ? "-case" : "");
            if (w.Add(name, {{"list.txt", variant.second}},
                      {{"", Compile(t, c)}, {"", "list.bin back.txt " + std::to_string(t)}})) {
              return 1;
            }
          }
        }
      }
      // Lists whose line ends are the subject are written once.
      if (std::string(shape.first) == "lineends") break;
    }
  }
  return 0;
}

int AddRandomLists(CaseWriter& w) {
  for (int i = 0; i < 400; ++i) {
    // Seeded by the case's own number, so a single list does not depend on how many come before
    // it.
    Rng rng(1000 + static_cast<uint64_t>(i));
    int t = 1 + i % 2;
    // i is halved first so that both ROM types get the switch: cases 0 and 1 have it, 2 to 5 do
    // not, 6 and 7 have it again, and within each pair the types are 1 and 2.
    bool c = (i / 2) % 3 == 0;
    char name[32];
    std::snprintf(name, sizeof name, "random-%03d", i);
    if (w.Add(name, {{"list.txt", RandomList(rng)}},
              {{"", Compile(t, c)}, {"", "list.bin back.txt " + std::to_string(t)}})) {
      return 1;
    }
  }
  return 0;
}

int AddDamagedLists(CaseWriter& w) {
  const auto mutations = Mutations();
  for (int t : {1, 2}) {
    Rng rng(500 + static_cast<uint64_t>(t));
    auto bases = DamageBases(rng, t);
    for (size_t b = 0; b < bases.size(); ++b) {
      // Remembers the texts already made from this list, so that two mutations with the same
      // outcome give one case. It starts empty for each list.
      std::set<std::string> seen;
      for (size_t line = 0; line < bases[b].size(); ++line) {
        for (const auto& m : mutations) {
          std::vector<std::string> lines = bases[b];
          // Works on a fresh copy of the lines, so damage does not add up: a case differs from its
          // valid list by one mutation of one line.
          if (!m.second(lines[line])) continue;
          // One line in three gives a list with LF, the others CR LF. The choice depends on the
          // line and not on the mutation, so all the damage to one line is seen with the same line
          // end.
          std::string eol = (line + b) % 3 == 0 ? "\n" : "\r\n";
          std::string text = Join(lines, eol);
          if (!seen.insert(text).second) continue;
          char name[96];
          std::snprintf(name, sizeof name, "damage-t%d-b%zu-l%02zu-%s", t, b, line, m.first);
          if (w.Add(name, {{"list.txt", text}}, {{"", Compile(t, line % 4 == 3)}})) return 1;
        }
      }
    }
  }
  return 0;
}

int AddBinaries(CaseWriter& w) {
  for (int t : {1, 2}) {
    const std::string ts = std::to_string(t);
    // 3 - t swaps the two ROM types: 1 gives 2 and 2 gives 1.
    const std::string other = std::to_string(3 - t);
    Rng rng(700 + static_cast<uint64_t>(t));
    for (const auto& v : Binaries(rng, t)) {
      std::string name = "bin-t" + ts + "-" + v.first;
      // The text is compiled into again.bin so that list.bin, the source of the first run, stays
      // as it was. The second case has the same bytes read as the other ROM type.
      if (w.Add(name, {{"list.bin", v.second}},
                {{"", "list.bin list.txt " + ts},
                 {"", Compile(t, false, "list.txt", "again.bin")}}) ||
          w.Add(name + "-as-t" + other, {{"list.bin", v.second}},
                {{"", "list.bin list.txt " + other}})) {
        return 1;
      }
    }
    // Every truncation of a few small binaries.
    for (int b = 0; b < 3; ++b) {
      std::string whole = Encode(RandomGames(rng, t, 3, 2, 2), t);
      // Limits the number of cases, as the loop below writes one for each length from 0 up to one
      // byte less than the whole.
      if (whole.size() > 160) whole.resize(160);
      for (size_t n = 0; n < whole.size(); ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "cut-t%d-b%d-%03zu", t, b, n);
        if (w.Add(name, {{"list.bin", whole.substr(0, n)}}, {{"", "list.bin list.txt " + ts}}))
          return 1;
      }
    }
    // One byte changed, at every place of two binaries.
    const uint8_t kValues[] = {0x00, 0xFF, 0x80, 0x30, 0x2F, 0x7F, 0x01, 0x81};
    for (int b = 0; b < 2; ++b) {
      std::string whole = Encode(RandomGames(rng, t, 3, 2, 2), t);
      if (whole.size() > 150) whole.resize(150);
      for (size_t p = 0; p < whole.size(); ++p) {
        std::string changed = whole;
        // The values go round with the position, and the second binary starts one further: byte 0
        // becomes 0x00 in the first and 0xFF in the second.
        uint8_t value = kValues[(p + static_cast<size_t>(b)) % 8];
        // Makes sure that the byte really changes. Where a 0x30 is already in place, 0x31 is
        // written instead.
        if (static_cast<uint8_t>(changed[p]) == value) value ^= 0x01;
        changed[p] = static_cast<char>(value);
        char name[64];
        std::snprintf(name, sizeof name, "byte-t%d-b%d-%03zu", t, b, p);
        if (w.Add(name, {{"list.bin", changed}}, {{"", "list.bin list.txt " + ts}})) return 1;
      }
    }
    // Random bytes, some behind a valid start.
    for (int i = 0; i < 60; ++i) {
      std::string bytes;
      // Every third file starts with the opening bytes of an empty list, 4 for ROM type 2 and 19
      // for ROM type 1, so that a reader gets past the start and meets the noise where records
      // should be. Up to 400 random bytes follow.
      if (i % 3 == 0) bytes = Encode({}, t).substr(0, t == 2 ? 4 : 19);
      for (int n = rng.Range(0, 400); n > 0; --n) bytes += static_cast<char>(rng.Below(256));
      char name[64];
      std::snprintf(name, sizeof name, "noise-t%d-%02d", t, i);
      if (w.Add(name, {{"list.bin", bytes}}, {{"", "list.bin list.txt " + ts}})) return 1;
    }
  }
  return 0;
}

int AddSizeLimits(CaseWriter& w) {
  for (int t : {1, 2}) {
    // The limits come from the format headers, so these cases move along when a limit there
    // changes.
    const size_t limit = t == 2 ? gs200::kMaxListSize : gs199::kMaxListSize;
    Rng rng(900 + static_cast<uint64_t>(t));
    for (size_t size : {limit, limit + 1}) {
      // Asks for a list of exactly the limit and then for one a single byte longer. The names and
      // descriptions that GamesOfSize uses are meant to keep their length through a compile, so
      // the text below compiles to the size that was counted here.
      std::vector<Game> games = GamesOfSize(rng, t, size);
      std::string text = bench::ListText(games, "\r\n");
      std::string tag = "limit-t" + std::to_string(t) + (size == limit ? "-fits" : "-over");
      for (bool c : {false, true}) {
        if (w.Add(tag + (c ? "-case" : ""), {{"list.txt", text}}, {{"", Compile(t, c)}})) return 1;
      }
      // A destination that exists: "y" writes it, "n" leaves it.
      for (const char* answer : {"y", "n"}) {
        // The answer is the whole standard input, without a line end. The old content is short and
        // plain, which makes it easy to see whether the destination was replaced.
        if (w.Add(tag + "-exists-" + answer, {{"list.txt", text}, {"list.bin", "old bytes\n"}},
                  {{answer, Compile(t, false)}})) {
          return 1;
        }
      }
      // The same games as a finished binary, converted to text: this tries the size limit from the
      // reading side.
      if (w.Add(tag + "-bin", {{"list.bin", Encode(games, t)}},
                {{"", "list.bin list.txt " + std::to_string(t)}})) {
        return 1;
      }
    }
  }
  return 0;
}

int AddCommandLines(CaseWriter& w) {
  Rng rng(42);
  Text t{"\r\n", ""};
  PlainGame(t, rng, 2);
  const std::string list = t.s;
  // The list and both binaries come from one random sequence, so their order here fixes their
  // bytes.
  const std::string bin2 = Encode(RandomGames(rng, 2, 2, 2, 2), 2);
  const std::string bin1 = Encode(RandomGames(rng, 1, 2, 2, 2), 1);
  struct Line {
    const char* name;
    std::vector<File> files;
    std::string input;
    std::string args;
  };
  const std::vector<File> txt = {{"list.txt", list}};
  // Both files exist in these two sets, so either direction meets a destination that is already
  // there. The sets differ in the ROM type of list.bin.
  const std::vector<File> both2 = {{"list.txt", list}, {"list.bin", bin2}};
  const std::vector<File> both1 = {{"list.txt", list}, {"list.bin", bin1}};
  // An entry is the name, the starting files, the standard input and the arguments. Where the
  // destination exists beforehand the input is "y", so that a run that asks before overwriting
  // gets an answer.
  const Line kLines[] = {
      {"noargs", txt, "", ""},
      {"onearg", txt, "", "list.txt"},
      {"twoargs", txt, "", "list.txt list.bin"},
      {"type0", txt, "", "list.txt list.bin 0"},
      {"type3", txt, "", "list.txt list.bin 3"},
      {"type9", txt, "", "list.txt list.bin 9"},
      {"typeslash", txt, "", "list.txt list.bin /"},
      {"typeletter", txt, "", "list.txt list.bin x"},
      {"typefirst", txt, "", "2 list.txt list.bin"},
      {"typemiddle", txt, "", "list.txt 1 list.bin"},
      {"twotypes", txt, "", "list.txt list.bin 1 2"},
      {"tentype", txt, "", "list.txt list.bin 2 10"},
      {"switchfirst", txt, "", "/CASE list.txt list.bin 2"},
      {"switchlower", txt, "", "list.txt list.bin 2 /case"},
      {"switchnocase", txt, "", "list.txt list.bin 2 /NOCASE"},
      {"switchx", txt, "", "list.txt list.bin 2 /X"},
      {"threenames", txt, "", "list.txt middle.bin list.bin 2"},
      {"manyargs", txt, "", "list.txt a b c d e f g list.bin 2 /X /Y"},
      {"sametype", txt, "", "list.txt other.txt 2"},
      {"bothbin", both2, "", "list.bin other.bin 2"},
      {"badext", txt, "", "list.tx list.bin 2"},
      {"upper", {{"LIST.TXT", list}}, "", "LIST.TXT LIST.BIN 2"},
      {"nodot", {{"listtxt", list}}, "", "listtxt listbin 2"},
      {"shortnames", txt, "", "ab cd 2"},
      {"nosource", txt, "", "missing.txt list.bin 2"},
      {"nosourcebin", txt, "", "missing.bin list.txt 2"},
      {"sourcedir", {{"dir.txt/", ""}}, "", "dir.txt list.bin 2"},
      {"destdir", {{"list.txt", list}, {"out.bin/", ""}}, "y", "list.txt out.bin 2"},
      {"destsub", {{"list.txt", list}, {"sub/", ""}}, "", "list.txt sub/list.bin 2"},
      {"destnofolder", txt, "", "list.txt nowhere/list.bin 2"},
      {"exists-type3", both2, "y", "list.txt list.bin 3"},
      // A named pipe that nothing reads, and a device that takes no bytes.
      {"destpipe", {{"list.txt", list}, {"out.bin|", ""}}, "y", "list.txt out.bin 2"},
      {"destpipetxt", {{"list.bin", bin2}, {"out.txt|", ""}}, "y", "list.bin out.txt 2"},
      {"devfull", {{"list.txt", list}, {"full.bin@", "/dev/full"}}, "y", "list.txt full.bin 2"},
      {"devfulltxt", {{"list.bin", bin1}, {"full.txt@", "/dev/full"}}, "y", "list.bin full.txt 1"},
      {"exists-type7", both2, "y", "list.bin list.txt 7"},
  };
  for (const Line& l : kLines) {
    // Every entry becomes a case of a single run.
    if (w.Add(std::string("cli-") + l.name, l.files, {{l.input, l.args}})) return 1;
  }
  // The overwrite prompt, both directions, both ROM types.
  const char* const kAnswers[] = {"y", "Y", "n", "", "yes", "\n", "N"};
  for (int type : {1, 2}) {
    for (const char* a : kAnswers) {
      // An empty answer and a lone line feed cannot stand in a folder name, so they become "none"
      // and "lf". The tags for y and Y, and for n and N, differ in letter case alone, so the cases
      // folder has to be on a file system that tells them apart.
      std::string tag = std::string("-t") + std::to_string(type) + "-" +
                        (a[0] == '\0'   ? "none"
                         : a[0] == '\n' ? "lf"
                                        : a);
      const std::vector<File>& both = type == 2 ? both2 : both1;
      // The first case overwrites list.bin from the text, the second list.txt from the binary; all
      // else is equal.
      if (w.Add("cli-overwrite-bin" + tag, both, {{a, Compile(type, false)}}) ||
          w.Add("cli-overwrite-txt" + tag, both,
                {{a, "list.bin list.txt " + std::to_string(type)}})) {
        return 1;
      }
    }
    // No destination yet, in both directions.
    const std::vector<File> bin = {{"list.bin", type == 2 ? bin2 : bin1}};
    if (w.Add("cli-new-bin-t" + std::to_string(type), txt, {{"", Compile(type, false)}}) ||
        w.Add("cli-new-txt-t" + std::to_string(type), bin,
              {{"", "list.bin list.txt " + std::to_string(type)}})) {
      return 1;
    }
  }
  return 0;
}

// ---------------------------------------------------------------- cheat files

// Descriptions as the collections write them: too long, repeated, empty,
// master codes, quotes and control characters, letters beyond ASCII in
// UTF-8, in Latin-1 and in UTF-8 read as Latin-1 and saved again.
const char* const kChtDescriptions[] = {
    "Infinite Health",
    "Max Money",
    "",
    "Infinite Health And Ammo For Everyone (P1 - VS Mode)",
    "Player 1 Unlimited Energy In Versus Mode",
    "Have All Weapons And Armor-Sheila",
    "Have All Weapons And Armor-Marcus",
    "Enable Code (Must Be On)",
    "Master Code",
    "(M) Always On",
    "Mastercode For Disc 2",
    "Moon Jump",
    "Unzerst\xC3\x83\xC2\xB6rbar",
    "Caf\xC3\xA9 Key \xE2\x98\x85",
    "Say \"Hi\" Twice",
    "Tab\tInside",
    "  Leading Blanks",
    "Double  Blank",
    "Maximum Level Number Version 2 Minimum",
    "infinite health",
    "INFINITE HEALTH",
    "Infinite Lives For Player 2 In The Second Arena Mode",
    "Infinite Lives For Player 2 In The Second Arena Mode",
    "Walk Through Walls (Hold L2 + R2 While Walking)",
    "Key",
};

// Code types the cartridge runs and ones it does not.
const char* const kChtTypes[] = {"80", "30", "D0", "E0", "10", "11", "20", "21", "50",
                                 "C0", "C2", "D6", "E3", "00", "81", "70", "40", "1F"};

// Lines encrypted by another cheat device: each scheme, kept, left out.
// clang-format off
const char* const kEncrypted[] = {
    "$8429C0FCC18A", "$343515969CCF", "$742C758932FE", "$85B5F8E1D1B4", "$35B9DD14CE30",
    "$75B24C21CFCD", "$86628D665C37", "$3666729B59BB", "$765DE1A65A5A", "$877DBE2CD51C",
    "$377AF5DED298", "$77d3b7873635", "$1424D891B1A0", "$C424D891B1A0", "$8329C0FCC18A",
    "$8429C0FC",
};
// clang-format on

// A literal's bytes, NUL bytes too.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
  // N counts the terminating NUL of the literal, hence the - 1. NUL bytes inside the text are
  // kept, where a conversion from a char pointer would stop at the first.
  return std::string(text, N - 1);
}

std::string HexDigits(uint32_t value, int digits) {
  char text[16];
  // The width is a minimum and pads with zeros: 0x2A with 4 digits gives 002A. Larger values would
  // come out longer, so callers draw theirs below 1 << 24 for 6 digits and below 1 << 16 for 4.
  std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(value));
  return text;
}

// The pieces of one code line in one of the spellings the import reads,
// or, unless `clean`, at times one that it leaves out.
std::vector<std::string> ChtPieces(Rng& rng, bool clean) {
  // The first 14 types are run by the cartridge.
  const std::string type = kChtTypes[rng.Below(clean || rng.Chance(70) ? 14 : 18)];
  // Two digits of type and six random ones make the 8-digit address. The variant with three pieces
  // splits it in the middle, as in D006, BE6C and 0000.
  const std::string address = type + HexDigits(rng.Below(1u << 24), 6);
  const std::string value = HexDigits(rng.Below(1u << 16), 4);
  // A clean line draws 0 to 8: four special spellings, and five chances for the plain one under
  // default. The spellings that may be left out have the numbers from 9 on, so a new valid one
  // needs a number below 9 to be reachable for clean lines.
  switch (rng.Below(clean ? 9 : 13)) {
    case 0: return {address + ":" + value};
    case 1: return {address + value};
    case 2: return {address.substr(0, 4), address.substr(4), value};
    case 3: return {address, value};
    case 9: return {rng.Pick(kEncrypted)};
    case 10: return {address + " 0000" + value};  // another device's 8+8 digits
    case 11: return {address.substr(0, 6) + " ??"};
    case 12: return {address.substr(0, 7)};
    default: return {address + " " + value};
  }
}

// A code's pieces, each its own string; one in three may be left out.
std::vector<std::string> ChtCode(Rng& rng, int max_lines) {
  std::vector<std::string> pieces;
  // Codes that may have more than 10 lines are kept clean, because the lists that go over a game's
  // counts need all of their lines to be read.
  const bool clean = max_lines > 10 || rng.Chance(67);
  for (int n = rng.Range(rng.Chance(5) ? 0 : 1, max_lines); n > 0; --n) {
    // The pieces of all lines end up in one flat list. Whether three pieces are one line or three
    // can be seen afterwards from their digits alone.
    for (std::string& p : ChtPieces(rng, clean)) pieces.push_back(p);
  }
  return pieces;
}

std::string JoinPieces(const std::vector<std::string>& pieces) {
  std::string out;
  // Puts "+" between the pieces and none in front; no pieces give an empty string.
  for (const std::string& p : pieces) out += (out.empty() ? "" : "+") + p;
  return out;
}

// A key = value file of `codes` codes: keys in any order and case, numbers
// with leading zeros, values over several lines, keys met twice.
std::vector<std::string> KeyValueLines(Rng& rng, int codes, int max_lines) {
  std::vector<std::string> l = {"cheats = " + std::to_string(codes), ""};
  for (int k = 0; k < codes; ++k) {
    // Some keys are in upper case and some have a leading zero, such as cheat05 for code 5. Within
    // one entry the key keeps the same spelling.
    const std::string key = std::string(rng.Chance(5) ? "CHEAT" : "cheat") +
                            (rng.Chance(10) ? "0" : "") + std::to_string(k);
    std::vector<std::string> entry = {key + "_desc = \"" + rng.Pick(kChtDescriptions) + "\""};
    std::vector<std::string> pieces = ChtCode(rng, max_lines);
    if (rng.Chance(15) && pieces.size() > 1) {  // a code's lines on lines of their own
      // The opening quote stands before the first piece and the closing one behind the last, so
      // the value runs over several lines. This needs at least two pieces.
      entry.push_back(key + "_code = \"" + pieces[0]);
      for (size_t i = 1; i < pieces.size(); ++i)
        entry.push_back(pieces[i] + (i + 1 == pieces.size() ? "\"" : ""));
    } else {
      entry.push_back(key + "_code = \"" + JoinPieces(pieces) + "\"");
    }
    if (!rng.Chance(10)) entry.push_back(key + "_enable = " + (rng.Chance(40) ? "true" : "false"));
    if (rng.Chance(5)) entry.push_back(key + "_handler = 1");
    // Swaps the description with the entry's last line, so a code's keys do not always begin with
    // its description.
    if (rng.Chance(20)) std::swap(entry[0], entry[entry.size() - 1]);
    for (std::string& e : entry) l.push_back(e);
    l.push_back("");
  }
  return l;
}

// A bracketed file: sections on and off, keys, comments, values to pick
// from options or a range, codes without lines.
std::vector<std::string> BracketedLines(Rng& rng, int codes, int max_lines) {
  std::vector<std::string> l;
  for (int k = 0; k < codes; ++k) {
    // A star after the bracket marks a section that is on.
    l.push_back(std::string("[") + (rng.Chance(40) ? "*" : "") + rng.Pick(kChtDescriptions) + "]");
    if (rng.Chance(20)) l.push_back("Author = Dana");
    if (rng.Chance(10)) l.push_back(rng.Chance(50) ? "# a remark" : "; a remark");
    std::vector<std::string> pieces = ChtCode(rng, max_lines);
    if (rng.Chance(50)) {
      // With no pieces this adds an empty line, which leaves the section without a code.
      l.push_back(JoinPieces(pieces));
    } else {
      for (const std::string& p : pieces) l.push_back(p);
    }
    if (rng.Chance(15)) {
      l.push_back(std::string(kChtTypes[rng.Below(14)]) + "012345 " +
                  (rng.Chance(50) ? "00??" : "????"));
      const char* const kOptions[] = {
          "Option = Ten:10", "Option = Most:0xFF",     "Option = Too Many:256", "Option = No Value",
          "Option = Empty:", "Option = Hex Case:0Xab", "Option = Wide:0x12345", "Option = Zero:0"};
      for (int n = rng.Range(0, 4); n > 0; --n) l.push_back(rng.Pick(kOptions));
    } else if (rng.Chance(5)) {
      l.push_back("80020002 00??");
      l.push_back("OptionRange = 0:99");
    }
    if (rng.Chance(30)) l.push_back("");
  }
  return l;
}

// The name belongs to the case as much as the bytes do, since the import gets it on its command
// line; letter case, length and brackets in it vary on purpose.
struct ChtFile {
  std::string name;
  std::string bytes;
};

std::string WithEol(const std::vector<std::string>& lines, int form) {
  const char* const kEols[] = {"\n", "\r\n", "\r"};
  // 0, 1 and 2 stand for LF, CR LF and CR, and larger numbers go round again.
  return Join(lines, kEols[form % 3]);
}

// Cheat files made from the model: both layouts, per-disc files, every line
// end, byte order marks, lists over the size limit and over a game's counts.
std::vector<ChtFile> GeneratedChtFiles() {
  std::vector<ChtFile> files;
  const char* const kTitles[] = {
      "Demo Quest II (USA) (1999) (Made-Up Soft) {SLUS-01234} <dq2>",
      "Pinball \"Deluxe\" [b] (Europe) {SLES-00001}",
      "Starlane Drifters - The Long Road Home Of The Drifters (Disc 1 (Of 2)) {SCUS-94000}",
      "(Disc 1) {SCUS-94001}", "Cobalt Warden"};
  for (int i = 0; i < 120; ++i) {
    Rng rng(3000 + static_cast<uint64_t>(i));
    // Even files have keys and values, odd ones brackets.
    const bool bracketed = i % 2 == 1;
    // Files 9, 19, 29 and so on have hundreds of codes. These are odd numbers, so all of them are
    // bracketed.
    const int codes = i % 10 == 9 ? rng.Range(260, 700) : rng.Range(1, 12);
    // Files 4, 19, 34 and so on may have codes of up to 300 lines. File 19 meets both conditions
    // and has hundreds of such codes.
    const int max_lines = i % 15 == 4 ? 300 : 4;
    std::vector<std::string> lines =
        bracketed ? BracketedLines(rng, codes, max_lines) : KeyValueLines(rng, codes, max_lines);
    if (bracketed && i % 3 == 0)
      lines.insert(lines.begin(), std::string("; CHTDB: ; [ ") + rng.Pick(kTitles) + " ]");
    // The byte order mark goes on after the lines are joined, so it stands before everything else,
    // title line included. i / 2 gives the two layouts of a pair the same line end: files 0 and 1
    // have LF, 2 and 3 CR LF, 4 and 5 CR.
    std::string bytes = (i % 7 == 3 ? "\xEF\xBB\xBF" : "") + WithEol(lines, i / 2);
    const char* const kNames[] = {"game.cht",
                                  "SLUS-01234.cht",
                                  "GAME.CHT",
                                  "Demo_Quest_(USA)_[!].cht",
                                  "AVeryLongGameNameThatGoesOnAndOnWithoutEnd(Europe)(En,Fr).cht",
                                  "x.Cht"};
    // i % 6 keeps odd and even apart, so game.cht, GAME.CHT and the very long name go to key and
    // value files and the other three to bracketed ones.
    files.push_back({kNames[i % 6], bytes});
  }
  return files;
}

// Cheat files written out for one rule each.
std::vector<std::pair<std::string, ChtFile>> FixedChtFiles() {
  // The two plain files, one for each layout, that several entries build on: behind a byte order
  // mark, twice in a row, or with a key repeated at the end. An entry is the case's name and then
  // the file's name and bytes; text with NUL bytes inside goes through Bytes.
  const std::string kv =
      "cheats = 2\ncheat0_desc = \"Infinite Health\"\ncheat0_code = \"80012345+FFFF\"\n"
      "cheat0_enable = true\ncheat1_desc = \"Max Money\"\ncheat1_code = \"80023456 0063\"\n";
  // Uses CR LF and, in its second code, "+" in place of the blank.
  const std::string br = "[*Infinite Health]\r\n80012345 FFFF\r\n[Max Money]\r\n80023456+0063\r\n";
  // clang-format off
  return {
      {"notcheat", {"list.cht", "\"Demo Game\"\r\n\"Infinite Health\"\r\n80012345 FFFF\r\n.end\r\n"}},
      {"empty", {"empty.cht", ""}},
      {"blank", {"blank.cht", "\n\n  \r\n"}},
      {"comments", {"c.cht", "# only\n; comments\n"}},
      {"utf16", {"utf16.cht", Bytes("\xFF\xFE[\0*\0A\0]\0\n\0")}},
      {"nul-kv", {"nul.cht", Bytes("cheats = 1\ncheat0_desc = \"A\0B\"\ncheat0_code = \"80012345 0001\"\n")}},
      {"nul-br", {"nul.cht", Bytes("[A]\n8001\0" "2345 0001\n[B]\n80012345 0002\n")}},
      {"nul-start", {"nul.cht", Bytes("\0cheats = 1\ncheat0_code = \"80012345 0001\"\n")}},
      {"zero", {"zero.cht", "cheats = 0\n"}},
      {"nonekept", {"none.cht", "cheats = 2\ncheat0_desc = \"Search\"\ncheat1_code = \"8001234\"\n"}},
      {"nonekept-br", {"none.cht", "[Search]\n[Wide]\n80012345 00010001\n[Type]\n81012345 0001\n"}},
      {"kv", {"game.cht", kv}},
      {"kv-crlf", {"game.cht", "cheats = 1\r\ncheat0_desc = \"A\"\r\ncheat0_code = \"80012345 0001\"\r\n"}},
      {"kv-cr", {"game.cht", "cheats = 1\rcheat0_desc = \"A\"\rcheat0_code = \"80012345 0001\"\r"}},
      {"kv-bom", {"game.cht", "\xEF\xBB\xBF" + kv}},
      {"kv-cat", {"game.cht", kv + kv}},
      {"kv-twice", {"game.cht", kv + "cheat0_desc = \"Again\"\ncheat0_code = \"80034567 0001\"\n"}},
      {"kv-digits", {"game.cht", "cheat01_desc = \"One\"\ncheat1_code = \"80012345 0001\"\ncheat002_code = \"80012345 0002\"\n"}},
      {"kv-unclosed", {"game.cht", "cheat0_desc = \"Open\ncheat0_code = \"80012345 0001\ncheat1_desc = \"B\"\ncheat1_code = \"80012345 0002\"\n"}},
      {"kv-overlines", {"game.cht", "cheat0_desc = \"Split\"\ncheat0_code = \"80012345\nFFFF\n80012347 0001\"\n"}},
      {"kv-nokeys", {"game.cht", "cheats = 3\n"}},
      {"br", {"game.cht", br}},
      {"br-bom-cr", {"game.cht", "\xEF\xBB\xBF[*Caf\xC3\xA9]\r80012345 FFFF\r"}},
      {"br-latin1", {"game.cht", "[*Caf\xE9 \xC4rger]\n80012345 FFFF\n[\xDF\xFE\xF0]\n80012345 0001\n"}},
      {"br-mixed", {"game.cht", "[*Caf\xC3\xA9 \xE9]\n80012345 FFFF\n"}},
      {"br-double", {"game.cht", "[*Unzerst\xC3\x83\xC2\xB6rbar]\n80012345 FFFF\n"}},
      {"br-before", {"game.cht", "80099999 9999\n[*A]\n80012345 FFFF\n"}},
      {"br-empty", {"game.cht", "[*]\n80012345 FFFF\n[]\n80012345 0001\n"}},
      {"br-options", {"Dungeon_Quest.cht", "[Gold]\nAuthor = Dana\n80010000 00??\nOption = Ten:10\nOption = Most:0xFF\n"
                                           "Option = Too Many:256\n[*Moon Jump]\nD006+BE6C+0000\n8007+6E3C+1A5E\n"}},
      {"br-optruns", {"game.cht", "[Two Runs]\n8001??00 ??00\nOption = A:0x12\n[Nibble]\n80012345 000?\nOption = Big:16\nOption = Ok:0xF\n"}},
      {"br-range", {"game.cht", "[Range]\n80020002 00??\nOptionRange = 0:99\n[*Kept]\n80012345 0001\n"}},
      {"br-nooption", {"game.cht", "[Open]\n8005B934 ????\n[*Kept]\n80012345 0001\n"}},
      {"chtdb", {"SLUS-01234.cht", "; CHTDB: ; [ Demo Quest II (USA) (1999) (Made-Up Soft) {SLUS-01234} <dq2> ]\n\n"
                                   "[*Enable Code (Must Be On)]\nD0012345 0001\n\n"
                                   "[Infinite Health And Ammo For Everyone (P1 - VS Mode)]\n80012345 0064\n"}},
      {"chtdb-second", {"SLUS-01234.cht", "; A comment\n; CHTDB: ; [ Demo Quest ]\n[A]\n80012345 0001\n"}},
      {"chtdb-cut", {"SLUS-01234.cht", "; CHTDB: ; [ Demo Quest (Disc 1 (Of 2)) {SLUS-1} <dq"}},
      {"encrypted", {"game.cht", "cheat0_desc = \"Scheme 4\"\ncheat0_code = \"$8429C0FCC18A+$343515969CCF+$742C758932FE\"\n"
                                 "cheat1_desc = \"Scheme 7\"\ncheat1_code = \"$877DBE2CD51C+$377AF5DED298+$77d3b7873635\"\n"
                                 "cheat2_desc = \"Other Type\"\ncheat2_code = \"$C424D891B1A0\"\n"
                                 "cheat3_desc = \"No Scheme\"\ncheat3_code = \"$8329C0FCC18A\"\n"
                                 "cheat4_desc = \"Too Short\"\ncheat4_code = \"$8429C0FC+C18A\"\n"}},
      {"master", {"m.cht", "[*MASTER CODE (Must Be On)]\nD0012345 0001\n[Infinite Lives]\n80012345 0009\n"
                           "[*Second Master Code]\nD0012345 0002\n"}},
      {"types", {"game.cht", "[Types]\n81012345 0001\n70012345 0001\n40012345 0001\n[*Kept]\nE3012345 0001\n"}},
  };
  // clang-format on
}

int AddImports(CaseWriter& w) {
  std::vector<std::pair<std::string, ChtFile>> files = FixedChtFiles();
  int n = 0;
  // Generated files join the same list as gen0, gen1 and so on, so the number is also the index
  // that fixes the file's seed and layout.
  for (ChtFile& f : GeneratedChtFiles()) files.push_back({"gen" + std::to_string(n++), f});
  for (const auto& named : files) {
    const ChtFile& f = named.second;
    for (int t : {1, 2}) {
      const std::string ts = std::to_string(t);
      const std::string base = "cht-" + named.first + "-t" + ts;
      const std::string import = f.name + " game.txt " + ts;
      // Three cases for each file and ROM type: import and compile, the same with /CASE in both
      // runs, and the import alone with /CHECK. They are separate cases, so none starts with files
      // that another has written.
      if (w.Add(base, {{f.name, f.bytes}}, {{"", import}, {"", "game.txt game.bin " + ts}}) ||
          w.Add(base + "-case", {{f.name, f.bytes}},
                {{"", import + " /CASE"}, {"", "game.txt game.bin " + ts + " /CASE"}}) ||
          w.Add(base + "-check", {{f.name, f.bytes}}, {{"", import + " /CHECK"}})) {
        return 1;
      }
    }
  }
  // An existing destination: the question answered, or /Y.
  const ChtFile kv = {"game.cht",
                      "cheats = 1\ncheat0_desc = \"A\"\ncheat0_code = \"80012345 0001\"\n"};
  // The cheat file and a destination that is already there, with content that no import produces.
  const std::vector<File> exists = {{kv.name, kv.bytes}, {"game.txt", "old list\n"}};
  const std::pair<const char*, Step> kAnswers[] = {
      {"y", {"y", kv.name + " game.txt 2"}},        {"n", {"n", kv.name + " game.txt 2"}},
      {"none", {"", kv.name + " game.txt 1"}},      {"slashy", {"", kv.name + " game.txt 1 /Y"}},
      {"refused-y", {"y", "empty.cht game.txt 2"}}, {"same", {"y", kv.name + " " + kv.name + " 2"}},
      {"type3", {"y", kv.name + " game.txt 3"}}};
  for (const auto& a : kAnswers) {
    std::vector<File> with = exists;
    // Present in all of these cases, though only "refused-y" names it as its source: a file
    // without codes, with a destination that exists.
    with.push_back({"empty.cht", ""});
    if (w.Add(std::string("cht-exists-") + a.first, with, {a.second})) return 1;
  }
  return 0;
}

// A per-disc file of `sections` codes of one to four lines, most with a
// value picked from 20 to 300 options, for the disc `disc` of `title`.
std::string OptionsFile(Rng& rng, const std::string& title, int disc, int sections) {
  // Disc 1 gives the number SLUS-01001, disc 2 SLUS-01002.
  std::string file = "; CHTDB: ; [ " + title + " (Disc " + std::to_string(disc) + ") {SLUS-0" +
                     std::to_string(1000 + disc) + "} ]\n";
  for (int k = 0; k < sections; ++k) {
    const bool options = rng.Chance(80);
    // Four sections share a stage number: section 5 is "Stage 1 Item 5".
    file += "[Stage " + std::to_string(k / 4) + " Item " + std::to_string(k) + "]\n";
    const int lines = rng.Range(1, 4);
    for (int l = 0; l < lines; ++l) {
      char line[32];
      std::snprintf(line, sizeof line, "8001%04X %04X", (k * 8 + l * 2) & 0xFFFF, l & 0xFFFF);
      file += options && l == lines - 1 ? std::string(line, 11) + "??\n" : std::string(line) + "\n";
    }
    for (int o = options ? rng.Range(20, 300) : 0; o > 0; --o) {
      // Options count down to 1. The value is taken modulo 256 to fit the one open byte: item 300
      // has the value 44, the same as item 44.
      file += "Option = Item " + std::to_string(o) + ":" + std::to_string(o % 256) + "\n";
    }
  }
  return file;
}

// Folders of cheat files imported into one list, each for both ROM types,
// to text and compiled, plain and with /CHECK: games of several files (two
// discs, both layouts, a file and its copy, two regions, a title with a
// region and without), files of one game apart among the others, lists
// that fit, that need options out, that need games out, a first game too
// large alone.
int AddManyImports(CaseWriter& w) {
  // Made once and shared by all the folders; these take the contents only and give the files names
  // of their own.
  const std::vector<ChtFile> generated = GeneratedChtFiles();
  const char* const kGames[] = {"Demo Quest", "Cobalt Warden", "Tin Harbor", "Pale Engine"};
  const char* const kGroups[] = {"",          " (USA)",          " (Europe)",
                                 " (Disc 1)", " (Disc 2)",       " [b]",
                                 " (Japan)",  " (USA) (Disc 2)", " (USA, Europe)"};
  for (int k = 0; k < 40; ++k) {
    Rng rng(7000 + static_cast<uint64_t>(k));
    // The folder has to be the first entry, since CaseWriter makes entries in order and the files
    // go inside it.
    std::vector<File> files = {{"cheats/", ""}};
    std::set<std::string> names;
    const auto add = [&](std::string name, std::string bytes) {
      // The random names can repeat. The first file of a name is kept and later ones are dropped,
      // as writing them would replace the first.
      if (!names.insert(name).second) return;
      files.push_back({"cheats/" + name, std::move(bytes)});
    };
    for (int i = rng.Range(2, 8); i > 0; --i) {
      const std::string name = std::string(rng.Pick(kGames)) + rng.Pick(kGroups);
      const std::string& bytes =
          generated[rng.Below(static_cast<uint32_t>(generated.size()))].bytes;
      add(name + ".cht", bytes);
      if (rng.Chance(25))
        add(name + " Copy.cht", bytes);  // every code twice, or a title of its own
    }
    // Of every four folders one has two discs, one has a single disc and two have none.
    const int discs = k % 4 == 1 ? 2 : k % 4 == 3 ? 1 : 0;
    for (int d = 1; d <= discs; ++d) {
      // Where k % 8 is 3 there is one disc, with up to 80 sections that may have hundreds of
      // options each; otherwise a disc has 4 to 12 sections.
      add("Starlane Disc " + std::to_string(d) + ".cht",
          OptionsFile(rng, "Starlane Drifters", d, rng.Range(4, k % 8 == 3 ? 80 : 12)));
    }
    for (int t : {1, 2}) {
      const std::string ts = " " + std::to_string(t);
      // The four runs share one folder, so the two with /CHECK start with the list.txt and
      // list.bin that the first two may have written.
      if (w.Add("many-" + std::to_string(k) + "-t" + std::to_string(t), files,
                {{"", "cheats/ list.txt" + ts},
                 {"", "cheats/ list.bin" + ts},
                 {"", "cheats/ list.txt" + ts + " /CHECK"},
                 {"", "cheats/ list.bin" + ts + " /CASE /CHECK"}})) {
        return 1;
      }
    }
  }
  return 0;
}

// ---------------------------------------------------------------- exports

// The games as a text list that compiles: descriptions without the bytes
// that a compile stores for word tokens.
std::string PlainText(std::vector<Game> games) {
  // `games` is a copy, so the caller's games keep their token bytes.
  for (Game& g : games) {
    for (Code& code : g.codes) {
      // remove_if moves the kept bytes to the front and erase cuts off the rest. The cast is
      // needed because a char from 0x80 on may be negative and would then not compare as large.
      code.description.erase(
          std::remove_if(code.description.begin(), code.description.end(),
                         [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; }),
          code.description.end());
    }
  }
  return bench::ListText(games, "\r\n");
}

// Text lists written for one rule of the export each.
std::vector<std::pair<std::string, std::string>> FixedExportLists() {
  // clang-format off
  return {
      {"nogames", "# nothing but a remark\r\n\r\n"},
      {"empty", ""},
      {"nocodes", "\"Empty One\"\r\n.end\r\n\"Empty Two\"\r\n.end\r\n"},
      {"nolines", "\"No Lines\"\r\n\"Off Without\" .off\r\n\"Kept\"\r\n80012345 0001\r\n.end\r\n"
                  "\"Without Codes\"\r\n.end\r\n"},
      {"filenames", "\"Cobalt/Warden: Part*2?\"\r\n\"A\"\r\n80012345 0001\r\n.end\r\n"
                    "\"Pale Engine <x>|y\\\\z\"\r\n\"A\"\r\n80012345 0001\r\n.end\r\n"
                    "\"Tin Harbor\"\r\n\"A\"\r\n80012345 0001\r\n.end\r\n"
                    "\"TIN HARBOR\"\r\n\"B\"\r\n80012345 0002\r\n.end\r\n"
                    "\"Tin Harbor\"\r\n\"C\"\r\n80012345 0003\r\n.end\r\n"
                    "\"Tin Harbor 2\"\r\n\"D\"\r\n80012345 0004\r\n.end\r\n"
                    "\"..\"\r\n\"E\"\r\n80012345 0005\r\n.end\r\n"
                    "\"Tin Harbor 2\"\r\n\"F\"\r\n80012345 0006\r\n.end\r\n"},
      {"master", "\"Master Game\"\r\n\"Master Code\"\r\nD0012345 0001\r\n\"infinite health\"\r\n80012345 0063\r\n"
                 "\"Keys Of Have\" .off\r\n80012345 0001\r\n.end\r\n"},
      {"tokens", "\"Token Words\"\r\n\"infinite health\"\r\n80012345 0001\r\n\"MAXIMUM missiles\" .off\r\n"
                 "80012345 0002\r\n\"  two  blanks\"\r\n80012345 0003\r\n\"\"\r\n80012345 0004\r\n.end\r\n"},
      {"syntax", "\"Broken\"\r\n\"A\"\r\n8001234 0001\r\n.end\r\n"},
      {"syntax-second", "\"Good\"\r\n\"A\"\r\n80012345 0001\r\n.end\r\n\"Bad\r\n.end\r\n"},
      {"lf", "\"Line Feeds\"\n\"A\"\n80012345 0001\n.end\n"},
  };
  // clang-format on
}

// The export's forms of one list: to one cheat file and to a folder, from
// the text and from its binary, checked, over existing files.
int AddExportForms(CaseWriter& w, const std::string& base, const std::string& text, int t) {
  const std::string ts = " " + std::to_string(t);
  // Used between the two exports of a form to make list.bin, which the later export reads. The
  // exports from text and from binary go to different destinations, one.cht and two.cht or out/
  // and bin/, so the second does not run into the files of the first.
  const std::string compile = "list.txt list.bin" + ts;
  const std::vector<File> txt = {{"list.txt", text}};
  // clang-format off
  const std::vector<Step> forms[] = {
      {{"", "list.txt one.cht" + ts}, {"", compile}, {"", "list.bin two.cht" + ts}},
      {{"", "list.txt out/" + ts}, {"", compile}, {"", "list.bin bin/" + ts}},
      {{"", "list.txt out/" + ts + " /CASE"}, {"", compile + " /CASE"}, {"", "list.bin bin/" + ts}},
      {{"", "list.txt out/" + ts + " /CHECK"}, {"", "list.txt one.cht" + ts + " /CHECK"}, {"", compile},
       {"", "list.bin bin/" + ts + " /CHECK"}},
      // Again over the files of the first run: asked, answered.
      {{"", "list.txt out/" + ts}, {"y", "list.txt out/" + ts}, {"n", "list.txt out/" + ts},
       {"", "list.txt out/" + ts + " /Y"}, {"", "list.txt one.cht" + ts}, {"n", "list.txt one.cht" + ts},
       {"Y", "list.txt one.cht" + ts}, {"", "list.txt one.cht" + ts + " /y"}},
  };
  // clang-format on
  const char* const kForms[] = {"one", "folder", "case", "check", "again"};
  // `kForms` gives the names for `forms` by position, so a new form needs an entry in both at the
  // same index.
  for (size_t i = 0; i < sizeof kForms / sizeof kForms[0]; ++i) {
    if (w.Add(base + "-" + kForms[i], txt, forms[i])) return 1;
  }
  return 0;
}

// Destinations of the export that are not plain: folders to make, names
// taken by other files, ROM type 3.
int AddExportPlaces(CaseWriter& w) {
  Rng rng(4100);
  // One list of a single game and one of four. Most places that name a single cheat file take the
  // first, while "severalone" gives it the list of four.
  const std::string one = PlainText(RandomGames(rng, 2, 1, 4, 2));
  const std::string many = PlainText(RandomGames(rng, 2, 4, 4, 2));
  struct Place {
    const char* name;
    std::vector<File> files;
    Step step;
  };
  // clang-format off
  const Place kPlaces[] = {
      {"nested", {{"list.txt", many}}, {"", "list.txt a/b/ 2"}},
      {"madeone", {{"list.txt", many}, {"a/", ""}}, {"", "list.txt a/b/ 2"}},
      {"fileasfolder", {{"list.txt", many}, {"out", "a file\n"}}, {"y", "list.txt out/ 2"}},
      {"folderascht", {{"list.txt", one}, {"one.cht/", ""}}, {"y", "list.txt one.cht 2"}},
      {"upper", {{"list.txt", one}}, {"", "list.txt ONE.CHT 2"}},
      {"nodot", {{"list.txt", one}}, {"", "list.txt onecht 2"}},
      {"severalone", {{"list.txt", many}}, {"", "list.txt one.cht 2"}},
      {"type3", {{"list.txt", many}}, {"", "list.txt out/ 3"}},
      {"type3cht", {{"list.txt", one}}, {"", "list.txt one.cht 3"}},
      {"slash", {{"list.txt", many}, {"out/", ""}}, {"", "list.txt out// 2"}},
      {"dotslash", {{"list.txt", many}}, {"", "list.txt ./ 2"}},
      {"chtsource", {{"list.cht", "[*A]\n80012345 0001\n"}}, {"", "list.cht out/ 2"}},
      {"chttocht", {{"list.cht", "[*A]\n80012345 0001\n"}}, {"", "list.cht two.cht 2"}},
      {"nosource", {}, {"", "missing.txt out/ 2"}},
      {"devfull", {{"list.txt", one}, {"full.cht@", "/dev/full"}}, {"y", "list.txt full.cht 2"}},
      {"pipe", {{"list.txt", one}, {"p.cht|", ""}}, {"y", "list.txt p.cht 2"}},
      {"somefiles", {{"list.txt", many}, {"out/", ""}, {"out/other.cht", "kept\n"}}, {"n", "list.txt out/ 2"}},
  };
  // clang-format on
  for (const Place& p : kPlaces) {
    // The case is named after the place alone; the ROM type is part of the step's arguments.
    if (w.Add(std::string("export-place-") + p.name, p.files, {p.step})) return 1;
  }
  return 0;
}

int AddExports(CaseWriter& w) {
  for (int t : {1, 2}) {
    const std::string ts = std::to_string(t);
    for (const auto& list : FixedExportLists()) {
      if (AddExportForms(w, "export-" + list.first + "-t" + ts, list.second, t)) return 1;
    }
    Rng rng(4000 + static_cast<uint64_t>(t));
    for (int i = 0; i < 12; ++i) {
      // Every third list has one game, the others six, so both the one-file and the folder form
      // meet each kind.
      const std::string text = PlainText(RandomGames(rng, t, i % 3 == 0 ? 1 : 6, 8, 4));
      if (AddExportForms(w, "export-random" + std::to_string(i) + "-t" + ts, text, t)) return 1;
    }
    // Binaries: whole, damaged, read as the other ROM type.
    const std::string one = Encode(RandomGames(rng, t, 1, 6, 3), t);
    // Five games, from which the damaged binaries are made: "cut" keeps the first two thirds of
    // the bytes, "changed" has the middle byte set to 0xFF.
    const std::string many = Encode(RandomGames(rng, t, 5, 6, 3), t);
    std::string changed = many;
    changed[changed.size() / 2] = static_cast<char>(0xFF);
    // clang-format off
    const std::pair<const char*, std::string> kBinaries[] = {
        {"one", one}, {"many", many}, {"cut", many.substr(0, many.size() * 2 / 3)}, {"changed", changed},
        {"noise", "not a list at all\r\n"}, {"nothing", ""}, {"nogames", Encode({}, t)},
        {"limit", Encode(GamesOfSize(rng, t, t == 2 ? 64513 : 16385), t)}};
    // clang-format on
    const std::string other = " " + std::to_string(3 - t);
    for (const auto& b : kBinaries) {
      // Four exports of one binary in one folder: to a file, to a folder, read as the other ROM
      // type, and with /CHECK. Each has its own destination, so no run depends on an answer about
      // existing files.
      if (w.Add("export-bin-" + std::string(b.first) + "-t" + ts, {{"list.bin", b.second}},
                {{"", "list.bin one.cht " + ts},
                 {"", "list.bin out/ " + ts},
                 {"", "list.bin other/" + other},
                 {"", "list.bin c.cht " + ts + " /CHECK"}})) {
        return 1;
      }
    }
    // A list over the size limit, as text.
    const std::string over = bench::ListText(GamesOfSize(rng, t, t == 2 ? 64513 : 16385), "\r\n");
    if (w.Add("export-over-t" + ts, {{"list.txt", over}},
              {{"", "list.txt out/ " + ts}, {"", "list.txt out/ " + ts + " /CHECK"}}))
      return 1;
  }
  return AddExportPlaces(w);
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 when a case cannot be written and 0 when all are.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_compare_cases <cases folder> <examples folder>\n");
    return 2;
  }
  CaseWriter w(argv[1]);
  // Must come before any Add, as each case is a folder inside this one. The parent folder has to
  // exist already.
  if (CaseWriter::MakeDir(argv[1])) return 1;
  // Stops at the first group that fails. What is written by then stays, so the folder has to be
  // removed before another run. The groups that draw random data set their own seeds, so none
  // depends on the draws of another.
  if (AddExamples(w, argv[2]) || AddShapes(w) || AddRandomLists(w) || AddDamagedLists(w) ||
      AddBinaries(w) || AddSizeLimits(w) || AddCommandLines(w) || AddImports(w) ||
      AddManyImports(w) || AddExports(w)) {
    return 1;
  }
  std::printf("%zu cases\n", w.Count());
  return 0;
}
