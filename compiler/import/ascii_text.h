// compiler/import/ascii_text.h - the text of a cheat file made fit for a
// code list: plain ASCII, no quotes or control characters, and names cut to
// the characters that a game or description line holds (txt::kMaxNameLength).
#ifndef COMPILER_IMPORT_ASCII_TEXT_H_
#define COMPILER_IMPORT_ASCII_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

// The bytes as ASCII: read as UTF-8 when they are valid UTF-8, else as
// Latin-1. A letter that a text in UTF-8 read as Latin-1 (or code page
// 1252) and saved again turned into two to four characters is first put
// back, however often that happened. Letters with accents become their
// plain letters ("e" for an accented e, "ss", "ae", "oe", "fi" for the
// joined ones), superscript and subscript digits plain digits and vulgar
// fractions "1/2" (after a digit with a blank before: "1 1/2"); every other
// character beyond ASCII is dropped. ASCII bytes pass unchanged, control
// characters included.
std::string FoldToAscii(const std::string& bytes);

// The text without double quotes and control characters (a tab or a line
// end counts as a blank), blanks run together into one, none at either end.
std::string CleanText(std::string_view text);

// The same, appended to `out`.
void AppendCleanText(std::string& out, std::string_view text);

// The text cut to at most `width` characters at a word, as collectors cut
// a name: after the last whole word that fits (a menu path's "\\" ends a
// word too), without the blanks, dashes, commas, colons or "\\" left at
// the end, without a last word that leaves the sentence dangling (the, of,
// and, a, an, to, in, on, for, with, or, &) and without a group in
// parentheses or brackets that the cut leaves open; a text that begins with
// that group has it closed instead. A first word longer than `width` is cut
// at `width`. A text that fits is kept as it is.
std::string CutAtWord(std::string_view text, size_t width);

// The same, appended to `out`.
void AppendCutAtWord(std::string& out, std::string_view text, size_t width);

// CutAtWord for many texts in turn, which often have the same words before
// the place where they are cut (the options of one code): the last cut is
// kept, and given again for a text of the same words up to that place.
class WordCutter {
 public:
  // CutAtWord(text, width): `text` itself when it fits, else a text that
  // the cutter holds up to its next cut.
  std::string_view Cut(std::string_view text, size_t width);

 private:
  std::string first_;  // the last text cut, up to its cut
  size_t width_ = 0;
  std::string cut_;  // CutAtWord of it
};

// A game name from `name` (cleaned) in at most `width` characters, as
// collectors write one: of its groups in parentheses only those that name a
// region or a disc stay (NamesRegionOrDisc); when it is too long its
// subtitle after the first " - " or ": " goes, then its trailing groups in
// parentheses or brackets, last one first, while something is left, then
// it is cut at a word (CutAtWord).
std::string FitGameName(const std::string& name, size_t width);

#endif  // COMPILER_IMPORT_ASCII_TEXT_H_
