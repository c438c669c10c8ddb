#include "compiler/import/game_list.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

#include "codelist/characters.h"
#include "codelist/game_bytes.h"
#include "codelist/list_writer.h"
#include "compiler/compile/compile_list.h"
#include "compiler/import/ascii_text.h"
#include "compiler/import/descriptions.h"
#include "compiler/import/list_codes.h"
#include "compiler/import/picked_values.h"
#include "compiler/line/line_reader.h"
#include "compiler/line/line_writer.h"
#include "compiler/rom_types/rom_type_run.h"
#include "compiler/rom_types/rom_types.h"

using list_codes::Code;
using list_codes::CompileMeasured;
using list_codes::DisputedTypes;
using list_codes::EntryDescription;
using list_codes::FitOver;
using list_codes::Fitted;
using list_codes::kLeftOutClose;
using list_codes::kLeftOutOpen;
using list_codes::LeaveOut;
using list_codes::LeavingOrder;
using list_codes::LeftOut;
using list_codes::LeftOutRoom;
using list_codes::Limits;
using list_codes::LimitsOf;
using list_codes::Measure;
using list_codes::Measured;
using list_codes::MostBeyondText;
using list_codes::NameCodes;
using list_codes::NameList;
using list_codes::PartsOfCode;
using list_codes::PartsView;
using list_codes::ReadCodes;
using list_codes::ReadEntry;
using list_codes::RewrittenCodes;
using list_codes::SplitCode;
using list_codes::TopCommentHead;
using list_codes::WriteLines;

namespace {

// The options over the limit of a game's files, kept as the files write
// them (their entries' descriptions and numbers, the options' labels), to be
// named only for a game that is written, once the files' entries are gone.
// They are held in one text, each piece after its size.
class BeyondNames {
 public:
  bool empty() const { return text_.empty(); }
  size_t size() const { return count_; }  // the options
  void clear() {
    std::string().swap(text_);
    count_ = 0;
  }

  // The options of `entry` that `numbered` gives (the entry's number and
  // the option's).
  void Add(const CheatEntry& entry, const std::vector<std::pair<size_t, size_t>>& numbered) {
    Put(entry.description.size() * 2 + 1);
    text_ += entry.description;
    Put(entry.number.size());
    text_ += entry.number;
    for (const auto& option : numbered) {
      const std::string_view label = OptionLabel(entry.options[option.second]);
      Put(label.size() * 2);
      text_ += label;
    }
    count_ += numbered.size();
  }

  // Gives each option's name, "Description (Label)", to `take`, in their
  // order.
  template <typename Take>
  void Name(Take take) const {
    std::string description;
    std::string name;
    size_t at = 0;
    while (at < text_.size()) {
      const size_t size = Get(at);
      const std::string_view said = std::string_view(text_).substr(at, size / 2);
      at += size / 2;
      if (size % 2 == 0) {
        name.assign(description);
        name += " (";
        AppendCleanText(name, said);
        name += ')';
        take(std::string_view(name));
        continue;
      }
      const size_t number = Get(at);
      description = EntryDescription(std::string(said), text_.substr(at, number));
      at += number;
    }
  }

 private:
  // A size, seven bits to a byte, the last byte's high bit clear.
  void Put(size_t n) {
    for (; n >= 0x80; n >>= 7) text_ += static_cast<char>(0x80 | (n & 0x7F));
    text_ += static_cast<char>(n);
  }
  size_t Get(size_t& at) const {
    size_t n = 0;
    for (unsigned shift = 0;; shift += 7) {
      const auto byte = static_cast<unsigned char>(text_[at++]);
      n |= static_cast<size_t>(byte & 0x7F) << shift;
      if (byte < 0x80) return n;
    }
  }

