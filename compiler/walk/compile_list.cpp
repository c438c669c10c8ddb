#include "compiler/walk/compile_list.h"

#include "compiler/globals.h"
#include "compiler/files/destination.h"
#include "compiler/line/line_reader.h"
#include "compiler/console/messages.h"

int CompileList(const char* source, const char* destination, bool case_sensitive, bool check,
                const ListFormat& format) {
  PrintOpening(check ? "Checking" : "Converting", source, check ? nullptr : destination);
  LineReader in;
  if (!in.Open(source)) return FileError("Cannot Read", source);
  WalkSettings settings{case_sensitive, check, format.before.size(), format.after.size(),
                        format.limit};
  if (check) {
    WalkResult result = WalkList(in, settings, format.rules, format.writer, nullptr);
    return EndCheck(result, source, format.limit);
  }

  Destination out;
  // A device or a pipe gets the list only once it is whole and within the
  // limit, and a count of games ahead of them is filled in at the end.
  if (out.Open(destination, /*hold=*/true)) return 1;
  out.Write(format.before);
  WalkResult result = WalkList(in, settings, format.rules, format.writer, &out);
  // A list cut by a syntax error or a read error gets no end.
  if (Error == 0 && !result.read_failed) {
    if (format.count_games != nullptr) {
      std::string counted = format.before;
      format.count_games(result.games, counted);
      out.Patch(0, reinterpret_cast<const uint8_t*>(counted.data()), counted.size());
    }
    out.Write(format.after);
  }
  if (EndCompile(result.read_failed, source, out, result.size, format.limit, format.show_length)) {
    return 1;
  }
  PrintTotals(result.games, result.codes);
  return 0;
}
