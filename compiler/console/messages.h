// compiler/console/messages.h - the console texts of tallix2's converters:
// the opening lines, the totals of a compile, the report of syntax errors,
// the refusals of a run and of a file that cannot be used, and the question
// before existing files are replaced.
#ifndef COMPILER_CONSOLE_MESSAGES_H_
#define COMPILER_CONSOLE_MESSAGES_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "codelist/list_reader.h"
#include "compiler/console/print.h"
#include "compiler/line/refusal.h"

// Prints the opening lines of a run: "<verb> <source> to <destination> ...",
// or without a destination "<verb> <source> ...".
void PrintOpening(const Console& console, const char* verb, const char* source,
                  const char* destination);

// Prints the totals of a completed compile and the warning against an
// upload of the file as it is. No line end follows.
void PrintTotals(const Console& console, uint64_t games, uint64_t codes);

// Prints one "Syntax Error" block for each refusal, in the order given,
// pausing once for a key after the twelfth when `may_pause` (not with /Y,
// which leaves standard input alone).
void DisplayErrors(const Console& console, const std::vector<Refusal>& refusals,
                   bool may_pause = true);

// Reports why a run stops: "Error: <subject> <why>!!" on a line of its own.
// Returns 1, the status of a refused run.
int Refuse(const Console& console, std::string_view subject, std::string_view why);

// Reports why a run stops before it begins: "<why>...ABORTING!!" on a line
// of its own. Returns 1.
int Abort(const Console& console, std::string_view why);

// Reports a file that cannot be used: "Error: <what> <name>!!". Returns 1.
int FileError(const Console& console, const char* what, const char* name);

// Reports a binary code list that is damaged at byte damage.offset of the
// file: "Error: <what> At Byte <offset>!!", and when it looks like a list of
// the other ROM type "This Looks Like A ROM Type <N> List". Returns 1.
int DamageError(const Console& console, const ListDamage& damage);

// Tells that the destination `name` of a damaged list kept its old bytes,
// and how to get the text read whole.
void PrintKeptDestination(const Console& console, const char* name);

// Asks before the destination of a run, which exists, is replaced: "Second
// Filename Exists Already, Overwrite? (y/n) ", then reads a key (ReadKey).
// True for y or Y; otherwise says "'y' Key Not Pressed... ABORTING!!" and
// returns false.
bool MayReplaceDestination(const Console& console);

// The same question before `count` existing files of an export to a folder
// are replaced: "1 File Exists Already, ...", "3 Files Exist Already, ...".
bool MayReplaceFiles(const Console& console, size_t count);

#endif  // COMPILER_CONSOLE_MESSAGES_H_
