#include "compiler/gs200/txt_to_bin.h"

#include <cstring>
#include <fstream>
#include <iostream>

#include "compiler/globals.h"
#include "compiler/gs200/format.h"
#include "compiler/text/destination.h"
#include "compiler/text/line_checks.h"
#include "compiler/text/messages.h"
#include "compiler/text/off_marker.h"
#include "compiler/text/source_text.h"
#include "compiler/text/words.h"

namespace {

void PutBigEndian(std::ofstream& OutFile, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) OutFile.put(static_cast<char>(v >> (8 * i) & 0xFF));
}

// Writes the text from `start` up to the next quote, then the string end.
// The line holds two quotes, so one follows `start` when it is the
// line's second character or the character after its first quote.
void PutString(std::ofstream& OutFile, const char* start) {
  OutFile.write(start, std::strchr(start, '"') - start);
  OutFile.put(static_cast<char>(gs200::kStringEnd));
}

// Compiles the games of the text, from its first line on. Returns 0, or 1
// once an error has been recorded.
int CompileGames(SourceText& in, std::ofstream& OutFile, uint64_t& TotCodes) {
  in.ReadLine();
  while (!in.Ended()) {
    while ((IsSkipped(in.data) || IsEndLine(in.data)) && !in.Ended()) in.ReadLine();
    if (in.Ended()) break;

    if (CheckForQuotes(in.data)) return 1;
    LookAheadCount codes = LookAhead(in, IsQuoted, IsEndLine);
    // Without its end line the game would be left out of the header's
    // count, and so out of every reading of the list.
    if (codes.ended_early) return RecordError(kErrNoEndLine);
    if (codes.lines > gs200::kMaxCodes) return RecordError(kErrTooManyCodes);
    uint64_t NumCodes = codes.lines;
    PutString(OutFile, in.data + 1);  // the name: from the second character on
    OutFile.put(static_cast<char>(NumCodes));
    TotCodes += NumCodes;

    in.ReadLine();
    while (NumCodes > 0 && !in.Ended()) {
      while (IsSkipped(in.data) && !in.Ended()) in.ReadLine();
      if (CheckForQuotes(in.data)) return 1;
      if (!CaseSens) Compress_String_200(in.data);
      int OnOff = Find_In_String(in.data);
      uint64_t NumAdd = LookAhead(in, IsNotSkipped, EndsCode).lines;
      if (NumAdd > (OnOff ? gs200::kMaxOffLines : gs200::kMaxOnLines)) {
        return RecordError(kErrTooManyLines);
      }
      PutString(OutFile, std::strchr(in.data, '"') + 1);  // after the opening quote
      OutFile.put(static_cast<char>(OnOff ? NumAdd : NumAdd + gs200::kOnBit));

      in.ReadLine();
      while (NumAdd > 0 && !in.Ended()) {
        // Comments and empty lines may stand between the code lines.
        if (IsSkipped(in.data)) {
          in.ReadLine();
          continue;
        }
        if (CheckValidAdd(in.data)) return 1;
        PutBigEndian(OutFile, CodeLineAddress(in.data), gs200::kAddressSize);
        PutBigEndian(OutFile, CodeLineValue(in.data), gs200::kValueSize);
        --NumAdd;
        in.ReadLine();
      }
      --NumCodes;
    }
    // The end line is in data: pass it and the empty line after it, unless
    // the next game line follows at once.
    in.ReadLine();
    if (!IsQuoted(in.data)) in.ReadLine();
  }
  return 0;
}

}  // namespace

int Conv_20_Txt_to_Bin() {
  PrintConverting();
  SourceText in;
  // The header's game count is the number of end lines.
  uint64_t NumGames = 0;
  if (in.Open(&NumGames)) return FileError("Cannot Read", File1);
  std::ofstream OutFile;
  if (OpenDestination(OutFile)) return 1;

  uint64_t TotCodes = 0;
  PutBigEndian(OutFile, static_cast<uint32_t>(NumGames), gs200::kHeaderSize);
  CompileGames(in, OutFile, TotCodes);
  if (EndCompile(in.reader.Failed(), CloseDestination(OutFile))) return 1;
  PrintTotals(NumGames, TotCodes);
  std::cout << "\nType In This Line To Upload This File To The Shark:"
            << "\n\nveltrup " << File2 << " 80070000 2 (IO PORT)";
  return 0;
}
