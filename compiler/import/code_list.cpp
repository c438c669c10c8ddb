#include "compiler/import/code_list.h"

#include <cstring>
#include <functional>
#include <set>
#include <string_view>
#include <utility>

#include "compiler/import/ascii_text.h"
#include "compiler/import/list_codes.h"
#include "compiler/line/line_writer.h"
#include "compiler/rom_types/rom_types.h"

using list_codes::AppendLeftOut;
using list_codes::Code;
using list_codes::DisputedTypes;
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
using list_codes::NameCodes;
using list_codes::NameList;
using list_codes::ReadCodes;
using list_codes::ReadEntry;
using list_codes::RewrittenCodes;
using list_codes::SplitCode;
using list_codes::TopCommentHead;

namespace {

// Leaves out the fewest codes, in their leaving `order`, for the list to
// fit the limit; fewer codes may mean fewer games and longer game names, so
// each try is measured by the compile itself (FewestLeftOut). `parts` are
// the codes of `kept` split (SplitCode), which the games point into.
Fitted FitToLimit(const std::vector<Code>& kept, const std::vector<std::vector<Code>>& parts,
                  const std::vector<size_t>& order, const std::string& game, const Limits& limits,
                  const RomTypeInfo& rom) {
  // Most lists fit without a compile; only one that may not is measured
  // exactly, and searched when it does not fit.
  Measured whole = Measure(kept, parts, std::vector<bool>(kept.size(), false), game, limits, rom,
                           /*exact=*/false);
  if (whole.size <= limits.bytes) return {0, std::move(whole)};
  return FitOver(kept, parts, order, order.size(), game, limits.bytes, limits, rom,
                 std::move(whole));
}
}  // namespace

// The codes of a cheat file read so far, entry by entry; once fitted
// (Fit), the list's text in the parts that WriteText gives in turn.
struct CodeListWriter::Reading {
  const RomTypeInfo& rom;
  uint64_t most_lines;  // the most code lines that a list holds
  uint64_t picked_lines = 0;
  uint64_t entries = 0;
  ReadCodes read = {};
  std::string head = {};   // the comment up to the lines of `beyond`
  NameList beyond = {};    // the options' codes that no list holds, named
  std::string over = {};   // why they are left out
  std::string tail = {};   // the rest of the comment
  std::string games = {};  // the games of the codes kept
};

CodeListWriter::CodeListWriter(int RomType) {
  const RomTypeInfo& rom = *FindRomType(RomType);
  reading_.reset(new Reading{rom, rom.limit / rom.code_line_size});
}

CodeListWriter::~CodeListWriter() = default;

void CodeListWriter::Add(const CheatEntry& entry) {
  Reading& r = *reading_;
  ReadEntry(entry, r.entries++, r.most_lines, r.picked_lines, r.rom, r.read);
}

ImportedList WriteCodeList(const std::string& source, const std::string& game,
                           std::vector<CheatEntry> entries, int RomType,
                           const std::vector<std::string>& notes) {
  CodeListWriter writer(RomType);
  for (CheatEntry& entry : entries) {
    writer.Add(entry);
    entry = CheatEntry();
  }
  std::vector<CheatEntry>().swap(entries);
  return writer.Write(source, game, notes, /*named=*/true);
}

