#include "compiler/import/import.h"

#include <unistd.h>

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

// Reads the whole file `name` into bytes, as the compiles read their
// source: a named pipe is read from its writer's open to its end.
// Returns 0, or 1 when it cannot be opened or read.
int ReadWholeFile(const char* name, std::string& bytes) {
  int fd = OpenSource(name);
  if (fd < 0) return 1;
  unsigned char block[1 << 16];
  ssize_t n;
  while ((n = ReadSource(fd, block, sizeof block)) > 0) {
    bytes.append(reinterpret_cast<const char*>(block), static_cast<size_t>(n));
  }
  close(fd);
  return n < 0 ? 1 : 0;
}

int Refuse(const char* source, const char* why) {
  Print("Error: ", source, " ", why, "!!\n");
  return 1;
}

}  // namespace

int Import_Cht_To_Txt(const RunSettings& run) {
  const char* source = run.source.c_str();
  const bool check = run.check_only;
  PrintOpening(check ? "Checking" : "Converting", source,
               check ? nullptr : run.destination.c_str());
  std::string bytes;
  if (ReadWholeFile(source, bytes)) return FileError("Cannot Read", source);

  // Both layouts are text: a NUL byte (a binary file, or text in UTF-16)
  // is none of them.
  std::vector<CheatEntry> entries;
  const std::string text = CheatText(bytes);
  if (bytes.find('\0') != std::string::npos || ReadCheatFile(text, entries) == kNoLayout) {
    return Refuse(source, "Is Not A Cheat File");
  }
  std::string base = FoldToAscii(FileOwnName(source));
  // A per-disc file names its game on its first line; others by their name.
  DiscName disc = ReadDiscName(text);
  std::string game =
      disc.title.empty() ? FoldToAscii(WithoutExtension(FileOwnName(source))) : disc.title;
  std::vector<std::string> notes;
  if (!disc.serial.empty()) notes.push_back("Disc " + disc.serial);
  // A code that an export wrote in parts is one code again.
  ImportedList list = WriteCodeList(base, game, JoinCodeParts(entries), run.rom_type, notes);
  Print("Total Codes Read: ", entries.size(), "\n");
  if (list.codes_kept == 0 || check) {
    for (const std::string& line : list.left_out) Print(line, "\n");
  }
  if (list.codes_kept == 0) return Refuse(source, "Holds No Code That Can Be Kept");
  // More codes than were read come from the options of values to pick:
  // the count says so.
  std::string from_options;
  if (list.codes_from_options > 0) {
    from_options = " (" + std::to_string(list.codes_from_options) + " Made From The Options Of " +
                   std::to_string(list.codes_with_options) +
                   (list.codes_with_options == 1 ? " Code)" : " Codes)");
  }
  if (check) {
    Print("Codes To Keep: ", list.codes_kept, from_options, "\nGames To Write: ", list.games,
          "\nDone Checking.");
    return 0;
  }
  Destination OutFile;
  if (OutFile.Open(run.destination.c_str())) return 1;
  OutFile.Write(list.text);
  if (OutFile.Commit()) return 1;

  Print("Total Codes Kept: ", list.codes_kept, from_options, "\nTotal Games Written: ", list.games,
        "\nDone Importing to Text.");
  if (list.codes_left_out > 0) {
    Print("\n", list.codes_left_out, list.codes_left_out == 1 ? " Code" : " Codes",
          " Left Out, Named In The Comments");
  }
  return 0;
}
