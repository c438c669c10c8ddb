// compiler/compile/compile_list.h - the frame of a compile that both ROM types
// share: the source and the destination opened, the walk through the list,
// the bytes around its games, and the report at the end.
#ifndef COMPILER_COMPILE_COMPILE_LIST_H_
#define COMPILER_COMPILE_COMPILE_LIST_H_

#include <cstdint>
#include <string>

#include "compiler/compile/game_walk.h"
#include "compiler/run_settings.h"

class LineReader;

// What a ROM type's binary list is made of, around the walk.
struct ListFormat {
  const RomRules& rules;
  ListWriter& writer;  // its records, and the bytes around the games
  uint64_t limit;      // the most bytes a cartridge loads
  bool show_length;    // the size report gives the list's length and the limit
};

// A list compiled in memory.
struct CompiledList {
  WalkResult result;
  std::string bytes;         // the whole binary list; empty when it was refused
  uint64_t limit = 0;        // the format's limit and whether its size
  bool show_length = false;  // report gives the length, as ListFormat
  // The list compiled whole within the limit.
  bool Whole(uint64_t limit) const {
    return !result.read_failed && result.refusals.empty() && result.size <= limit;
  }
};

// Compiles the text list that `in` has opened into memory, descriptions as
// typed with `case_sensitive`. Prints nothing.
CompiledList CompileInMemory(LineReader& in, bool case_sensitive, const ListFormat& format);

// Reports on `console` why `list`, compiled from `source`, is not whole: the source
// could not be read, the syntax errors, or the size over the limit, as a
// compile reports them. Returns 1.
int ReportNotWhole(const Console& console, const CompiledList& list, const char* source);

// Compiles the text list run.source into run.destination, descriptions as
// typed with run.case_sensitive; with run.check_only only checks it: every
// refused line is reported, then the size of the list against the limit,
// and nothing is written. Prints the opening lines, the errors or the
// totals of the compile (no line end after them). Returns 0 when the list
// compiled (or would compile) whole within the limit, else 1; the
// destination then keeps its old bytes.
int CompileList(const RunSettings& run, const ListFormat& format);

// Compiles `text`, a text list made in this run, into run.destination as
// CompileList does, without its opening lines: the bytes the list takes
// against the limit, then the totals. Returns 0 when the destination holds
// the whole list, else 1.
int CompileMadeList(const std::string& text, const RunSettings& run, const ListFormat& format);

#endif  // COMPILER_COMPILE_COMPILE_LIST_H_