  std::string text_;
  size_t count_ = 0;
};

// A game of a list of many: its files' codes read into one game as each
// file is given, and the game measured.
struct ReadGame {
  const ListGame* from = nullptr;  // its name, once the list is written
  std::string first_source;        // its first file's own name
  size_t files = 0;                // the files given, those without codes too
  ReadCodes read;                  // the codes of all its files, each kept once
  // Of read.left_out, where each file's lines begin and the file's name in
  // parentheses: the lines of a game of several files name their file.
  std::vector<std::pair<size_t, std::string>> left_out_from;
  std::vector<int> disc_of;                          // of each kept code, its file's disc
  std::unordered_map<std::string, size_t> by_lines;  // the earlier files' codes
  size_t looked_up = 0;                              // of the kept codes, those in by_lines
  std::vector<std::string> serials;
  size_t entries_before = 0;       // the entries of its files given so far
  std::vector<std::string> notes;  // the comment's lines after its first
  std::string same;                // comment lines on the codes kept once
  std::string renamed;
  std::vector<size_t> order;  // the leaving order (LeavingOrder)
  size_t picked = 0;          // of the kept codes, those made from options
  std::vector<std::vector<Code>> parts;
  std::vector<bool> out;  // left out for room
  Measured list;
  std::vector<FileWithoutCodes> empty_files;
  BeyondNames beyond;       // the options beyond the limit
  bool any_beyond = false;  // of its files, one with options beyond the limit
  // About the bytes of its kept codes not made from options, their code
  // lines and descriptions (but for word tokens).
  uint64_t plain_bytes = 0;
  // Taken to stay out for room, whole, whatever the later files hold: what
  // only a game written names is not kept (GameListWriter::Write checks it).
  bool taken_out = false;
  bool dropped = false;  // left out for room, whole
  uint64_t bytes = 0;    // the game's own bytes in the compiled list
  uint64_t whole = 0;    // the same with every code
};

std::string RegionSuffix(const ListGame& game) {
  return game.region.empty() ? "" : " (" + game.region + ")";
}

// The code lines of `code`, one after the other.
std::string JoinedLines(const Code& code) {
  std::string joined;
  for (const std::string& line : code.lines) joined += line;
  return joined;
}

// A cheat file of a game being read, entry by entry.
struct FileReading {
  GameFile file;
  ReadCodes read = {};
  size_t entries = 0;
  bool beyond = false;  // of its options, one over the limit
};

// Reads `entry`, the next of the file `f` of the game `g`, into its codes.
// The options' codes leave from the end of the list first: once their
// lines alone (`picked_lines`, of the files read before too) are more than
// `most_lines`, those of every later file are over the limit unread.
void ReadGameEntry(ReadGame& g, FileReading& f, const CheatEntry& entry, uint64_t most_lines,
                   const RomTypeInfo& rom, uint64_t& picked_lines) {
  const size_t number = f.entries++;
  ReadCodes& read = f.read;
  // Of a game taken to stay out, only its codes' bytes are named:
  // once the file holds a code, an entry whose options are all over the
  // limit gives nothing that is named.
  if (g.taken_out && (!read.kept.empty() || f.beyond) && picked_lines > most_lines &&
      PicksOf(entry).picks) {
    return;
  }
  ReadEntry(entry, number, most_lines, picked_lines, rom, read);
  if (read.beyond_at.empty()) return;
  if (!g.taken_out) g.beyond.Add(entry, read.beyond_at);
  read.beyond_at.clear();
  f.beyond = true;
}

// Reads the codes of `f`, a file of the game `g` read whole, into the
// game: a code whose lines are those of a code of an earlier file of the
// game is kept once, and so is a later file's master code (ROM type 1),
// which is left out when it differs.
void EndGameFile(ReadGame& g, FileReading& f, const Limits& limits, uint64_t code_line_size) {
  const GameFile& file = f.file;
  ReadCodes& read = f.read;
  const size_t number = g.files++;
  if (number == 0) g.first_source = file.source;
  std::vector<Code>& kept = g.read.kept;
  // A file whose codes all come from options over the limit holds codes,
  // kept out for room.
  if (read.kept.empty() && !f.beyond) {
    g.empty_files.push_back({file.source, std::move(read.left_out)});
    return;
  }
  g.any_beyond = g.any_beyond || f.beyond;
  const std::string from = " (" + CleanText(file.source) + ")";
  if (!g.taken_out) {
    g.left_out_from.emplace_back(g.read.left_out.size(), from);
    for (std::string& line : read.left_out) g.read.left_out.push_back(std::move(line));
    for (std::string_view name : read.beyond) g.read.beyond.push_back(name);
  }
  g.read.open_quotes += read.open_quotes;
  // A later file's codes are looked up among the earlier files' by their
  // lines.
  const size_t earlier = kept.size();
  if (number > 0) {
    for (size_t k = g.looked_up; k < earlier; ++k) g.by_lines.emplace(JoinedLines(kept[k]), k);
    g.looked_up = earlier;
  }
  for (size_t i = 0; i < read.kept.size(); ++i) {
    Code& code = read.kept[i];
    const auto same = earlier == 0 ? g.by_lines.end() : g.by_lines.find(JoinedLines(code));
    if (same != g.by_lines.end()) {
      txt::AppendWrappedComment(
          g.same, "Same As \"" + CutAtWord(kept[same->second].description, txt::kMaxNameLength) +
                      "\": \"" + CutAtWord(code.description, txt::kMaxNameLength) + "\"" + from);
      continue;
    }
    if (earlier > 0 && i == 0 && limits.master_code && NamesMasterCode(code.description)) {
      if (!g.taken_out) {
        LeaveOut(code.description, "Not The Master Code Of The Game's First File", g.read.left_out);
      }
      continue;
    }
    code.entry += static_cast<uint32_t>(g.entries_before);
    if (!code.picked) {
      g.plain_bytes += code.lines.size() * code_line_size +
                       std::min(code.description.size(), txt::kMaxNameLength);
    }
    kept.push_back(std::move(code));
    g.disc_of.push_back(file.disc);
  }
  g.entries_before += f.entries;
  if (!file.serial.empty() &&
      std::find(g.serials.begin(), g.serials.end(), file.serial) == g.serials.end()) {
    g.serials.push_back(file.serial);
  }
  if (number > 0) g.notes.push_back("Imported From " + CleanText(file.source));
}

// The game `g`, its files all read: the lines left out of a game of
// several files name their file, codes of one description from different
// discs are told apart by their disc, and the codes are named and split.
void EndGame(ReadGame& g, const Limits& limits) {
  std::vector<Code>& kept = g.read.kept;
  const bool several = g.files > 1;
  if (several) {
    std::vector<std::string>& lines = g.read.left_out;
    for (size_t k = 0; k < g.left_out_from.size(); ++k) {
      const size_t end =
          k + 1 < g.left_out_from.size() ? g.left_out_from[k + 1].first : lines.size();
      for (size_t i = g.left_out_from[k].first; i < end; ++i) lines[i] += g.left_out_from[k].second;
    }
  }
  decltype(g.left_out_from)().swap(g.left_out_from);
  decltype(g.by_lines)().swap(g.by_lines);
  std::unordered_map<std::string, int> first_disc;  // by description, in small letters
  for (size_t i = 0; i < kept.size() && several; ++i) {
    std::string key = kept[i].description;
    for (char& c : key) c = Lower(c);
    const auto [known, added] = first_disc.emplace(std::move(key), g.disc_of[i]);
    if (!added && g.disc_of[i] != 0 && known->second != g.disc_of[i]) {
      kept[i].description += " (Disc " + std::to_string(g.disc_of[i]) + ")";
    }
  }
  std::vector<int>().swap(g.disc_of);
  const std::vector<std::string>& serials = g.serials;
  if (serials.size() == 1) g.notes.push_back("Disc " + serials[0]);
  if (serials.size() > 1) {
    std::string discs = "Discs " + serials[0];
    for (size_t k = 1; k < serials.size(); ++k) discs += ", " + serials[k];
    g.notes.push_back(discs);
  }
  // A game taken to stay out names no description in full.
  g.renamed = NameCodes(kept, limits, /*comment=*/!g.taken_out);
  g.order = LeavingOrder(kept);
  for (const Code& code : kept) g.picked += code.picked ? 1 : 0;
  g.parts.reserve(kept.size());
  for (Code& code : kept) g.parts.push_back(SplitCode(code, limits));
  g.out.assign(kept.size(), false);
}

// A game of one code "C" of one line, the game that CodeBytes adds a code to.
constexpr char kOneCodeGame[] = "\"G\"\r\n\"C\"\r\n80000000 0000\r\n";

uint64_t CompiledBytes(const std::string& text, const RomTypeInfo& rom) {
  LineReader in;
  in.OpenBytes(text.data(), text.size());
  return CompileText(in, /*case_sensitive=*/true, rom).result.size;
}

// The bytes of a list of the game kOneCodeGame alone, compiled.
uint64_t OneCodeGameBytes(const RomTypeInfo& rom) {
  return CompiledBytes(std::string(kOneCodeGame) + ".end\r\n", rom);
}

// The bytes that the code of `parts` takes in a compiled list, descriptions
// as typed: a game with it, less the same game without it (`without`,
// OneCodeGameBytes).
uint64_t CodeBytes(PartsView parts, uint64_t without, const RomTypeInfo& rom) {
  std::string with = kOneCodeGame;
  for (const Code& part : parts) {
    txt::AppendNameLine(with, part.description, part.off);
    WriteLines(part.lines, with);
  }
  with += ".end\r\n";
  const uint64_t size = CompiledBytes(with, rom);
  return size > without ? size - without : 0;
}

// The ROM type's writer, which also keeps the bytes of each code record
// that the compile writes, from its description to its last line.
class CodeRecords : public ListWriter {
 public:
  explicit CodeRecords(const RomTypeInfo& rom) : writer_(rom.new_writer()) {}
  std::vector<uint64_t> sizes;  // of each code record, in the list's order

