// compiler/console/messages.h - the console texts of tallix2's converters:
// the opening lines, the totals of a compile, the report of syntax errors,
// and the reports of a file that cannot be used.
#ifndef COMPILER_CONSOLE_MESSAGES_H_
#define COMPILER_CONSOLE_MESSAGES_H_

#include <cstdint>
#include <vector>

#include "codelist/list_reader.h"
#include "compiler/line/refusal.h"

// Prints the opening lines of a run: "<verb> <source> to <destination> ...",
// or without a destination "<verb> <source> ...".
void PrintOpening(const char* verb, const char* source, const char* destination);

// Prints the totals of a completed compile and the warning against an
// upload of the file as it is. No line end follows.
void PrintTotals(uint64_t games, uint64_t codes);

// Prints one "Syntax Error" block for each refusal, in the order given,
// pausing once for a key after the twelfth when `may_pause` (not with /Y,
// which leaves standard input alone).
void DisplayErrors(const std::vector<Refusal>& refusals, bool may_pause = true);

// Reports a file that cannot be used: "Error: <what> <name>!!". Returns 1.
int FileError(const char* what, const char* name);

// Reports a binary code list that is damaged at byte damage.offset of the
// file: "Error: <what> At Byte <offset>!!", and when it looks like a list of
// the other ROM type "This Looks Like A ROM Type <N> List". Returns 1.
int DamageError(const ListDamage& damage);

// Tells that the destination `name` of a damaged list kept its old bytes,
// and how to get the text read whole.
void PrintKeptDestination(const char* name);

#endif  // COMPILER_CONSOLE_MESSAGES_H_
