#include "compiler/import/import.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "codelist/byte_input.h"
#include "codelist/characters.h"
#include "compiler/console/messages.h"
#include "compiler/console/print.h"
#include "compiler/files/destination.h"
#include "compiler/files/file_checks.h"
#include "compiler/files/folder_end.h"
#include "compiler/import/ascii_text.h"
#include "compiler/import/cheat_file.h"
#include "compiler/import/code_list.h"
#include "compiler/import/code_parts.h"
#include "compiler/import/descriptions.h"
#include "compiler/import/game_list.h"
#include "compiler/import/titles.h"
#include "compiler/line/line_reader.h"
#include "compiler/rom_types/rom_type_run.h"
#include "compiler/rom_types/rom_types.h"

namespace {

// The file name without folder and extension: ".cht" in any case, or the
// three letters "cht" of a name without the dot.
std::string WithoutExtension(const std::string& name) {
  size_t cut = name.size() >= 3 ? name.size() - 3 : 0;
  if (cut > 0 && name[cut - 1] == '.') --cut;
  return name.substr(0, cut);
}

// The most bytes that an import reads: far above any cheat file (the
// largest of the collections is 1.4 MB), so that a file of no end, or one
// of gigabytes, is refused before it fills the memory.
constexpr size_t kMostBytes = 64u << 20;

// Why the whole of a file could not be read.
enum class Read { kWhole, kCannotRead, kDevice, kTooLarge };

// Reads the whole file `name` into bytes, as the compiles read their
// source: a named pipe is read from its writer's open to its end. A device
// (/dev/zero, say) is not read at all, and no more than kMostBytes are.
Read ReadWholeFile(const char* name, std::string& bytes) {
  int fd = OpenSource(name);
  if (fd < 0) return Read::kCannotRead;
  struct stat info;
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(fd);
    return Read::kCannotRead;
  }
  if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) {
    close(fd);
    return Read::kDevice;
  }
  const bool regular = S_ISREG(info.st_mode) && info.st_size > 0;
  const size_t room = regular ? std::min(static_cast<size_t>(info.st_size), kMostBytes) + 1 : 0;
  bytes.reserve(room);
  unsigned char block[1 << 16];
  ssize_t n = 1;  // what the last read gave: 0 at the end, -1 when it failed
  if (regular && static_cast<size_t>(info.st_size) >= sizeof block) {
    // A file of more than a block is read straight into the text, in one
    // read of its size and one more byte: its end, or more when it grew.
    bytes.resize(room);
    size_t used = 0;
    while (used < bytes.size() &&
           (n = ReadSource(fd, reinterpret_cast<unsigned char*>(&bytes[used]),
                           bytes.size() - used)) > 0) {
      used += static_cast<size_t>(n);
    }
    bytes.resize(used);
  }
  // What is left, all of a smaller file or of a pipe, a block at a time.
  while (n > 0 && bytes.size() <= kMostBytes && (n = ReadSource(fd, block, sizeof block)) > 0) {
    bytes.append(reinterpret_cast<const char*>(block), static_cast<size_t>(n));
  }
  close(fd);
  if (bytes.size() > kMostBytes) return Read::kTooLarge;
  return n < 0 ? Read::kCannotRead : Read::kWhole;
}

// Reads the cheat file `source` into its text, each of its entries given
// to `take` as it is read (ReadCheatFile). Returns false, after naming the
// file and why, for a file that cannot be read whole or is no cheat file.
bool ReadCheatSource(const Console& console, const char* source, std::string& text,
                     const std::function<void(CheatEntry&)>& take) {
  std::string bytes;
  switch (ReadWholeFile(source, bytes)) {
    case Read::kWhole: break;
    case Read::kCannotRead: FileError(console, "Cannot Read", source); return false;
    case Read::kDevice: Refuse(console, source, "Is A Device, Not A Cheat File"); return false;
    case Read::kTooLarge:
      Refuse(console, source, "Is Over 64 MB: Larger Than Any Cheat File");
      return false;
  }
  // Both layouts are text: a NUL byte (a binary file, or text in UTF-16)
  // is none of them. The file's bytes become its text.
  const bool nul = bytes.find('\0') != std::string::npos;
  text = CheatText(std::move(bytes));
  if (nul || ReadCheatFile(text, take) == kNoLayout) {
    Refuse(console, source, "Is Not A Cheat File");
    return false;
  }
  return true;
}

