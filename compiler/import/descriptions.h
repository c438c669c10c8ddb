// compiler/import/descriptions.h - the names that an import writes: the game
// that a per-disc file names on its first line, the descriptions of a game
// fitted to their line and kept apart, the first code that stands for a
// master code, and the comment lines that give a changed name in full.
#ifndef COMPILER_IMPORT_DESCRIPTIONS_H_
#define COMPILER_IMPORT_DESCRIPTIONS_H_

#include <cstddef>
#include <string>
#include <vector>

// What the first line of a per-disc file says about its disc.
struct DiscName {
  std::string title;   // cleaned, without its groups; empty when none is given
  std::string serial;  // cleaned, the text in braces; empty when none is given
  std::string whole;   // cleaned, the text between the brackets, groups and all
};

// Reads the first line of `text` (ASCII, as FoldToAscii gives it) that is
// not empty: "; CHTDB: ; [ Title (Region) (Year) (Publisher) {SERIAL}
// <shortname> ]". The title is the text between the brackets without its
// groups in parentheses, braces, angle brackets and brackets. Both are
// empty when that line is no such line.
DiscName ReadDiscName(const std::string& text);

// The description (cleaned) with each character that a ROM type's
// conversion to text writes back as a word (`written_as`, its rules'; for
// ROM type 1 Word_199: $ % & * > ^) spelled as a word instead, with a
// blank on either side where none stands: "%" "Pct", "&" "And", "$"
// "Cash", "*" "x", ">" "To", "^" "Up" ("100% Health" -> "100 Pct Health").
std::string SpellWrittenAsWords(const std::string& description, const char* (*written_as)(uint8_t));

// True when `description` (cleaned) names a master code, in any case:
// "Master Code", "Mastercode", "Enable Code" or "Must Be On" anywhere in
// it, or it begins or ends with "(M)". It holds for every
// description that the GS 1.99 compile takes for a master code heading.
bool NamesMasterCode(const std::string& description);

// The descriptions of one game's codes (cleaned) with each menu path of a
// per-disc file, "Group (Remark)\\Sub Group\\Code Name", named as a
// collector names it: by the code's own words (after the last "\\"), then,
// where another description has the same own words (in any case), what of
// its groups tells it from those, in parentheses: of each group from the
// nearest one out, its words without remarks and without a last word
// "Codes" or "Cheats", the remark only where those do not tell it apart
// ("Inf Health (Stage 1)"), the groups that tell apart joined by ", ".
// Descriptions without "\\" are kept as they are.
std::vector<std::string> NameMenuPaths(const std::vector<std::string>& descriptions);

// The descriptions of one game's codes (cleaned), each written in at most
// its width of widths[i]: kept as they are when they fit, else shortened
// word by word ("Infinite" -> "Inf", "Player 2" -> "P2", ...) and cut at a
// word, with a trailing group, the text after the last "-" or the last
// word kept where that tells it apart from another; what is still shared
// is numbered (" 2", " 3", ...). Descriptions that differ only in case are
// one description and get one name (each in its own case when it fits);
// two that differ in more never share one, compared without regard to
// case. A description given with several
// widths is fitted to the narrowest.
std::vector<std::string> FitDescriptions(const std::vector<std::string>& descriptions,
                                         const std::vector<size_t>& widths);

// True when `written` is `full` changed in more than case and blanks.
bool ChangedBeyondCase(const std::string& full, const std::string& written);

// The comment lines that give the full text of a name written shorter or
// otherwise: "# "Written" Was "Full Text"", wrapped at blanks onto lines
// "#   ..." (txt::AppendWrappedComment).
std::string RenameComment(const std::string& written, const std::string& full);

#endif  // COMPILER_IMPORT_DESCRIPTIONS_H_