  std::string Before() const override { return writer_->Before(); }
  std::string After() const override { return writer_->After(); }
  void CountGames(uint64_t games, std::string& list) const override {
    writer_->CountGames(games, list);
  }
  bool SameBytesAnywhere() const override { return writer_->SameBytesAnywhere(); }
  void Game(GameBytes& out, const char* name, size_t length) override {
    writer_->Game(out, name, length);
  }
  void MasterLine(GameBytes& out, uint32_t address, uint16_t value) override {
    writer_->MasterLine(out, address, value);
  }
  void Code(GameBytes& out, const char* text, size_t length, bool off) override {
    start_ = out.Size();
    writer_->Code(out, text, length, off);
  }
  void CodeLine(GameBytes& out, uint32_t address, uint16_t value) override {
    writer_->CodeLine(out, address, value);
  }
  void EndCode(GameBytes& out, uint64_t lines, bool off) override {
    writer_->EndCode(out, lines, off);
    sizes.push_back(out.Size() - start_);
  }
  void EndGame(GameBytes& out, uint64_t codes, uint64_t master_lines) override {
    writer_->EndGame(out, codes, master_lines);
  }

 private:
  std::unique_ptr<ListWriter> writer_;
  uint64_t start_ = 0;
};

// CodeBytes of each of `codes`, the parts of codes left out, in their
// order. Where a record takes the same bytes wherever it stands, that is
// the bytes of the code's own records in any list: the codes are then
// compiled together, in games of kOneCodeGame's code and as many of them
// as a game holds, each compile's text within the limit, and each code's
// records measured as they are written. Else, or when such a compile
// refuses any, each is compiled alone.
std::vector<uint64_t> CodesBytes(const std::vector<PartsView>& codes, uint64_t without,
                                 const Limits& limits, const RomTypeInfo& rom) {
  std::vector<uint64_t> bytes;
  bytes.reserve(codes.size());
  CodeRecords records(rom);
  if (records.SameBytesAnywhere()) {
    // Each compile's text stays within the limit, so that its records are
    // all written as a list's are.
    const uint64_t most_text =
        limits.bytes > MostBeyondText(rom) ? limits.bytes - MostBeyondText(rom) : 0;
    std::string text;
    size_t first = 0;    // of the codes of `text`
    size_t in_game = 0;  // codes of the game being written, kOneCodeGame's too
    const auto compile = [&](size_t end) {
      if (first == end) return true;
      text += ".end\r\n";
      records.sizes.clear();
      LineReader in;
      in.OpenBytes(text.data(), text.size());
      const CompiledList list = CompileInMemory(
          in, /*case_sensitive=*/true, ListFormat{rom.rules, records, rom.limit, rom.show_length});
      // The records: kOneCodeGame's code at the head of each game, then the
      // parts of each code.
      std::vector<uint64_t> got;
      size_t at = 0;
      size_t in_game_now = 0;
      bool whole = list.Whole(rom.limit);
      for (size_t k = first; k < end && whole; ++k) {
        if (in_game_now == 0 || in_game_now + codes[k].count > limits.codes) {
          ++at;  // kOneCodeGame's code
          in_game_now = 1;
        }
        uint64_t sum = 0;
        for (size_t p = 0; p < codes[k].count && at < records.sizes.size(); ++p) {
          sum += records.sizes[at++];
        }
        in_game_now += codes[k].count;
        got.push_back(sum);
      }
      if (!whole || at != records.sizes.size()) return false;
      bytes.insert(bytes.end(), got.begin(), got.end());
      text.clear();
      first = end;
      return true;
    };
    bool refused = false;
    for (size_t k = 0; k < codes.size() && !refused; ++k) {
      std::string code;
      for (const Code& part : codes[k]) {
        txt::AppendNameLine(code, part.description, part.off);
        WriteLines(part.lines, code);
      }
      if (!text.empty() && text.size() + code.size() + 8 > most_text) {
        refused = !compile(k);
        in_game = 0;
        if (refused) break;
      }
      if (in_game == 0 || in_game + codes[k].count > limits.codes) {
        if (in_game != 0) text += ".end\r\n";
        text += kOneCodeGame;
        in_game = 1;
      }
      text += code;
      in_game += codes[k].count;
    }
    if (!refused) refused = !compile(codes.size());
    if (!refused) return bytes;
    bytes.clear();
  }
  for (const PartsView& parts : codes) bytes.push_back(CodeBytes(parts, without, rom));
  return bytes;
}

// What the fit of a list of many games reads: the ROM type, what it holds,
// and the bytes of a list around its games.
struct ListFit {
  const RomTypeInfo& rom;
  Limits limits;
  uint64_t around;

