#include "fuzz/harness.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "codelist/gs199/format.h"
#include "codelist/gs199/reader.h"
#include "codelist/gs200/format.h"
#include "codelist/list_reader.h"
#include "compiler/gs199/bin_to_txt.h"
#include "compiler/gs199/txt_to_bin.h"
#include "compiler/gs200/bin_to_txt.h"
#include "compiler/gs200/txt_to_bin.h"
#include "compiler/import/cheat_file.h"
#include "compiler/import/code_pieces.h"
#include "compiler/import/import.h"
#include "compiler/import/picked_values.h"
#include "compiler/rom_types/rom_type_run.h"
#include "compiler/rom_types/rom_types.h"

namespace fuzz {
namespace {

// The files of one process, all in its private folder.
// The cheat file's name gives the game name: one that is fitted to 30
// characters by dropping its groups, and cut at a word when the game is split.
// The import of several files takes two more: one of the same title without
// a region (the same game) and one of another region (another game).
const char* const kFileNames[] = {"list.txt",
                                  "list.bin",
                                  "back.txt",
                                  "again.bin",
                                  "Lantern Keep Of The Far Valley (Europe) [!].cht",
                                  "lantern keep of the far valley.cht",
                                  "Lantern Keep Of The Far Valley (USA).cht"};
enum FileIndex {
  kListTxt,
  kListBin,
  kBackTxt,
  kAgainBin,
  kListCht,
  kSameGameCht,
  kOtherRegionCht,
  kFileCount
};

std::string g_folder;
std::string g_paths[kFileCount];

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "\ntallix2 fuzz finding: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

void RemoveFolder() {
  for (const std::string& path : g_paths) unlink(path.c_str());
  rmdir(g_folder.c_str());
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) Fail("cannot create " + path);
  if (size > 0 && std::fwrite(data, 1, size, f) != size) Fail("cannot write " + path);
  if (std::fclose(f) != 0) Fail("cannot write " + path);
}

// The bytes of the file at `path`; false when there is no such file.
bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  uint8_t buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  std::fclose(f);
  return true;
}

// A converter leaves behind no file of its own in the destination's folder
// (a temporary file that it failed to rename or remove).
void CheckNoStrayFiles() {
  DIR* dir = opendir(g_folder.c_str());
  if (dir == nullptr) Fail("cannot list " + g_folder);
  std::string stray;
  while (const dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool known = false;
    for (const char* k : kFileNames) known = known || name == k;
    if (!known) stray = name;
  }
  closedir(dir);
  if (!stray.empty()) Fail("a converter left the file " + stray + " behind");
}

// Runs `converter` from file `from` to file `to` (removed first) as the
// entry of tallix2 would, with its console output in *console. Returns its
// result, which must be 0 or 1.
int Run(int (*converter)(const RunSettings&), FileIndex from, FileIndex to, int case_sens,
        std::string* console, int check_only = 0, int rom_type = 0) {
  unlink(g_paths[to].c_str());
  RunSettings run;
  run.source = g_paths[from];
  run.destination = g_paths[to];
  run.rom_type = rom_type;
  run.case_sensitive = case_sens != 0;
  run.check_only = check_only != 0;
  console->clear();
  run.console = Console(*console);
  int result = converter(run);

  if (result != 0 && result != 1) Fail("a converter returned " + std::to_string(result));
  CheckNoStrayFiles();
  return result;
}

