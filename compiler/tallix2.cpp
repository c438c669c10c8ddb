// compiler/tallix2.cpp - the entry of tallix2, the code-list compiler: reads
// the command line, checks the two files and runs one of the converters.
#include <cstring>

#include "compiler/command_line.h"
#include "compiler/console/interrupt.h"
#include "compiler/console/messages.h"
#include "compiler/console/print.h"
#include "compiler/export/export.h"
#include "compiler/files/file_checks.h"
#include "compiler/import/import.h"
#include "compiler/rom_types/rom_type_run.h"
#include "compiler/rom_types/rom_types.h"
#include "system/program_start.h"

namespace {

// The compiler's own version, which its banner has always shown; --version
// gives it beside the project's.
constexpr char kCompilerVersion[] = "2.10";

// The forms of a command line, under the usage's line on file names and
// under the refusal of names that give none.
constexpr char kForms[] =
    "    LIST.txt LIST.bin          - Compiles A Text List\n"
    "    LIST.bin LIST.txt          - Converts A Binary List To Text\n"
    "    GAME.cht LIST.txt          - Imports An Emulator's Cheat File\n"
    "    GAME.cht ... LIST.txt      - Imports Cheat Files Into One List\n"
    "    FOLDER/ LIST.txt           - Imports Every Cheat File Of FOLDER Into One List\n"
    "    GAME.cht ... LIST.bin      - Imports And Compiles, FOLDER/ Too\n"
    "    LIST.txt|LIST.bin GAME.cht - Exports A List Of One Game To A Cheat File\n"
    "    LIST.txt|LIST.bin FOLDER/  - Exports A Cheat File For Each Game To FOLDER\n";

int Usage(const Console& console) {
  Print(console,
        "Format: tallix2 <source file> <destination file> <rom type>\n"
        "  Filenames: Need .txt or .bin to be recognized.\n",
        kForms, RomTypeUsage(),
        "Switches:\n"
        " /CASE - Is Case Sensitive For Txt to Bin Conversion.\n"
        " /CHECK - Reports Every Error Of A List And Its Size, Writes Nothing.\n"
        " /Y - Overwrites An Existing Destination Without Asking.\n");
  return 1;
}

// Runs the converter of run.rom_type in run.direction. Returns 0 when the
// destination holds the whole conversion, else 1.
int Dispatch(const RunSettings& run) {
  const Console& console = run.console;
  const RomTypeInfo* rom = FindRomType(run.rom_type);
  if (rom == nullptr) {
    Print(console, "Invalid Type: Please Re-Enter with ", RomTypeNumbers());
    return 1;
  }
  if (!rom->Converted()) {
    Print(console, "Sorry This Type is Not Implemented yet!!");
    return 1;
  }
  if (IsExport(run.direction)) return Export_To_Cht(run);
  if (IsImport(run.direction)) return ImportCheatFiles(run);
  if (run.direction != Direction::kBinToTxt) return CompileToBinary(run, *rom);
  return run.check_only ? CheckBinary(run, *rom) : ConvertToText(run, *rom);
}

}  // namespace

int main(int count, char** values) {
  ProgramArguments arguments(count, values);
  const Console console;  // standard output
  const int arg = arguments.count();
  char** const pass = arguments.values();
  LetRefusedWritesFail();
  // --version, --help and -h count only as the one argument.
  const char* only = arg == 2 ? pass[1] : "";
  if (std::strcmp(only, "--version") == 0) {
    Print(console, "tallix2 " PSX_TOOLS_VERSION " (Code Compiler ", kCompilerVersion, ")\n");
    return 0;
  }
  Print(console, " <KALDRI Psx Code Compiler ", kCompilerVersion,
        ">\n"
        " <TALLIX2 - www.kaldri-psx.example.org>\n"
        " <By Orrin Valemont - orrin@kaldri-psx.example.org>\n\n");
  if (std::strcmp(only, "--help") == 0 || std::strcmp(only, "-h") == 0) {
    Usage(console);  // asked for, so no refusal
    return 0;
  }
  if (arg < 4) return Usage(console);

  RunSettings run = ReadArguments(arg, pass);
  if (!run.unknown_switch.empty()) {
    Print(console, "Invalid Switch ", run.unknown_switch,
          ": Please Re-Enter With /CASE, /CHECK Or /Y\n");
    return 1;
  }
  // A folder that is there is an export's folder, also named without its
  // final "/" (or with a cheat file's ending): nothing else can be written
  // to it.
  const bool to_cht =
      run.direction == Direction::kTxtToCht || run.direction == Direction::kBinToCht;
  if ((run.direction == Direction::kNone || to_cht) && IsFolder(run.destination.c_str())) {
    const Direction as_folder = ConvertType(run.source, run.destination + "/");
    if (as_folder != Direction::kNone) {
      run.destination += '/';
      run.direction = as_folder;
    }
  }
  // So is a source folder: every cheat file in it is imported.
  if (run.direction == Direction::kNone && IsFolder(run.source.c_str())) {
    const Direction as_folder = ConvertType(run.source + "/", run.destination);
    if (as_folder != Direction::kNone) {
      run.direction = as_folder;
      run.sources = {run.source + "/"};
    }
  }
  if (run.direction == Direction::kNone) {
    Print(console, "Invalid Filenames: Please Re-Enter With .bin & .txt\n", kForms);
    return 1;
  }
  const char* source = run.source.c_str();
  const char* destination = run.destination.c_str();
  // An import of several files, or of a folder, names each source that
  // cannot be read itself and goes on with the others.
  const bool one_source =
      !IsImport(run.direction) || (run.sources.size() == 1 && !IsFolder(source));
  if (one_source && FileExists(source) != 1) {
    return Abort(console, "Source Filename Is Not A Valid File");
  }
  // A check writes nothing: the destination only gives the direction. An
  // export to a folder checks its files itself, once it knows their names.
  const bool folder =
      run.direction == Direction::kTxtToFolder || run.direction == Direction::kBinToFolder;
  const bool writes = !run.check_only && !folder;
  // Writing the destination would destroy the source: for an import of
  // many files, any of the cheat files it reads, a folder's among them.
  bool same = writes && SameFile(source, destination);
  if (writes && IsImport(run.direction)) {
    for (const std::string& name : CheatFilesOf(run.sources).files) {
      same = same || SameFile(name.c_str(), destination);
    }
  }
  if (same) {
    return Abort(console, "Source And Destination Are The Same File");
  }
  if (writes && !run.yes && DestinationExists(destination) && !MayReplaceDestination(console)) {
    return 1;
  }
  return Dispatch(run);
}
