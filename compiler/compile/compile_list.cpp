#include "compiler/compile/compile_list.h"

#include "codelist/characters.h"
#include "codelist/code_types.h"
#include "compiler/console/messages.h"
#include "compiler/console/print.h"
#include "compiler/files/destination.h"
#include "compiler/line/line_reader.h"

namespace {

// Ends a compile of `source` into `out`: a source that could not be read,
// a refused line, or a list longer than format.limit bytes is reported and
// the destination abandoned, so that it keeps its old bytes. Otherwise the
// destination gets the list and is put in place. Returns 0 when it holds
// the whole list, else 1.
int EndCompile(const Console& console, const CompiledList& list, const char* source,
               Destination& out, const ListFormat& format) {
  if (!list.Whole(format.limit)) {
    // Before the report, whose pause may be where the user presses
    // Control+C.
    out.Abandon();
    return ReportNotWhole(console, list, source);
  }
  out.Write(list.bytes);
  return out.Commit();
}

// Prints a line of a check's warnings: "14 Code Lines Of Type D0 Need
// Firmware 2.2 Or Later (Lines 12, 40, 41, ...)".
void PrintWarning(const Console& console, const CodeWarning& w) {
  const bool one = w.count == 1;
  if (w.kind == CodeWarningKind::kWrittenAsWord) {
    // "2 Descriptions Hold %, Which The Conversion To Text Writes As A Word
    // (Lines 4, 9)"
    Print(console, w.count, one ? " Description Holds " : " Descriptions Hold ",
          static_cast<char>(w.type), ", Which The Conversion To Text Writes As A Word");
  } else {
    Print(console, w.count, one ? " Code Line Of Type " : " Code Lines Of Type ",
          HexDigit(w.type >> 4u), HexDigit(w.type));
  }
  switch (w.kind) {
    case CodeWarningKind::kNeedsFirmware:
      Print(console, one ? " Needs Firmware " : " Need Firmware ", FindCodeType(w.type).version,
            " Or Later");
      break;
    case CodeWarningKind::kNoFirmware:
      Print(console, one ? " Is" : " Are", " Run By No Firmware");
      break;
    case CodeWarningKind::kOddAddress:
      Print(console, one ? " Has" : " Have", " An Odd Address");
      break;
    case CodeWarningKind::kOutsideRam:
      Print(console, one ? " Has" : " Have", " An Address Outside The Console's RAM");
      break;
    case CodeWarningKind::kWrittenAsWord: break;
  }
  Print(console, one ? " (Line " : " (Lines ");
  for (size_t i = 0; i < w.lines.size(); ++i) Print(console, i == 0 ? "" : ", ", w.lines[i]);
  Print(console, w.count > w.lines.size() ? ", ...)\n" : ")\n");
}

// Ends a check of `source`: every refused line, as many as the table holds
// and a count of the others, the warnings of its code lines, then the bytes
// the list takes against `limit`, and over it the last game that still
// fits. The report pauses unless `yes` (/Y). Returns 0 when the list would
// compile whole within the limit, else 1.
int EndCheck(const Console& console, const WalkResult& result, const char* source, uint64_t limit,
             bool yes) {
  if (result.read_failed) return FileError(console, "Cannot Read", source);
  DisplayErrors(console, result.refusals, !yes);
  if (result.unlisted > 0) {
    Print(console, "And ", result.unlisted,
          result.unlisted == 1 ? " More Error\n" : " More Errors\n");
  }
  for (const CodeWarning& w : result.warnings) PrintWarning(console, w);
  Print(console, result.size, " Of ", limit, " Bytes Used\n");
  if (result.size > limit) {
    if (result.fit_line == 0) {
      Print(console, "Not Even The First Game Fits\n");
    } else {
      Print(console, "The Last Game That Fits Is \"", result.fit_name, "\" At Line ",
            result.fit_line, "\n");
    }
  }
  return result.refusals.empty() && result.size <= limit ? 0 : 1;
}

}  // namespace

int ReportNotWhole(const Console& console, const CompiledList& list, const char* source) {
  const WalkResult& result = list.result;
  if (result.read_failed) return FileError(console, "Cannot Read", source);
  if (!result.refusals.empty()) {
    DisplayErrors(console, result.refusals);
    return 1;
  }
  Print(console,
        "Error: File Hax Exceeded Max Size!!\n"
        "       Delete Some Codes And Try Again!");
  if (list.show_length) {
    Print(console, "\nFile Generated is ", result.size, ".  Should Be Less Than ", list.limit);
  }
  Print(console, "\n");
  return 1;
}

CompiledList CompileInMemory(LineReader& in, bool case_sensitive, const ListFormat& format) {
  const std::string before = format.writer.Before();
  const std::string after = format.writer.After();
  WalkSettings settings{case_sensitive, /*check=*/false, before.size(), after.size(), format.limit};
  CompiledList list;
  list.limit = format.limit;
  list.show_length = format.show_length;
  // Room for a list at the limit and the game that may pass it, at once:
  // growing the string as the list comes would copy it and touch new pages.
  list.bytes.reserve(format.limit + kLineSize * 16);
  list.bytes = before;
  list.result = WalkList(in, settings, format.rules, format.writer, &list.bytes);
  if (list.Whole(format.limit)) {
    format.writer.CountGames(list.result.games, list.bytes);
    list.bytes += after;
  } else {
    list.bytes.clear();
  }
  return list;
}

int CompileList(const RunSettings& run, const ListFormat& format) {
  const Console& console = run.console;
  const char* source = run.source.c_str();
  const bool check = run.check_only;
  PrintOpening(console, check ? "Checking" : "Converting", source,
               check ? nullptr : run.destination.c_str());
  LineReader in;
  if (!in.Open(source)) return FileError(console, "Cannot Read", source);
  if (check) {
    WalkSettings settings{run.case_sensitive, /*check=*/true, format.writer.Before().size(),
                          format.writer.After().size(), format.limit};
    WalkResult result = WalkList(in, settings, format.rules, format.writer, nullptr);
    return EndCheck(console, result, source, format.limit, run.yes);
  }

  // The list is held until it is whole and within the limit, so that even a
  // device or a pipe gets nothing of a list that is refused.
  Destination out;
  if (out.Open(console, run.destination.c_str())) return 1;
  CompiledList list = CompileInMemory(in, run.case_sensitive, format);
  if (EndCompile(console, list, source, out, format)) return 1;
  PrintTotals(console, list.result.games, list.result.codes);
  return 0;
}

int CompileMadeList(const std::string& text, const RunSettings& run, const ListFormat& format) {
  const Console& console = run.console;
  Destination out;
  if (out.Open(console, run.destination.c_str())) return 1;
  LineReader in;
  in.OpenBytes(text.data(), text.size());
  CompiledList list = CompileInMemory(in, run.case_sensitive, format);
  if (list.Whole(format.limit)) {
    Print(console, list.result.size, " Of ", format.limit, " Bytes Used\n");
  }
  if (EndCompile(console, list, run.destination.c_str(), out, format)) return 1;
  PrintTotals(console, list.result.games, list.result.codes);
  return 0;
}