// The first "Syntax Error" block of a console (three lines), or "" when it
// holds none.
std::string FirstErrorBlock(const std::string& console) {
  size_t start = console.find("Syntax Error:");
  if (start == std::string::npos) return "";
  size_t end = start;
  for (int line = 0; line < 3 && end != std::string::npos; ++line)
    end = console.find('\n', end + 1);
  return console.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The largest binary that a compile may write for a text of `in` bytes.
//
// GS 2.00: every record comes from one line of its own, read once, and is
// no longer than that line: a game record is the name, 0x00 and the code
// count (name + 2 bytes, from a line of the name and two quotes), a code
// record the description, 0x00 and the line count byte (the same), a code
// line record 6 bytes from a line of at least 12 hexadecimal digits. So the
// binary is at most the text plus the 4-byte header.
//
// GS 1.99: a code record is its description, 0x00, the line count, the
// on/off byte and up to 3 bytes of padding: 6 bytes more than the
// description, from a line of at least the description and two quotes; a
// game record is 3 bytes more than its name, a code line with its padding
// 11 bytes from a line of 12 digits. So a line of `len` characters writes
// at most len + 4 bytes, which is at most twice the len + 1 bytes it takes
// in the text with its LF (every line of two characters or more; a chunk
// of a longer line is 79 characters). The last line may lack its LF: 2
// bytes more at most. Add the New Game record and the end marker.
uint64_t CompileBound(RomType rom, uint64_t in) {
  return rom == kRom200 ? in + gs200::kHeaderSize
                        : 2 * in + 2 + gs199::kNewGameSize + gs199::kEndMarkerSize;
}

// The largest text that a conversion to text may write for a binary of
// `in` bytes, both ROM types: 10 bytes for each byte read. The longest word
// that one token byte is spelled out as has 10 characters ("Unlimited ",
// "UNLIMITED "). Every other part of the text costs less per byte read: a
// game record takes at least 3 bytes (GS 2.00: a name byte, 0x00, the code
// count; GS 1.99 at least 4, with the master count) and writes its name
// with 2 quotes and CR LF, ".end" and two CR LF: 12 bytes more than the name
// (GS 1.99: 15 more for the "MASTER CODE" heading, after a master count byte
// and before at least 8 bytes of master code line); a code record takes at
// least 2 bytes (GS 1.99: 3) and writes 2 quotes, " .off" and CR LF; a code
// line writes 15 bytes for its 6 (GS 1.99: 8). The header, the New Game
// record and old records write nothing. A small constant covers a last
// line written for a record cut short.
uint64_t TextBound(uint64_t in) { return 10 * in + 32; }

// The largest text that an import for `rom` may write for a cheat file of
// `in` bytes: 16 bytes for each byte read, 4096 more, and 8 bytes for each
// byte of the ROM type's size limit.
//
// Every entry of the file takes at least 3 bytes of its own ("[]" and a
// line end; "cheatK_desc=" and a line end in the other layout). An entry
// left out writes one comment line, or two when its reason is long: "# Left
// Out \"", its description (an empty one is "Code K", at most 30
// characters; a longer one at most twice its bytes, when a Latin-1 letter
// becomes two, and cut at 30), "\": " and its reason, whose piece is shown
// in at most 40 characters (at least 1 byte read): at most 38 bytes for 3
// read, 130 for 9 (an option without a value, "Option=x" and a line end,
// the shortest option line to be named). A value whose quote stays open
// takes at least 14 bytes ("cheat0_desc=\"" and a line end) and writes at
// most two comment lines naming it (about 100 bytes with the key). A code
// kept writes its description line (at most 30 characters, 2 quotes,
// " .off", CR LF: 39 bytes) and 15 bytes ("80012345 FFFF", CR LF) for each
// code line, which takes 12 digits and a separator (halves: 12 digits and 3
// separators; encrypted: "$" and 12 digits); a code split in parts writes
// one description line more for each 127 lines at least. Each of these is
// below 16 bytes for a byte read. The options of a value to pick are the
// exception: each option (at least 10 bytes, "Option=:0" and a line end)
// writes the whole code again. Those codes are kept only while the list
// fits the size limit, where each byte compiled writes at most 8 of text (a
// GS 2.00 code line: 6 bytes for 15; a code record: 2 bytes and its
// description for 9 bytes and the description; a game's record likewise),
// and every option past it writes one comment line of at most 72 bytes. A
// game split from the one before takes at least 207 codes of their own
// lines (2691 bytes) and writes its game line, ".end" and an empty line (42
// bytes) and, for ROM type 1, the master code again (its heading and at
// most 207 lines, 3120 bytes): below 2 bytes for a byte read. The 2 comment
// lines on top, the first game's lines and its master code heading make the
// constant.
uint64_t ImportBound(RomType rom, uint64_t in) {
  return 16 * in + 4096 + 8 * FindRomType(rom)->limit;
}

// Every entry of the cheat file is written, whole, in parts or as its
// options' codes, or named as left out: the code lines of each entry that
// reads as it stands are in the text in their order (unless codes were left
// out for the size), and there are at least as many "Left Out" lines as
// entries that cannot be kept whole, as the console says. Read here from the
// file as the import reads it.
void CheckNothingSilentlyLost(RomType rom, const uint8_t* data, size_t size,
                              const std::string& text, const std::string& console,
                              const std::string& rom_name) {
  std::vector<CheatEntry> entries;
  ReadCheatFile(CheatText(std::string(reinterpret_cast<const char*>(data), size)), entries);
  if (console.find("Total Codes Read: " + std::to_string(entries.size()) + "\n") ==
      std::string::npos) {
    Fail("an import" + rom_name + " did not count the file's " + std::to_string(entries.size()) +
         " entries");
  }
  size_t named = 0;
  for (size_t at = text.find("# Left Out \""); at != std::string::npos;
       at = text.find("# Left Out \"", at + 1)) {
    if (at == 0 || text[at - 1] == '\n') ++named;
  }
  const bool over_limit = text.find(" Byte Limit\r\n") != std::string::npos;
  size_t faulty = 0;
  for (const CheatEntry& entry : entries) {
    PickedValues picked = PickValues(entry);
    if (picked.picks) {
      bool fault = !picked.why.empty();
      for (const PickedCode& option : picked.codes) fault = fault || !option.why.empty();
      if (fault) ++faulty;
      continue;
    }
    CodeLines read = ReadCodeLines(entry.code);
    // A ROM type keeps only the types that its firmware runs.
    const RomTypeInfo& info = *FindRomType(rom);
    if (info.firmware_runs != nullptr && read.why.empty()) {
      read.why = FirmwareReason(read.lines, info.firmware_runs, info.number);
    }
    if (!read.why.empty() || read.lines.empty()) {
      ++faulty;
      continue;
    }
    if (over_limit) continue;
    size_t at = 0;
    for (const std::string& line : read.lines) {
      at = text.find(line + "\r\n", at);
      if (at == std::string::npos) {
        Fail("an import" + rom_name + " lost the line " + line + " without a word");
      }
      at += line.size();
    }
  }
  if (named < faulty) {
    Fail("an import" + rom_name + " named " + std::to_string(named) + " codes left out of " +
         std::to_string(faulty) + " that cannot be kept");
  }
  const std::string says = std::to_string(named) + (named == 1 ? " Code" : " Codes") + " Left Out";
  if (named > 0 && console.find(says) == std::string::npos) {
    Fail("an import" + rom_name + " named " + std::to_string(named) +
         " codes left out, but its console does not say so");
  }
}

void CheckBound(const char* what, uint64_t out, uint64_t in, uint64_t bound) {
  if (out > bound) {
    Fail(std::string(what) + " wrote " + std::to_string(out) + " bytes for " + std::to_string(in) +
         " read (at most " + std::to_string(bound) + ")");
  }
}

// Whether a description of the compiled GS 1.99 list `bin` holds one of the
// characters that the conversion to text spells out as a word ($ % & * > ^):
// its text then compiles to other bytes. A list that cannot be walked
// through is left to the conversion to text, which must report it.
bool SpellsOutCharacter(const std::vector<uint8_t>& bin) {
  struct Finder : SkipVisitor {
    void Code(const uint8_t* description, size_t length, bool) override {
      for (size_t i = 0; i < length; ++i) {
        if (description[i] != 0 && std::strchr("$%&*>^", description[i]) != nullptr) found = true;
      }
    }
    bool found = false;
  } finder;
  ByteInput in;
  in.OpenBytes(bin.data(), bin.size());
  ReadList_199(in, finder);
  return finder.found;
}

std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "first difference at byte " + std::to_string(i) + " of " + std::to_string(a.size()) +
         " and " + std::to_string(b.size());
}

}  // namespace