// Joins the code parts (JoinCodeParts) of the entries given to Take as
// they come, and gives the codes to a writer (CodeListWriter,
// GameListWriter): a file of many entries is never held as entries whole.
template <typename Writer>
class JoiningReader {
 public:
  explicit JoiningReader(Writer& writer) : writer_(writer) {}

  void Take(CheatEntry& entry) {
    ++read_;
    // Most entries begin no run: with none waiting, such an entry goes to
    // the writer at once, and its memory serves the next one.
    if (pending_.empty() && !BeginsParts(entry)) {
      writer_.Add(entry);
      return;
    }
    pending_.push_back(std::move(entry));
    // A run of parts not yet whole waits; it is looked at again once the
    // entries waiting have doubled, so that each is looked at a few times.
    if (pending_.size() >= next_look_) {
      Pass(JoinableEntries(pending_));
      next_look_ = std::max(kBatch, 2 * pending_.size());
    }
  }

  // The entries still waiting: the file is read.
  void End() { Pass(pending_.size()); }

  size_t read() const { return read_; }

 private:
  static constexpr size_t kBatch = 1024;

  // The first `count` waiting entries, joined, to the writer.
  void Pass(size_t count) {
    if (count == 0) return;
    const auto end = pending_.begin() + static_cast<std::ptrdiff_t>(count);
    std::vector<CheatEntry> joined =
        JoinCodeParts({std::make_move_iterator(pending_.begin()), std::make_move_iterator(end)});
    pending_.erase(pending_.begin(), end);
    for (const CheatEntry& entry : joined) writer_.Add(entry);
  }

  Writer& writer_;
  std::vector<CheatEntry> pending_;
  size_t next_look_ = kBatch;
  size_t read_ = 0;
};

// More codes than were read come from the options of values to pick: the
// count of codes kept says so, " (2 Made From The Options Of 1 Code)", or
// nothing when none did.
std::string FromOptions(uint64_t made, uint64_t codes) {
  if (made == 0) return "";
  return " (" + std::to_string(made) + " Made From The Options Of " + std::to_string(codes) +
         (codes == 1 ? " Code)" : " Codes)");
}

}  // namespace

int Import_Cht_To_Txt(const RunSettings& run) {
  const Console& console = run.console;
  const char* source = run.source.c_str();
  const bool check = run.check_only;
  PrintOpening(console, check ? "Checking" : "Converting", source,
               check ? nullptr : run.destination.c_str());
  // The entries become codes as they are read, a code that an export wrote
  // in parts one code again.
  CodeListWriter writer(run.rom_type);
  JoiningReader<CodeListWriter> reader(writer);
  std::string text;
  if (!ReadCheatSource(console, source, text, [&](CheatEntry& entry) { reader.Take(entry); })) {
    return 1;
  }
  reader.End();
  std::string base = FoldToAscii(FileOwnName(source));
  // A per-disc file names its game on its first line; others by their name.
  DiscName disc = ReadDiscName(text);
  std::string().swap(text);  // the codes hold what is read of it
  std::string game =
      disc.title.empty() ? FoldToAscii(WithoutExtension(FileOwnName(source))) : disc.title;
  std::vector<std::string> notes;
  if (!disc.serial.empty()) notes.push_back("Disc " + disc.serial);
  const size_t codes_read = reader.read();
  ImportedList list = writer.Fit(base, game, notes, /*named=*/check);
  Print(console, "Total Codes Read: ", codes_read, "\n");
  if (list.codes_kept == 0 || check) {
    for (const std::string& line : list.left_out) Print(console, line, "\n");
  }
  if (list.codes_kept == 0) return Refuse(console, source, "Holds No Code That Can Be Kept");
  const std::string from_options = FromOptions(list.codes_from_options, list.codes_with_options);
  if (check) {
    Print(console, "Codes To Keep: ", list.codes_kept, from_options,
          "\nGames To Write: ", list.games, "\nDone Checking.");
    return 0;
  }
  Destination OutFile;
  if (OutFile.Open(console, run.destination.c_str())) return 1;
  // The text goes as it is made: its comment may be most of it.
  writer.WriteText([&](std::string_view piece) { OutFile.Write(piece.data(), piece.size()); });
  if (OutFile.Commit()) return 1;

  Print(console, "Total Codes Kept: ", list.codes_kept, from_options,
        "\nTotal Games Written: ", list.games, "\nDone Importing to Text.");
  if (list.codes_left_out > 0) {
    Print(console, "\n", list.codes_left_out, list.codes_left_out == 1 ? " Code" : " Codes",
          " Left Out, Named In The Comments");
  }
  return 0;
}