  // A game's own bytes: what a list of it alone takes beyond the bytes
  // around the games.
  uint64_t OwnBytes(const Measured& m) const { return m.size > around ? m.size - around : 0; }
  Measured Measure(ReadGame& g, bool exact) const {
    return ::Measure(g.read.kept, g.parts, g.out, g.from->name, limits, rom, exact,
                     RegionSuffix(*g.from));
  }
};

// Measures each game, at first by the most its text may take, then, when
// that may pass the limit, by the compile. Returns the list's size.
uint64_t MeasureGames(std::vector<ReadGame>& read, const ListFit& fit) {
  uint64_t total = fit.around;
  for (ReadGame& g : read) {
    g.list = fit.Measure(g, /*exact=*/false);
    g.bytes = fit.OwnBytes(g.list);
    total += g.bytes;
  }
  if (total <= fit.limits.bytes) return total;
  total = fit.around;
  for (ReadGame& g : read) {
    // The text written for the most it may take is compiled as it is.
    if (!g.list.compiled && !g.read.kept.empty()) CompileMeasured(g.list, fit.rom);
    g.bytes = g.whole = fit.OwnBytes(g.list);
    total += g.bytes;
  }
  return total;
}

// The game `g` measured without its options' codes.
Measured MeasureBare(ReadGame& g, const ListFit& fit) {
  Measured bare;
  if (g.picked == 0) {
    bare.size = g.list.size;
    return bare;
  }
  const std::vector<bool> saved = g.out;
  g.out = LeftOut(g.read.kept.size(), g.order, g.picked);
  bare = fit.Measure(g, /*exact=*/true);
  g.out = saved;
  return bare;
}

// The first game alone is too large: it loses its last codes.
void ShortenFirstGame(ReadGame& g, const ListFit& fit) {
  std::vector<bool> none(g.read.kept.size(), false);
  std::swap(g.out, none);
  Measured whole = fit.Measure(g, /*exact=*/true);
  Fitted fitted =
      FitOver(g.read.kept, g.parts, g.order, g.order.size(), g.from->name, fit.limits.bytes,
              fit.limits, fit.rom, std::move(whole), RegionSuffix(*g.from));
  g.out = LeftOut(g.read.kept.size(), g.order, fitted.leaving);
  g.list = std::move(fitted.list);
  g.bytes = fit.OwnBytes(g.list);
}

// Leaves out for room, from a list of `total` bytes over the limit: whole
// games from the end until the others fit without their options' codes,
// then the options' codes of those kept from the end of the list until it
// fits; a first game that does not fit alone loses its last codes.
void FitGames(std::vector<ReadGame>& read, uint64_t total, const ListFit& fit) {
  // The games kept are those before the first that takes the games up to
  // it without their options' codes over the limit, the first game at
  // least: only they and that one are measured so.
  std::vector<Measured> bare(read.size());
  uint64_t bare_total = fit.around;
  size_t keep = read.size();
  for (size_t i = 0; i < read.size(); ++i) {
    bare[i] = MeasureBare(read[i], fit);
    bare_total += fit.OwnBytes(bare[i]);
    if (bare_total > fit.limits.bytes) {
      keep = std::max<size_t>(i, 1);
      break;
    }
  }
  for (size_t i = keep; i < read.size(); ++i) {
    read[i].dropped = true;
    total -= read[i].bytes;
  }
  for (size_t i = keep; i-- > 0 && total > fit.limits.bytes;) {
    ReadGame& g = read[i];
    if (g.picked == 0) continue;
    const uint64_t others = total - g.bytes - fit.around;
    if (fit.around + others + fit.OwnBytes(bare[i]) > fit.limits.bytes) {
      g.out = LeftOut(g.read.kept.size(), g.order, g.picked);
      g.list = std::move(bare[i]);
    } else {
      Fitted fitted =
          FitOver(g.read.kept, g.parts, g.order, g.picked, g.from->name, fit.limits.bytes - others,
                  fit.limits, fit.rom, std::move(g.list), RegionSuffix(*g.from));
      g.out = LeftOut(g.read.kept.size(), g.order, fitted.leaving);
      g.list = std::move(fitted.list);
    }
    total = total - g.bytes + fit.OwnBytes(g.list);
    g.bytes = fit.OwnBytes(g.list);
  }
  if (total > fit.limits.bytes) ShortenFirstGame(read[0], fit);
}

// Writes the fitted games of `read` as one list: each game left out for
// room named on top, each code left out in its game's comment.
GameList WriteGames(std::vector<ReadGame>& read, const ListFit& fit, bool text,
                    const GameListWriter::LeftOutLines& give) {
  const Limits& limits = fit.limits;
  const RomTypeInfo& rom = fit.rom;
  GameList list;
  const std::string over = "Over The " + std::to_string(limits.bytes) + " Byte Limit";
  std::string dropped;  // the comment lines on the games left out
  const uint64_t one_code_game = OneCodeGameBytes(rom);
  // What each game written says, but its options beyond the limit: the
  // comment up to them, and after them. The list's text is then written
  // in one piece of the room it takes.
  struct Said {
    size_t game;
    std::string head, tail;
    // The options beyond the limit, often the most of all.
    NameList named;
    BeyondNames beyond;
  };
  std::vector<Said> written;
  size_t room = 0;
  for (size_t k = 0; k < read.size(); ++k) {
    ReadGame& g = read[k];
    for (FileWithoutCodes& file : g.empty_files) list.without_codes.push_back(std::move(file));
    if (g.read.kept.empty() && !g.any_beyond) continue;
    const bool nothing = std::find(g.out.begin(), g.out.end(), false) == g.out.end();
    if (g.dropped || nothing) {
      // A game of no code but options over the limit, never read into
      // codes, is named as those options are: without their bytes.
      const std::string line =
          "Left Out \"" + FitGameName(g.from->name, txt::kMaxNameLength) + RegionSuffix(*g.from) +
          "\" (" + CleanText(g.first_source) +
          "): " + (g.read.kept.empty() ? "" : std::to_string(g.whole) + " Bytes, ") + over;
      if (text) txt::AppendWrappedComment(dropped, line);
      list.for_room.push_back(line);
      g = ReadGame();
      continue;
    }
    std::vector<std::string>& left_out = g.read.left_out;
    std::vector<PartsView> out_codes;
    for (size_t i = 0; i < g.read.kept.size(); ++i) {
      if (g.out[i]) out_codes.push_back(PartsOfCode(g.read.kept, g.parts, i));
    }
    const std::vector<uint64_t> out_bytes = CodesBytes(out_codes, one_code_game, limits, rom);
    size_t out_at = 0;
    for (size_t i = 0; i < g.read.kept.size(); ++i) {
      if (!g.out[i]) continue;
      const std::string name =
          g.parts[i].empty() ? g.read.kept[i].description : g.parts[i][0].description;
      const std::string why = over + " (" + std::to_string(out_bytes[out_at++]) + " Bytes)";
      LeaveOut(g.read.kept[i].description, why, left_out);
      list.for_room.push_back("Left Out \"" + CutAtWord(name, txt::kMaxNameLength) + "\" Of \"" +
                              g.list.games.name + "\": " + why);
    }
    Said said{k, {}, {}, std::move(g.read.beyond), std::move(g.beyond)};
    std::set<size_t> with_options;
    for (size_t i = 0; i < g.read.kept.size(); ++i) {
      if (g.out[i]) continue;
      ++list.codes_kept;
      if (!g.read.kept[i].picked) continue;
      ++list.codes_from_options;
      with_options.insert(g.read.kept[i].entry);
    }
    list.codes_with_options += with_options.size();
    const size_t count = left_out.size() + said.named.size() + said.beyond.size();
    list.codes_left_out += count;
    list.games += g.list.games.count;
    if (text) {
      said.head = TopCommentHead(g.first_source, g.notes, left_out, count, 0);
      said.tail = RewrittenCodes(g.read.kept, g.out) +
                  DisputedTypes(g.read.kept, g.parts, g.out, rom) + g.same + g.read.open_quotes +
                  g.renamed;
    }
    // Each line of an option beyond the limit, its name cut to a line's,
    // over as many comment lines as it takes.
    const size_t longest = 16 + txt::kMaxNameLength + over.size();
    if (text) {
      room += said.head.size() + LeftOutRoom(said.named, over) +
              said.beyond.size() * (longest + 6 * (longest / 60 + 1)) + said.tail.size() +
              g.list.text.size();
    }
    written.push_back(std::move(said));
  }
  list.text.reserve(dropped.size() + room);
  list.text += dropped;
  std::string().swap(dropped);
  // The lines left out, in blocks that stay where they are as more come,
  // or given away a block at a time, the block's room then used again.
  constexpr size_t kBlock = 64 * 1024;
  const auto left_out_line = [&](std::string_view line) {
    if (list.left_out.empty() ||
        list.left_out.back().capacity() - list.left_out.back().size() < line.size() + 1) {
      if (give && !list.left_out.empty()) {
        give(list, list.left_out.back());
        list.left_out.back().clear();
        list.left_out.back().reserve(line.size() + 1);
      } else {
        list.left_out.emplace_back().reserve(std::max(kBlock, line.size() + 1));
      }
    }
    list.left_out.back() += line;
    list.left_out.back() += '\n';
  };
  std::string line;  // of each option beyond the limit in turn
  WordCutter cutter;
  std::string& games = list.games_text;
  size_t games_room = 0;
  for (const Said& said : written) games_room += read[said.game].list.text.size();
  games.reserve(games_room);
  for (Said& said : written) {
    // Each game goes once written.
    const ReadGame g = std::move(read[said.game]);
    games += g.list.text;
    if (text) list.text += said.head;
    for (const std::string& left : g.read.left_out) left_out_line(left);
    // As AppendLeftOut makes it, the names cut by one cutter: the options
    // of one code mostly cut alike.
    const auto beyond_line = [&](std::string_view name) {
      line.assign(kLeftOutOpen);
      line += cutter.Cut(name, txt::kMaxNameLength);
      line += kLeftOutClose;
      line += over;
      if (text) txt::AppendWrappedComment(list.text, line);
      left_out_line(line);
    };
    for (std::string_view name : said.named) beyond_line(name);
    said.beyond.Name(beyond_line);
    said.named = NameList();
    said.beyond.clear();
    if (text) {
      list.text += said.tail;
      list.text += g.list.text;
    }
  }
  if (give && !list.left_out.empty()) {
    give(list, list.left_out.back());
    list.left_out.clear();
  }
  // The games' bytes add up; the whole list is compiled once for the exact
  // figure all the same, as some were measured by their text only. Its
  // comment lines compile to nothing: the games' lines alone are read.
  LineReader in;
  in.OpenBytes(games.data(), games.size());
  list.size = list.games == 0 ? 0 : CompileText(in, /*case_sensitive=*/true, rom).result.size;
  return list;
}

}  // namespace