void Initialize() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tallix2-fuzz-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) Fail("cannot make a folder from " + pattern);
  g_folder = name.data();
  for (int i = 0; i < kFileCount; ++i) g_paths[i] = g_folder + "/" + kFileNames[i];
  std::atexit(RemoveFolder);

  close(STDIN_FILENO);
}

void FuzzCompile(RomType rom, int case_sens, const uint8_t* data, size_t size) {
  int (*compile)(const RunSettings&) = rom == kRom200 ? Conv_20_Txt_to_Bin : Conv_19_Txt_to_Bin;
  int (*to_text)(const RunSettings&) = rom == kRom200 ? Conv_20_Bin_to_Txt : Conv_19_Bin_to_Txt;
  std::string console;

  WriteFile(g_paths[kListTxt], data, size);
  // /CHECK writes nothing, agrees with the compile on the outcome, and its
  // first entry is the compile's error.
  const int checked = Run(compile, kListTxt, kListBin, case_sens, &console, 1);
  if (access(g_paths[kListBin].c_str(), F_OK) == 0) Fail("a check wrote its destination");
  const std::string check_error = FirstErrorBlock(console);

  int result = Run(compile, kListTxt, kListBin, case_sens, &console);
  std::vector<uint8_t> bin;
  bool written = ReadFile(g_paths[kListBin], bin);
  CheckBound("the compile", bin.size(), size, CompileBound(rom, size));
  if (checked != result) Fail("a check and the compile disagree on the outcome");
  if (FirstErrorBlock(console) != check_error) {
    Fail("the first entry of a check is not the compile's error");
  }
  if (result != 0) return;
  if (!written) Fail("the compile succeeded without writing its destination");

  // ROM type 1 comes back whole only without /CASE (with it, the heading
  // "MASTER CODE" that the conversion to text writes is no heading) and when
  // no description holds a character that the conversion spells out.
  if (rom == kRom199 && (case_sens != 0 || SpellsOutCharacter(bin))) return;

  if (Run(to_text, kListBin, kBackTxt, 0, &console) != 0) {
    Fail("the conversion to text of a compiled list failed");
  }
  std::vector<uint8_t> text;
  ReadFile(g_paths[kBackTxt], text);
  CheckBound("the conversion to text", text.size(), bin.size(), TextBound(bin.size()));
  if (Run(compile, kBackTxt, kAgainBin, case_sens, &console) != 0) {
    Fail("the text of a compiled list does not compile");
  }
  std::vector<uint8_t> again;
  ReadFile(g_paths[kAgainBin], again);
  if (again != bin) {
    Fail("the text of a compiled list compiles to other bytes: " + FirstDifference(bin, again));
  }
}

