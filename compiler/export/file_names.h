// compiler/export/file_names.h - the names of the cheat files that a list's
// games are exported to, one file per game.
#ifndef COMPILER_EXPORT_FILE_NAMES_H_
#define COMPILER_EXPORT_FILE_NAMES_H_

#include <string>
#include <string_view>
#include <vector>

// The most bytes a file name holds on the usual file systems.
constexpr size_t kMaxFileNameLength = 255;

// The file name for each of `games` (UTF-8 names, in the list's order):
// the name and ".cht", each of / \ : * ? " < > | and every control
// character made "_", trailing dots and blanks left out, an empty name "_",
// and a name that Windows keeps for a device (CON, PRN, AUX, NUL, COM1 to
// COM9, LPT1 to LPT9, in any case and with any extension) given a "_" after
// the device's name, "CON_.cht", "nul_.txt.cht": on every system, as a folder
// made here may be copied to Windows. A name that an earlier game has
// taken already, letter case aside, gets " 2", " 3" and so on, the first
// number that gives a name not yet taken. A name too long for a file name
// is cut, between two characters, to leave room for the rest.
std::vector<std::string> CheatFileNames(const std::vector<std::string>& games);

// For each game line of the text list `text`, in its order, the file name
// that the first "# Imported From NAME" comment above it (after the end
// line of the game before) gives: NAME without a final ".cht" (any case),
// or "" when there is no such comment; no names at all, not even "", when
// the text holds no such comment anywhere. The game's cheat file then takes the
// name of the file that it was imported from, which an emulator that looks
// for a game's cheat file by its own name finds.
std::vector<std::string> ImportedFromNames(std::string_view text);

#endif  // COMPILER_EXPORT_FILE_NAMES_H_
