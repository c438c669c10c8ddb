#include "compiler/import/import.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codelist/byte_input.h"
#include "compiler/console/messages.h"
#include "compiler/console/print.h"
#include "compiler/files/destination.h"
#include "compiler/files/folder_end.h"
#include "compiler/import/ascii_text.h"
#include "compiler/import/cheat_file.h"
#include "compiler/import/code_list.h"
#include "compiler/import/code_parts.h"
#include "compiler/import/descriptions.h"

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
  if (S_ISREG(info.st_mode) && info.st_size > 0) {
    bytes.reserve(std::min(static_cast<size_t>(info.st_size), kMostBytes) + 1);
  }
  unsigned char block[1 << 16];
  ssize_t n = 0;
  while (bytes.size() <= kMostBytes && (n = ReadSource(fd, block, sizeof block)) > 0) {
    bytes.append(reinterpret_cast<const char*>(block), static_cast<size_t>(n));
  }
  close(fd);
  if (bytes.size() > kMostBytes) return Read::kTooLarge;
  return n < 0 ? Read::kCannotRead : Read::kWhole;
}

}  // namespace

int Import_Cht_To_Txt(const RunSettings& run) {
  const Console& console = run.console;
  const char* source = run.source.c_str();
  const bool check = run.check_only;
  PrintOpening(console, check ? "Checking" : "Converting", source,
               check ? nullptr : run.destination.c_str());
  std::string bytes;
  switch (ReadWholeFile(source, bytes)) {
    case Read::kWhole: break;
    case Read::kCannotRead: return FileError(console, "Cannot Read", source);
    case Read::kDevice: return Refuse(console, source, "Is A Device, Not A Cheat File");
    case Read::kTooLarge:
      return Refuse(console, source, "Is Over 64 MB: Larger Than Any Cheat File");
  }

  // Both layouts are text: a NUL byte (a binary file, or text in UTF-16)
  // is none of them. The file's bytes go once read as text.
  std::vector<CheatEntry> entries;
  const bool nul = bytes.find('\0') != std::string::npos;
  std::string text = CheatText(bytes);
  std::string().swap(bytes);
  if (nul || ReadCheatFile(text, entries) == kNoLayout) {
    return Refuse(console, source, "Is Not A Cheat File");
  }
  std::string base = FoldToAscii(FileOwnName(source));
  // A per-disc file names its game on its first line; others by their name.
  DiscName disc = ReadDiscName(text);
  std::string().swap(text);  // the entries hold what is read of it
  std::string game =
      disc.title.empty() ? FoldToAscii(WithoutExtension(FileOwnName(source))) : disc.title;
  std::vector<std::string> notes;
  if (!disc.serial.empty()) notes.push_back("Disc " + disc.serial);
  // A code that an export wrote in parts is one code again.
  const size_t codes_read = entries.size();
  ImportedList list =
      WriteCodeList(base, game, JoinCodeParts(std::move(entries)), run.rom_type, notes);
  Print(console, "Total Codes Read: ", codes_read, "\n");
  if (list.codes_kept == 0 || check) {
    for (const std::string& line : list.left_out) Print(console, line, "\n");
  }
  if (list.codes_kept == 0) return Refuse(console, source, "Holds No Code That Can Be Kept");
  // More codes than were read come from the options of values to pick:
  // the count says so.
  std::string from_options;
  if (list.codes_from_options > 0) {
    from_options = " (" + std::to_string(list.codes_from_options) + " Made From The Options Of " +
                   std::to_string(list.codes_with_options) +
                   (list.codes_with_options == 1 ? " Code)" : " Codes)");
  }
  if (check) {
    Print(console, "Codes To Keep: ", list.codes_kept, from_options,
          "\nGames To Write: ", list.games, "\nDone Checking.");
    return 0;
  }
  Destination OutFile;
  if (OutFile.Open(console, run.destination.c_str())) return 1;
  OutFile.Write(list.text);
  if (OutFile.Commit()) return 1;

  Print(console, "Total Codes Kept: ", list.codes_kept, from_options,
        "\nTotal Games Written: ", list.games, "\nDone Importing to Text.");
  if (list.codes_left_out > 0) {
    Print(console, "\n", list.codes_left_out, list.codes_left_out == 1 ? " Code" : " Codes",
          " Left Out, Named In The Comments");
  }
  return 0;
}