// The checks of a binary, as tallix2 runs them for /CHECK.
int Check_20_Bin(const RunSettings& run) { return CheckBinary(run, *FindRomType(kRom200)); }
int Check_19_Bin(const RunSettings& run) { return CheckBinary(run, *FindRomType(kRom199)); }

// The line of a console that names the damage of a binary, or "".
std::string DamageLine(const std::string& console) {
  size_t at = console.find(" At Byte ");
  if (at == std::string::npos) return "";
  size_t start = console.rfind('\n', at);
  start = start == std::string::npos ? 0 : start + 1;
  return console.substr(start, console.find('\n', at) - start);
}

void FuzzToText(RomType rom, const uint8_t* data, size_t size) {
  WriteFile(g_paths[kListBin], data, size);
  std::string console;
  const int result = Run(rom == kRom200 ? Conv_20_Bin_to_Txt : Conv_19_Bin_to_Txt, kListBin,
                         kListTxt, 0, &console);
  std::vector<uint8_t> text;
  ReadFile(g_paths[kListTxt], text);
  CheckBound("the conversion to text", text.size(), size, TextBound(size));

  // /CHECK writes nothing, finds the damage that the conversion finds, and
  // within the limit agrees with it on the outcome.
  std::string checked_console;
  const int checked =
      Run(rom == kRom200 ? Check_20_Bin : Check_19_Bin, kListBin, kListTxt, 0, &checked_console, 1);
  if (access(g_paths[kListTxt].c_str(), F_OK) == 0)
    Fail("a check of a binary wrote its destination");
  if (DamageLine(checked_console) != DamageLine(console)) {
    Fail("a check of a binary and the conversion to text name other damage");
  }
  const uint64_t limit = FindRomType(rom)->limit;
  if (size <= limit && checked != result) {
    Fail("a check of a binary and the conversion to text disagree on the outcome");
  }
}

