#include "compiler/gs199/txt_to_bin.h"

#include "codelist/gs199/format.h"
#include "codelist/gs199/words.h"
#include "codelist/gs199/writer.h"
#include "compiler/console/print.h"
#include "compiler/walk/compile_list.h"
#include "compiler/walk/game_walk.h"

namespace {

// One field a line, in the order of RomRules.
// clang-format off
const RomRules kRules = {
    gs199::kFirstToken,
    gs199::kMaxCount,
    gs199::kMaxCount,
    gs199::kMaxCount,
    /*end_line_needed=*/false,
    /*on_code_needs_lines=*/false,
    /*master_heading=*/Is_Master_Heading_199,
    /*max_master_lines=*/gs199::kMaxCount,
    Compress_String_199,
};
// clang-format on

// The list's layout, its records written by `writer`.
ListFormat Format(Gs199Writer& writer) {
  return ListFormat{kRules, writer, gs199::kMaxListSize, /*show_length=*/true};
}

}  // namespace

CompiledList Compile_19_Text(LineReader& in, bool case_sensitive) {
  Gs199Writer writer;
  return CompileInMemory(in, case_sensitive, Format(writer));
}

int Conv_19_Txt_to_Bin(const RunSettings& run) {
  Gs199Writer writer;
  const ListFormat format = Format(writer);
  int status = CompileList(run, format);
  if (status != 0 || run.check_only) return status;
  Print(
      "\nPlease Refer To The Tallix.txt File For Info"
      "\nOn How To Upload This File To Your Shark");
  return 0;
}