CheatFiles CheatFilesOf(const std::vector<std::string>& sources) {
  CheatFiles found;
  for (const std::string& name : sources) {
    if (!IsFolder(name.c_str())) {
      found.files.push_back(name);
      continue;
    }
    std::vector<std::string> names;
    std::vector<bool> folders;
    if (!ListFolder(name.c_str(), names, folders)) {
      found.unreadable.push_back(name);
      continue;
    }
    const std::string folder = NamesFolder(name) ? name : name + "/";
    std::vector<std::string> cheat_files;
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string& own = names[i];
      if (EndsWithNoCase(own, ".cht") && !folders[i]) {
        cheat_files.push_back(own);
      } else {
        ++found.passed_over;
      }
    }
    std::sort(cheat_files.begin(), cheat_files.end(),
              [](const std::string& a, const std::string& b) {
                const auto lower = [](char c) { return Lower(c); };
                std::string la(a.size(), ' '), lb(b.size(), ' ');
                std::transform(a.begin(), a.end(), la.begin(), lower);
                std::transform(b.begin(), b.end(), lb.begin(), lower);
                return la != lb ? la < lb : a < b;
              });
    for (const std::string& own : cheat_files) found.files.push_back(folder + own);
  }
  return found;
}

namespace {

// The cheat files that `sources` name, and the folders that cannot be read
// named on the console.
std::vector<std::string> SourceFiles(const Console& console,
                                     const std::vector<std::string>& sources,
                                     uint64_t& passed_over) {
  CheatFiles found = CheatFilesOf(sources);
  for (const std::string& folder : found.unreadable) {
    FileError(console, "Cannot Read", folder.c_str());
  }
  passed_over = found.passed_over;
  return std::move(found.files);
}

// The name before its first group in parentheses or brackets, for a game
// whose region its name carries.
std::string BeforeGroups(const std::string& name) {
  size_t cut = name.find_first_of("([{<");
  std::string before = name.substr(0, cut);
  while (!before.empty() && before.back() == ' ') before.pop_back();
  return before.empty() ? name : before;
}

// A game of the list being made, with the title it is matched by.
struct TitledGame {
  GameTitle title;
  ListGame game;
};

// The number among `games` of the game of `title`: the game of the same
// title (SameGame), or a new one named `name`.
size_t GameOf(const GameTitle& title, const std::string& name, std::vector<TitledGame>& games) {
  for (size_t i = 0; i < games.size(); ++i) {
    TitledGame& known = games[i];
    if (!SameGame(known.title, title)) continue;
    if (known.title.region.empty()) known.title.region = title.region;
    return i;
  }
  games.push_back({title, {name, ""}});
  return games.size() - 1;
}

// The names of `titled`'s games: different regions of one title are
// different games, and their names then carry the region.
std::vector<ListGame> NamesOf(const std::vector<TitledGame>& titled) {
  std::vector<ListGame> games;
  games.reserve(titled.size());
  for (const TitledGame& one : titled) {
    games.push_back(one.game);
    const bool shared = std::count_if(titled.begin(), titled.end(), [&](const TitledGame& other) {
                          return other.title.key == one.title.key;
                        }) > 1;
    if (shared && !one.title.region.empty()) {
      games.back().name = BeforeGroups(one.game.name);
      games.back().region = one.title.region;
    }
  }
  return games;
}

// Reads the cheat file `path` into `writer` (GameListWriter::Begin), in
// the game that `game_of` gives for its title and the name it gives its
// game. Returns its entries' count, or -1 after naming a file that cannot
// be read or is no cheat file, which begins no file.
template <typename GameOfTitle>
long ReadGameFile(const Console& console, const std::string& path, GameListWriter& writer,
                  GameOfTitle game_of) {
  JoiningReader<GameListWriter> reader(writer);
  std::string text;
  bool begun = false;
  // The file's title is read from its text, before its first entry.
  const auto begin = [&] {
    GameFile file;
    const std::string own = FoldToAscii(FileOwnName(path));
    file.source = own;
    const DiscName disc = ReadDiscName(text);
    file.serial = disc.serial;
    const GameTitle title =
        ReadGameTitle(disc.title.empty() ? WithoutExtension(own) : disc.whole, disc.serial);
    file.disc = title.disc;
    writer.Begin(game_of(title, disc.title.empty() ? WithoutExtension(own) : disc.title),
                 std::move(file));
    begun = true;
  };
  if (!ReadCheatSource(console, path.c_str(), text, [&](CheatEntry& entry) {
        if (!begun) begin();
        reader.Take(entry);
      })) {
    return -1;
  }
  if (!begun) begin();
  reader.End();
  writer.End();
  return static_cast<long>(reader.read());
}

// The list of the games of the cheat files `files`, in the order of their
// first file, each file in the game of its title; `codes_read` counts their
// entries. Each file's entries become codes as it is read. With `text`
// false the list's text is not made, and with `left_out` the lines of
// the codes left out are given to it (GameListWriter::Write).
GameList ListOf(const Console& console, const std::vector<std::string>& files, int RomType,
                uint64_t& codes_read, bool text,
                const GameListWriter::LeftOutLines& left_out = nullptr) {
  std::vector<TitledGame> titled;
  std::vector<long> game_of(files.size(), -1);  // of each file; -1 for none
  GameListWriter writer(RomType);
  for (size_t i = 0; i < files.size(); ++i) {
    const long count = ReadGameFile(console, files[i], writer,
                                    [&](const GameTitle& title, const std::string& name) {
                                      game_of[i] = static_cast<long>(GameOf(title, name, titled));
                                      return static_cast<size_t>(game_of[i]);
                                    });
    if (count >= 0) codes_read += static_cast<uint64_t>(count);
  }
  const std::vector<ListGame> names = NamesOf(titled);
  GameList list;
  if (!writer.NeedsGameOrder() && writer.Write(names, list, text, left_out)) return list;
  // The files again: game by game where their order counts, then without
  // a guess at the games that stay out. What was said of them is said once.
  const bool by_game = writer.NeedsGameOrder();
  std::vector<size_t> order;  // of the files read
  for (size_t i = 0; i < files.size(); ++i) {
    if (game_of[i] >= 0) order.push_back(i);
  }
  if (by_game) {
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return game_of[a] < game_of[b]; });
  }
  std::string said;
  const Console quiet(said);
  for (const bool guess : {true, false}) {
    if (guess && !by_game) continue;
    GameListWriter again(RomType, guess);
    for (size_t i : order) {
      const auto game = static_cast<size_t>(game_of[i]);
      ReadGameFile(quiet, files[i], again,
                   [&](const GameTitle&, const std::string&) { return game; });
    }
    if (again.Write(names, list, text, left_out)) break;
  }
  return list;
}

}  // namespace