// The games of a list of many read so far, file by file.
struct GameListWriter::Reading {
  const RomTypeInfo& rom;
  Limits limits;
  uint64_t most_lines;  // the most code lines that a list holds
  uint64_t picked_lines = 0;
  uint64_t around;  // the bytes of a list around its games (MostBeyondText)
  std::vector<ReadGame> games = {};
  bool guess;                  // whether games are taken to stay out (taken_out)
  bool game_by_game = true;    // each file of the last game begun or of a new one
  size_t out_from = SIZE_MAX;  // the first of the games taken to stay out
  size_t game = 0;             // of the file being read
  FileReading file = {};
};

GameListWriter::GameListWriter(int RomType, bool guess) {
  const RomTypeInfo& rom = *FindRomType(RomType);
  reading_.reset(new Reading{
      rom, LimitsOf(rom), rom.limit / rom.code_line_size, 0, MostBeyondText(rom), {}, guess});
}

GameListWriter::~GameListWriter() = default;

void GameListWriter::Begin(size_t game, GameFile file) {
  Reading& r = *reading_;
  if (game >= r.games.size()) {
    // A new game; those between, if any, are of files that gave nothing.
    r.games.resize(game + 1);
    r.games.back().taken_out = game >= r.out_from;
  } else if (game + 1 != r.games.size()) {
    r.game_by_game = false;
  }
  r.game = game;
  r.file = FileReading{std::move(file)};
  r.file.read.by_place = true;
}

