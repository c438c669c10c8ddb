// compiler/import/titles.h - which cheat files are of one game: their
// titles compared as a collector compares them, with the region and the
// disc that a title's groups or a disc's serial give.
#ifndef COMPILER_IMPORT_TITLES_H_
#define COMPILER_IMPORT_TITLES_H_

#include <string>

struct GameTitle {
  // The title's letters and digits in small letters, without the groups
  // in parentheses, braces, angle brackets and brackets; a title of none
  // is its own key, as written.
  std::string key;
  // The region's abbreviations in their table's order ("UE" for "USA,
  // Europe"); empty when the title gives none.
  std::string region;
  int disc = 0;  // the number of a "(Disc N)" group; 0 when there is none
};

// Reads `title`, a file's name without its ending or a per-disc file's
// title with its groups. A group in parentheses that holds only region
// names joined by commas ("USA", "USA, Europe"), or only their
// abbreviations ("UE"), is the region; "(Disc N)" the disc. Without a
// region group the region comes from `serial`'s prefix (SLUS and SCUS
// USA, SLES and SCES Europe, SLPS, SCPS and SLPM Japan), when there is one.
GameTitle ReadGameTitle(const std::string& title, const std::string& serial = "");

// True when `group`, the text of a group in parentheses, names a region or
// a disc as ReadGameTitle reads them: the groups that a game's name keeps.
bool NamesRegionOrDisc(const std::string& group);

// True when the two titles are of one game: the same key, and the same
// region or one without a region. The disc does not count.
bool SameGame(const GameTitle& a, const GameTitle& b);

#endif  // COMPILER_IMPORT_TITLES_H_
