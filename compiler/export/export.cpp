#include "compiler/export/export.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "codelist/byte_input.h"
#include "compiler/binary/spelling.h"
#include "compiler/console/messages.h"
#include "compiler/console/print.h"
#include "compiler/export/cheat_file_writer.h"
#include "compiler/export/core_codes.h"
#include "compiler/export/export_games.h"
#include "compiler/export/file_names.h"
#include "compiler/files/destination.h"
#include "compiler/files/file_checks.h"
#include "compiler/line/line_reader.h"
#include "compiler/rom_types/rom_type_run.h"
#include "compiler/rom_types/rom_types.h"

namespace {

// The games of the binary list in `in`, read from `source`. Returns 0, or
// reports a read error or the damage and returns 1.
int ReadGames(const Console& console, ByteInput& in, const char* source, const RomTypeInfo& rom,
              std::vector<ExportGame>& games) {
  const ListDamage damage = ReadExportGames(in, rom.read, Spelling(rom.rules.written_as), games);
  if (in.Failed()) return FileError(console, "Cannot Read", source);
  if (damage.what != nullptr) return DamageError(console, damage);
  return 0;
}

// The games of run.source: a text list compiled, or a binary list read.
// Returns 0, or reports why it cannot be exported and returns 1.
// A text list's bytes are `text`.
int LoadGames(const RunSettings& run, bool from_text, const RomTypeInfo& rom,
              std::vector<ExportGame>& games, std::string& text) {
  const Console& console = run.console;
  const char* source = run.source.c_str();
  ByteInput in;
  if (!in.Open(source)) return FileError(console, "Cannot Read", source);
  if (!from_text) return ReadGames(console, in, source, rom, games);
  for (int c; (c = in.Get()) >= 0;) text += static_cast<char>(c);
  if (in.Failed()) return FileError(console, "Cannot Read", source);
  LineReader lines;
  lines.OpenBytes(text.data(), text.size());
  const CompiledList list = CompileText(lines, run.case_sensitive, rom);
  if (!list.Whole(list.limit)) return ReportNotWhole(console, list, source);
  in.OpenBytes(reinterpret_cast<const uint8_t*>(list.bytes.data()), list.bytes.size());
  return ReadGames(console, in, source, rom, games);
}

// A game as its cheat file holds it.
struct CoreFile {
  const std::string* name;  // the game's, in the games read
  std::vector<ExportCode> entries;
  size_t game = 0;  // its place among the games read
};

// Names each code changed or left out and each game left out, and keeps
// the games with codes; counts what the cores may not run in `warnings`.
std::vector<CoreFile> GamesWithCodes(const Console& console, const std::vector<ExportGame>& games,
                                     CoreWarnings& warnings) {
  std::vector<CoreFile> kept;
  for (size_t i = 0; i < games.size(); ++i) {
    const ExportGame& game = games[i];
    CoreGame fitted = FitForCores(game, warnings);
    for (const std::string& note : fitted.notes) Print(console, note, "\n");
    if (fitted.entries.empty()) {
      Print(console, "Game \"", game.name, "\" Has No Codes: No File Written\n");
    } else {
      kept.push_back({&game.name, std::move(fitted.entries), i});
    }
  }
  return kept;
}

// The totals, then a line for each kind of code that a core may not run.
void PrintTotals(const Console& console, const char* games, size_t kept, const char* codes,
                 size_t entries, const char* done, const CoreWarnings& warnings) {
  Print(console, games, kept, "\n", codes, entries, "\n", done);
  for (const std::string& line : warnings.Lines()) Print(console, "\n", line);
}

// Asks once before files of those names are replaced, unless `yes` (/Y)
// answers for the user. True when none exists or the user agrees.
bool MayReplace(const Console& console, const std::vector<std::string>& paths, bool yes) {
  size_t existing = 0;
  for (const std::string& path : paths) existing += DestinationExists(path.c_str()) ? 1 : 0;
  return existing == 0 || yes || MayReplaceFiles(console, existing);
}

// Refuses, before anything is written, files of an export that would
// destroy what they are written from or each other: a file that is the
// source `source` (a link to it, say), or two files that are one (a link
// whose target is another file of the export, there or not yet). Returns 0
// when each file is a file of its own.
int RefuseSharedFiles(const Console& console, const char* source,
                      const std::vector<std::string>& paths) {
  FileIdentity source_identity;
  const bool source_known = FileIdentityOf(source, source_identity);
  std::map<FileIdentity, size_t> seen;  // each file, by the first path that leads to it
  for (size_t i = 0; i < paths.size(); ++i) {
    FileIdentity identity;
    if (!DestinationIdentity(paths[i].c_str(), identity)) continue;  // Open reports it
    if (source_known && identity == source_identity) {
      return Abort(console, "Source And " + paths[i] + " Are The Same File");
    }
    const auto [first, added] = seen.emplace(identity, i);
    if (!added)
      return Abort(console, paths[first->second] + " And " + paths[i] + " Are The Same File");
  }
  return 0;
}

// Writes one cheat file whole. Returns 0, or reports it and returns 1.
int WriteOne(const Console& console, const std::string& path, const CoreFile& game) {
  Print(console, "Writing ", path, "\n");
  Destination out;
  if (out.Open(console, path.c_str())) return 1;
  out.Write(WriteCheatFile(game.entries));
  return out.Commit();
}

}  // namespace

