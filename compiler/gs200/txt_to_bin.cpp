#include "compiler/gs200/txt_to_bin.h"

#include "codelist/gs200/format.h"
#include "codelist/gs200/words.h"
#include "codelist/gs200/writer.h"
#include "compiler/console/print.h"
#include "compiler/walk/compile_list.h"
#include "compiler/walk/game_walk.h"

namespace {

// One field a line, in the order of RomRules.
// clang-format off
const RomRules kRules = {
    gs200::kFirstToken,
    gs200::kMaxCodes,
    gs200::kMaxOnLines,
    gs200::kMaxOffLines,
    /*end_line_needed=*/true,
    /*on_code_needs_lines=*/true,
    /*master_heading=*/nullptr,
    /*max_master_lines=*/0,
    Compress_String_200,
};
// clang-format on

// The list's layout, its records written by `writer`.
ListFormat Format(Gs200Writer& writer) {
  return ListFormat{kRules, writer, gs200::kMaxListSize, /*show_length=*/false};
}

}  // namespace

CompiledList Compile_20_Text(LineReader& in, bool case_sensitive) {
  Gs200Writer writer;
  return CompileInMemory(in, case_sensitive, Format(writer));
}

int Conv_20_Txt_to_Bin(const RunSettings& run) {
  Gs200Writer writer;
  const ListFormat format = Format(writer);
  int status = CompileList(run, format);
  if (status != 0 || run.check_only) return status;
  Print("\nType In This Line To Upload This File To The Shark:\n\nveltrup ", run.destination,
        " 80070000 2 (IO PORT)");
  return 0;
}
