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

// What an export writes, gathered as the list's games are read, one game at
// a time: the games are not kept, only each written game's name and the
// bytes of its cheat file.
struct ExportFiles {
  size_t games = 0;                // the games read
  std::vector<std::string> names;  // the name of each game with codes
  std::vector<size_t> places;      // its place among the games read
  std::vector<std::string> files;  // its cheat file, unless only checked
  size_t codes = 0;                // the codes of those files
  std::string notes;               // the console lines naming each code changed
                                   // or left out and each game left out
  CoreWarnings warnings;           // what the cores may not run
};

// Takes in one game read: names each code changed or left out, or the game
// when it has no code to export, and keeps the game's name and cheat file.
void TakeGame(ExportGame& game, bool check_only, ExportFiles& files) {
  const size_t place = files.games++;
  const CoreGame fitted = FitForCores(game, files.warnings);
  for (const std::string& note : fitted.notes) {
    files.notes += note;
    files.notes += '\n';
  }
  if (fitted.entries.empty()) {
    files.notes += "Game \"" + game.name + "\" Has No Codes: No File Written\n";
    return;
  }
  files.codes += fitted.entries.size();
  if (!check_only) files.files.push_back(WriteCheatFile(fitted.entries));
  files.names.push_back(std::move(game.name));
  files.places.push_back(place);
}

// The games of the binary list in `in`, read from `source`, into `files`.
// Returns 0, or reports a read error or the damage and returns 1.
int ReadGames(const Console& console, ByteInput& in, const char* source, const RomTypeInfo& rom,
              bool check_only, ExportFiles& files) {
  const ListDamage damage =
      ReadExportGamesEach(in, rom.read, Spelling(rom.rules.written_as),
                          [&](ExportGame& game) { TakeGame(game, check_only, files); });
  if (in.Failed()) return FileError(console, "Cannot Read", source);
  if (damage.what != nullptr) return DamageError(console, damage);
  return 0;
}

// The games of run.source, a text list compiled or a binary list read, into
// `files`. Returns 0, or reports why it cannot be exported and returns 1. A
// text list's bytes are `text`.
int LoadGames(const RunSettings& run, bool from_text, const RomTypeInfo& rom, ExportFiles& files,
              std::string& text) {
  const Console& console = run.console;
  const char* source = run.source.c_str();
  ByteInput in;
  if (!in.Open(source)) return FileError(console, "Cannot Read", source);
  if (!from_text) return ReadGames(console, in, source, rom, run.check_only, files);
  // The text is read a buffer at a time, into room for all of it.
  text.reserve(in.SizeHint());
  for (int c; (c = in.Get()) >= 0;) {
    text += static_cast<char>(c);
    text.append(reinterpret_cast<const char*>(in.Next()), in.Buffered());
    in.Skip(in.Buffered());
  }
  if (in.Failed()) return FileError(console, "Cannot Read", source);
  LineReader lines;
  lines.OpenBytes(text.data(), text.size());
  const CompiledList list = CompileText(lines, run.case_sensitive, rom);
  if (!list.Whole(list.limit)) return ReportNotWhole(console, list, source);
  in.OpenBytes(reinterpret_cast<const uint8_t*>(list.bytes.data()), list.bytes.size());
  return ReadGames(console, in, source, rom, run.check_only, files);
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

// Writes one cheat file, the bytes `file`, whole. Returns 0, or reports it
// and returns 1.
int WriteOne(const Console& console, const std::string& path, const std::string& file) {
  Print(console, "Writing ", path, "\n");
  Destination out;
  if (out.Open(console, path.c_str())) return 1;
  out.WriteRest(file);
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
  ExportFiles files;
  std::string text;
  if (LoadGames(run, from_text, rom, files, text)) return 1;
  if (files.games == 0) return Refuse(console, source, "Holds No Games");
  if (!to_folder && files.games > 1) {
    return Refuse(console, source,
                  "Holds " + std::to_string(files.games) +
                      " Games: Export Them To A Folder, One File Each, As In FOLDER/");
  }
  Print(console, files.notes);
  const CoreWarnings& warnings = files.warnings;
  const size_t kept = files.names.size();
  if (kept == 0) return Refuse(console, source, "Holds No Code That Can Be Exported");

  std::vector<std::string> paths;
  if (to_folder) {
    // From a text list, a game's file is named after the file it was
    // imported from, where a comment says so.
    std::vector<std::string> imported = ImportedFromNames(text);
    if (imported.size() != files.games) imported.assign(files.games, "");
    for (size_t i = 0; i < kept; ++i) {
      std::string& from = imported[files.places[i]];
      if (!from.empty()) files.names[i] = std::move(from);
    }
    for (const std::string& name : CheatFileNames(files.names)) paths.push_back(destination + name);
  } else {
    paths.push_back(destination);
  }
  const size_t codes = files.codes;
  if (run.check_only) {
    PrintTotals(console, "Games To Export: ", kept, "Codes To Export: ", codes, "Done Checking.",
                warnings);
    return 0;
  }

  if (to_folder) {
    if (RefuseSharedFiles(console, source, paths) || !MayReplace(console, paths, run.yes)) return 1;
    if (!CreateFolders(destination))
      return FileError(console, "Cannot Create Folder", destination.c_str());
  }
  for (size_t i = 0; i < kept; ++i) {
    if (WriteOne(console, paths[i], files.files[i])) return 1;
  }
  PrintTotals(console, "Total Games Exported: ", kept, "Total Codes Exported: ", codes,
              "Done Exporting to Cheat Files.", warnings);
  return 0;
}