ImportedList CodeListWriter::Fit(const std::string& source, const std::string& game,
                                 const std::vector<std::string>& notes, bool named) {
  Reading& r = *reading_;
  const RomTypeInfo& rom = r.rom;
  Limits limits = LimitsOf(rom);
  ReadCodes read = std::move(r.read);
  const uint64_t codes_read = r.entries;
  std::vector<Code>& kept = read.kept;
  const std::string renamed = NameCodes(kept, limits);

  // The codes that would take the list over the size limit are left out
  // too, in their leaving order.
  const std::vector<size_t> order = LeavingOrder(kept);
  std::vector<std::vector<Code>> parts;
  parts.reserve(kept.size());
  for (Code& code : kept) parts.push_back(SplitCode(code, limits));
  Fitted fitted = FitToLimit(kept, parts, order, game, limits, rom);
  const std::vector<bool> out = LeftOut(kept.size(), order, fitted.leaving);
  // The parts go once their types are counted, the codes once their names
  // are given: a file of many codes holds them no longer than it needs them.
  const std::string disputed = DisputedTypes(kept, parts, out, rom);
  std::vector<std::vector<Code>>().swap(parts);
  ImportedList list;
  list.codes_read = codes_read;
  list.codes_kept = kept.size() - fitted.leaving;
  std::set<size_t> with_options;
  for (size_t i = 0; i < kept.size(); ++i) {
    if (out[i] || !kept[i].picked) continue;
    ++list.codes_from_options;
    with_options.insert(kept[i].entry);
  }
  list.codes_with_options = with_options.size();
  list.games = list.codes_kept == 0 ? 0 : fitted.list.games.count;
  const std::string rewritten = RewrittenCodes(kept, out);
  // Of the codes left out for the limit only their names are kept while
  // the reasons are written: the codes go first.
  std::vector<std::string> over_names;
  over_names.reserve(fitted.leaving);
  for (size_t i = 0; i < kept.size(); ++i) {
    if (out[i]) over_names.push_back(std::move(kept[i].description));
  }
  std::vector<Code>().swap(kept);
  const std::string over = "Over The " + std::to_string(limits.bytes) + " Byte Limit";
  read.left_out.reserve(read.left_out.size() + fitted.leaving);
  for (const std::string& name : over_names) LeaveOut(name, over, read.left_out);
  std::vector<std::string>().swap(over_names);
  // The options beyond the limit, often the most of all, are named in the
  // comment as it is written, and as lines of their own only when asked for.
  list.codes_left_out = read.left_out.size() + read.beyond.size();
  r.head = TopCommentHead(source, notes, read.left_out, list.codes_left_out, 0);
  r.tail = rewritten + disputed + read.open_quotes + renamed;
  r.games = std::move(fitted.list.text);
  if (named || list.codes_kept == 0) {
    list.left_out = std::move(read.left_out);
    list.left_out.reserve(list.codes_left_out);
    for (std::string_view name : read.beyond) LeaveOut(name, over, list.left_out);
  }
  r.beyond = std::move(read.beyond);
  r.over = over;
  return list;
}

void CodeListWriter::WriteText(const std::function<void(std::string_view)>& put) {
  Reading& r = *reading_;
  put(r.head);
  // The lines of the names beyond the limit go a block at a time, their
  // names cut by one cutter: the options of one code mostly cut alike. A
  // line that is one comment line is made in place, as AppendLeftOut and
  // AppendWrappedComment make it.
  constexpr size_t kBlock = 128 * 1024;
  constexpr std::string_view kStart = txt::kCommentStart, kEnd = txt::kLineEnd;
  // The block takes the room of the lines, up to kBlock: an import with no
  // name beyond the limit fills no 128 kB of memory (a line over the room
  // guessed makes the block larger below).
  const size_t line_room =
      kStart.size() +
      2 * (kLeftOutOpen.size() + txt::kMaxNameLength + kLeftOutClose.size() + r.over.size()) +
      kEnd.size();
  std::string block(std::min(kBlock, r.beyond.size() * line_room), '\0'), line;
  size_t used = 0;
  WordCutter cutter;
  const auto copy = [&](std::string_view piece) {
    std::memcpy(&block[used], piece.data(), piece.size());
    used += piece.size();
  };
  for (std::string_view name : r.beyond) {
    const std::string_view cut = cutter.Cut(name, txt::kMaxNameLength);
    const size_t length = kLeftOutOpen.size() + cut.size() + kLeftOutClose.size() + r.over.size();
    const size_t most = kStart.size() + 2 * length + kEnd.size();  // wrapped too
    if (used + most > block.size()) {
      if (used > 0) put(std::string_view(block.data(), used));
      used = 0;
      if (most > block.size()) block.resize(most);
    }
    if (length <= txt::kCommentRoom) {
      copy(kStart);
      copy(kLeftOutOpen);
      copy(cut);
      copy(kLeftOutClose);
      copy(r.over);
      copy(kEnd);
    } else {
      line.clear();
      AppendLeftOut(line, name, r.over);
      std::string wrapped;
      txt::AppendWrappedComment(wrapped, line);
      copy(wrapped);
    }
  }
  if (used > 0) put(std::string_view(block.data(), used));
  put(r.tail);
  put(r.games);
}

ImportedList CodeListWriter::Write(const std::string& source, const std::string& game,
                                   const std::vector<std::string>& notes, bool named) {
  ImportedList list = Fit(source, game, notes, named);
  const Reading& r = *reading_;
  list.text.reserve(r.head.size() + LeftOutRoom(r.beyond, r.over) + r.tail.size() + r.games.size());
  WriteText([&](std::string_view piece) { list.text += piece; });
  return list;
}