void GameListWriter::Add(const CheatEntry& entry) {
  Reading& r = *reading_;
  ReadGameEntry(r.games[r.game], r.file, entry, r.most_lines, r.rom, r.picked_lines);
}

void GameListWriter::End() {
  Reading& r = *reading_;
  EndGameFile(r.games[r.game], r.file, r.limits, r.rom.code_line_size);
  r.file = FileReading();
  if (!r.guess) return;
  // The games stay out whole from the end until those before them fit
  // without their options' codes (FitGames): once the games up to one take
  // well over the limit so, by their codes' lines and descriptions, every
  // game after the first from that one on is taken to stay out.
  const uint64_t well_over = r.limits.bytes + r.limits.bytes / 4;
  uint64_t about = r.around;
  size_t first_out = 0;
  while (first_out < r.games.size() && about <= well_over) {
    about += r.games[first_out++].plain_bytes;
  }
  if (about <= well_over) return;
  first_out = std::max<size_t>(first_out - 1, 1);
  for (size_t i = first_out; i < std::min(r.out_from, r.games.size()); ++i) {
    ReadGame& g = r.games[i];
    g.taken_out = true;
    g.beyond.clear();
    std::vector<std::string>().swap(g.read.left_out);
    g.read.beyond = NameList();
    decltype(g.left_out_from)().swap(g.left_out_from);
  }
  r.out_from = std::min(r.out_from, first_out);
}

bool GameListWriter::NeedsGameOrder() const {
  // Options read in any order whose lines are no more than a list holds
  // are all read, as in the games' order.
  return !reading_->game_by_game && reading_->picked_lines > reading_->most_lines;
}

bool GameListWriter::Write(const std::vector<ListGame>& games, GameList& list, bool text,
                           const LeftOutLines& left_out) {
  Reading& r = *reading_;
  std::vector<ReadGame>& read = r.games;
  for (size_t i = 0; i < read.size(); ++i) {
    read[i].from = &games[i];
    EndGame(read[i], r.limits);
  }
  const ListFit fit{r.rom, r.limits, MostBeyondText(r.rom)};
  const uint64_t total = MeasureGames(read, fit);
  if (total > r.limits.bytes) FitGames(read, total, fit);
  for (const ReadGame& g : read) {
    const bool written = !g.dropped && !g.read.kept.empty() &&
                         std::find(g.out.begin(), g.out.end(), false) != g.out.end();
    if (g.taken_out && written) return false;
  }
  list = WriteGames(read, fit, text, left_out);
  return true;
}