namespace {

// Imports the cheat files `from` into one list, `to`, as the entry of
// tallix2 would; with its console output in *console. Returns its result,
// which must be 0 or 1.
int RunMany(const std::vector<FileIndex>& from, FileIndex to, int rom_type, int case_sens,
            int check_only, std::string* console) {
  unlink(g_paths[to].c_str());
  RunSettings run;
  for (FileIndex f : from) run.sources.push_back(g_paths[f]);
  run.source = run.sources[0];
  run.destination = g_paths[to];
  run.direction = to == kListBin ? Direction::kChtToBin : Direction::kChtToTxt;
  run.rom_type = rom_type;
  run.case_sensitive = case_sens != 0;
  run.check_only = check_only != 0;
  console->clear();
  run.console = Console(*console);
  const int result = ImportCheatFiles(run);
  if (result != 0 && result != 1) Fail("an import returned " + std::to_string(result));
  CheckNoStrayFiles();
  return result;
}

// The import of several files: the input split at its first byte 0x1E into
// two files of the same title (the whole input again when there is none),
// with the whole input as a third of another region. A refused import
// writes nothing; a check says what the import does; the text of one that
// succeeds compiles for its ROM type, to the bytes that the import to a
// binary list writes at once, and is no larger than the import's bound.
void FuzzImportMany(const uint8_t* data, size_t size) {
  const uint8_t* split = static_cast<const uint8_t*>(std::memchr(data, 0x1E, size));
  const size_t first = split == nullptr ? size : static_cast<size_t>(split - data);
  WriteFile(g_paths[kListCht], data, first);
  if (split == nullptr) {
    WriteFile(g_paths[kSameGameCht], data, size);
  } else {
    WriteFile(g_paths[kSameGameCht], split + 1, size - first - 1);
  }
  WriteFile(g_paths[kOtherRegionCht], data, size);
  const std::vector<FileIndex> from = {kListCht, kSameGameCht, kOtherRegionCht};
  std::string console;
  for (RomType rom : {kRom199, kRom200}) {
    const std::string rom_name = " of several files for ROM type " + std::to_string(rom);
    const int checked = RunMany(from, kListTxt, rom, 0, 1, &console);
    std::vector<uint8_t> text;
    if (ReadFile(g_paths[kListTxt], text)) Fail("a check" + rom_name + " wrote its destination");
    const int result = RunMany(from, kListTxt, rom, 0, 0, &console);
    const bool written = ReadFile(g_paths[kListTxt], text);
    if (checked != result) Fail("a check" + rom_name + " and the import disagree");
    if (result != 0) {
      if (written) Fail("a refused import" + rom_name + " wrote its destination");
      continue;
    }
    if (!written) Fail("an import" + rom_name + " succeeded without writing its destination");
    CheckBound("the import", text.size(), 3 * size, ImportBound(rom, 3 * size));
    for (int case_sens : {0, 1}) {
      int (*compile)(const RunSettings&) = rom == kRom200 ? Conv_20_Txt_to_Bin : Conv_19_Txt_to_Bin;
      if (Run(compile, kListTxt, kAgainBin, case_sens, &console) != 0) {
        Fail("the text of an import" + rom_name + (case_sens ? " with /CASE" : "") +
             " does not compile");
      }
      if (RunMany(from, kListBin, rom, case_sens, 0, &console) != 0) {
        Fail("an import" + rom_name + " to a binary list failed");
      }
      std::vector<uint8_t> again, at_once;
      ReadFile(g_paths[kAgainBin], again);
      ReadFile(g_paths[kListBin], at_once);
      if (again != at_once) {
        Fail("an import" + rom_name + " to a binary list differs from its text's compile");
      }
    }
  }
}

}  // namespace

void FuzzImport(const uint8_t* data, size_t size) {
  FuzzImportMany(data, size);
  WriteFile(g_paths[kListCht], data, size);
  std::string console;
  for (RomType rom : {kRom199, kRom200}) {
    int result = Run(Import_Cht_To_Txt, kListCht, kListTxt, 0, &console, 0, rom);
    std::vector<uint8_t> text;
    bool written = ReadFile(g_paths[kListTxt], text);
    std::string rom_name = " for ROM type " + std::to_string(rom);
    if (result != 0) {
      if (written) Fail("a refused import" + rom_name + " wrote its destination");
      continue;
    }
    if (!written) Fail("an import" + rom_name + " succeeded without writing its destination");
    CheckBound("the import", text.size(), size, ImportBound(rom, size));
    CheckNothingSilentlyLost(rom, data, size, std::string(text.begin(), text.end()), console,
                             rom_name);
    // The list compiles as it stands, whether the descriptions are taken as
    // typed or not.
    for (int case_sens : {0, 1}) {
      int (*compile)(const RunSettings&) = rom == kRom200 ? Conv_20_Txt_to_Bin : Conv_19_Txt_to_Bin;
      if (Run(compile, kListTxt, kListBin, case_sens, &console) != 0) {
        Fail("the text of an import" + rom_name + (case_sens ? " with /CASE" : "") +
             " does not compile");
      }
    }
  }
}

}  // namespace fuzz
