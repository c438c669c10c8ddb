// compiler/import/picked_values.h - codes whose value the user picks: a run
// of "?" digits in the code, filled by each of the options that the
// bracketed layout lists for it.
#ifndef COMPILER_IMPORT_PICKED_VALUES_H_
#define COMPILER_IMPORT_PICKED_VALUES_H_

#include <string>
#include <string_view>
#include <vector>

#include "compiler/import/cheat_file.h"
#include "compiler/import/reason.h"

// One option, or why it gives no code.
struct PickedCode {
  std::string label;   // the option's label, or its value when it has no label
  std::string digits;  // its value in hexadecimal digits, for FillValue
  Reason why;          // empty when the option gives a code; else naming it
};

struct PickedValues {
  bool picks = false;             // the entry is one whose value the user picks
  Reason why;                     // when it picks but no option can be offered: why
  std::vector<PickedCode> codes;  // one for each option, in the file's order
};

// The options of `entry` when its code holds "?" and the file lists options
// or an option range for it. An option is "Label:Value", the value decimal
// or 0x-hex; each "?" run gets the value in hexadecimal digits, zero-padded
// to the run's width. An option whose value has more digits than a run, or
// no value, gives no code. An option range gives none at all. An entry
// without "?", or with "?" and neither options nor a range, picks nothing:
// its code is read as it stands.
PickedValues PickValues(const CheatEntry& entry);

// PickValues without its codes: whether `entry` picks, and why no option
// can be offered when none can. Its options are then read one at a time
// (PickOption).
PickedValues PicksOf(const CheatEntry& entry);

// The option `option` of a code whose narrowest run of "?" is `width`
// digits wide, as PickValues reads each.
PickedCode PickOption(const std::string& option, size_t width);

// The label of `option` (PickOption's `label`), which does not depend on
// the width.
std::string_view OptionLabel(std::string_view option);

// Whether PickOption(option, width) gives a code (its `why` is empty),
// without making its label, digits or reason: for the options that are
// only counted.
bool OptionGivesCode(std::string_view option, size_t width);

// The width of the narrowest run of "?" in `code` (npos without one).
size_t NarrowestRun(const std::string& code);

// `code` with every run of "?" filled with `digits`, zero-padded to the
// run's width (no wider than the narrowest run).
std::string FillValue(const std::string& code, const std::string& digits);

#endif  // COMPILER_IMPORT_PICKED_VALUES_H_