int ImportCheatFiles(const RunSettings& run) {
  const bool to_text = run.direction == Direction::kChtToTxt;
  if (to_text && run.sources.size() == 1 && !IsFolder(run.source.c_str())) {
    return Import_Cht_To_Txt(run);
  }
  const Console& console = run.console;
  const bool check = run.check_only;
  const std::vector<std::string>& sources = run.sources;
  std::string label = sources.empty() ? run.source : sources[0];
  if (sources.size() > 1) label += " And " + std::to_string(sources.size() - 1) + " More";
  PrintOpening(console, check ? "Checking" : "Converting", label.c_str(),
               check ? nullptr : run.destination.c_str());
  uint64_t passed_over = 0;
  const std::vector<std::string> files = SourceFiles(console, sources, passed_over);
  if (passed_over > 0) {
    Print(console, passed_over, passed_over == 1 ? " Other File" : " Other Files",
          " Of The Folder Passed Over\n");
  }
  uint64_t codes_read = 0;
  // What the files gave, before the lines of the codes left out that a
  // check names, once.
  bool read_said = false;
  const auto say_read = [&](const GameList& so_far) {
    if (read_said) return;
    read_said = true;
    for (const FileWithoutCodes& file : so_far.without_codes) {
      for (const std::string& line : file.left_out) Print(console, line, "\n");
      Refuse(console, file.source.c_str(), "Holds No Code That Can Be Kept");
    }
    Print(console, "Total Codes Read: ", codes_read, "\n");
  };
  // A check reads the games' lines alone: the list's text is made only for
  // a report on lines that do not compile. The lines of its codes left out
  // go to the console as they are made.
  const GameList list = check ? ListOf(console, files, run.rom_type, codes_read, /*text=*/false,
                                       [&](const GameList& so_far, std::string_view lines) {
                                         say_read(so_far);
                                         Print(console, lines);
                                       })
                              : ListOf(console, files, run.rom_type, codes_read, /*text=*/true);
  say_read(list);
  for (const std::string& line : list.for_room) Print(console, line, "\n");
  if (list.codes_kept == 0) {
    Print(console, "Error: No File Gave A Code That Can Be Kept!!\n");
    return 1;
  }
  const std::string from_options = FromOptions(list.codes_from_options, list.codes_with_options);
  const RomTypeInfo& rom = *FindRomType(run.rom_type);
  const std::string room =
      std::to_string(list.size) + " Of " + std::to_string(rom.limit) + " Bytes Used\n";
  if (check) {
    // The list is compiled as the run without /CHECK would compile it: a
    // binary destination's room is what that compile takes. Its games'
    // lines alone are read, unless they do not compile: the report then
    // names the lines of the list.
    LineReader in;
    in.OpenBytes(list.games_text.data(), list.games_text.size());
    CompiledList compiled = CompileText(in, run.case_sensitive, rom);
    GameList with_text;
    if (!compiled.Whole(rom.limit)) {
      // The same list again with its text, the files read again: what was
      // said of them is said once.
      std::string said;
      const Console quiet(said);
      uint64_t read_again = 0;
      with_text = ListOf(quiet, files, run.rom_type, read_again, /*text=*/true);
      LineReader whole;
      whole.OpenBytes(with_text.text.data(), with_text.text.size());
      compiled = CompileText(whole, run.case_sensitive, rom);
    }
    const uint64_t size = to_text ? list.size : compiled.result.size;
    Print(console, "Codes To Keep: ", list.codes_kept, from_options,
          "\nGames To Write: ", list.games, "\n", size, " Of ", rom.limit, " Bytes Used\n");
    if (!compiled.Whole(rom.limit))
      return ReportNotWhole(console, compiled, run.destination.c_str());
    Print(console, "Done Checking.");
    return 0;
  }
  if (!to_text) {
    Print(console, "Total Codes Kept: ", list.codes_kept, from_options,
          "\nTotal Games Written: ", list.games, "\n");
    return CompileMadeList(list.text, run, rom);
  }
  Destination OutFile;
  if (OutFile.Open(console, run.destination.c_str())) return 1;
  OutFile.Write(list.text);
  if (OutFile.Commit()) return 1;
  Print(console, "Total Codes Kept: ", list.codes_kept, from_options,
        "\nTotal Games Written: ", list.games, "\n", room, "Done Importing to Text.");
  if (list.codes_left_out > 0) {
    Print(console, "\n", list.codes_left_out, list.codes_left_out == 1 ? " Code" : " Codes",
          " Left Out, Named In The Comments");
  }
  return 0;
}