int Export_To_Cht(const RunSettings& run) {
  const Console& console = run.console;
  const bool from_text =
      run.direction == Direction::kTxtToCht || run.direction == Direction::kTxtToFolder;
  const bool to_folder =
      run.direction == Direction::kTxtToFolder || run.direction == Direction::kBinToFolder;
  const RomTypeInfo& rom = *FindRomType(run.rom_type);
  // A text list is checked as its compile checks it.
  if (from_text && run.check_only) return CompileToBinary(run, rom);

  const char* source = run.source.c_str();
  const std::string& destination = run.destination;
  PrintOpening(console, run.check_only ? "Checking" : "Converting", source,
               run.check_only ? nullptr : destination.c_str());
  std::vector<ExportGame> games;
  std::string text;
  if (LoadGames(run, from_text, rom, games, text)) return 1;
  if (games.empty()) return Refuse(console, source, "Holds No Games");
  if (!to_folder && games.size() > 1) {
    return Refuse(console, source,
                  "Holds " + std::to_string(games.size()) +
                      " Games: Export Them To A Folder, One File Each, As In FOLDER/");
  }
  CoreWarnings warnings;
  const std::vector<CoreFile> kept = GamesWithCodes(console, games, warnings);
  if (kept.empty()) return Refuse(console, source, "Holds No Code That Can Be Exported");

  std::vector<std::string> paths;
  if (to_folder) {
    // From a text list, a game's file is named after the file it was
    // imported from, where a comment says so.
    std::vector<std::string> imported = ImportedFromNames(text);
    if (imported.size() != games.size()) imported.assign(games.size(), "");
    std::vector<std::string> names;
    for (const CoreFile& game : kept) {
      const std::string& from = imported[game.game];
      names.push_back(from.empty() ? *game.name : from);
    }
    for (const std::string& name : CheatFileNames(names)) paths.push_back(destination + name);
  } else {
    paths.push_back(destination);
  }
  size_t codes = 0;
  for (const CoreFile& game : kept) codes += game.entries.size();
  if (run.check_only) {
    PrintTotals(console, "Games To Export: ", kept.size(), "Codes To Export: ", codes,
                "Done Checking.", warnings);
    return 0;
  }

  if (to_folder) {
    if (RefuseSharedFiles(console, source, paths) || !MayReplace(console, paths, run.yes)) return 1;
    if (!CreateFolders(destination))
      return FileError(console, "Cannot Create Folder", destination.c_str());
  }
  for (size_t i = 0; i < kept.size(); ++i) {
    if (WriteOne(console, paths[i], kept[i])) return 1;
  }
  PrintTotals(console, "Total Games Exported: ", kept.size(), "Total Codes Exported: ", codes,
              "Done Exporting to Cheat Files.", warnings);
  return 0;
}
