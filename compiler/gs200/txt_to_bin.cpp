#include "compiler/gs200/txt_to_bin.h"

#include <cstring>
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

void PutBigEndian(Destination& OutFile, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) OutFile.Put(static_cast<uint8_t>(v >> (8 * i) & 0xFF));
}

// Writes the text from `start` up to the next quote, then the string end.
// The line holds two quotes, so one follows `start` when it is the
// line's second character or the character after its first quote.
void PutString(Destination& OutFile, const char* start) {
  OutFile.Write(start, static_cast<size_t>(std::strchr(start, '"') - start));
  OutFile.Put(gs200::kStringEnd);
}

// Reads lines up to the next one that is neither empty nor a comment.
// Returns 0, or 1 once an error has been recorded.
int SkipEmptyLines(SourceText& in) {
  while (IsSkipped(in.data) && !in.Ended()) {
    if (in.ReadLine()) return 1;
  }
  return 0;
}

// Compiles one code from its description line in data, up to the line after
// its last code line. Returns 0, or 1 once an error has been recorded.
int CompileCode(SourceText& in, Destination& OutFile) {
  if (CheckForQuotes(in.data) || CheckNoTokens(in.data, gs200::kFirstToken)) return 1;
  if (!CaseSens) Compress_String_200(in.data);
  int OnOff = Find_In_String(in.data);
  uint64_t NumAdd = LookAhead(in, IsNotSkipped, EndsCode).lines;
  // The line count byte of an on code without lines, 0x80, reads back as
  // an off code of 128 lines.
  if (NumAdd == 0 && !OnOff) return RecordError(kErrOnCodeNoLines);
  if (NumAdd > (OnOff ? gs200::kMaxOffLines : gs200::kMaxOnLines)) {
    return RecordError(kErrTooManyLines);
  }
  PutString(OutFile, std::strchr(in.data, '"') + 1);  // after the opening quote
  OutFile.Put(static_cast<uint8_t>(OnOff ? NumAdd : NumAdd + gs200::kOnBit));

  if (in.ReadLine()) return 1;
  while (NumAdd > 0 && !in.Ended()) {
    // Comments and empty lines may stand between the code lines.
    if (!IsSkipped(in.data)) {
      if (CheckValidAdd(in.data)) return 1;
      PutBigEndian(OutFile, CodeLineAddress(in.data), gs200::kAddressSize);
      PutBigEndian(OutFile, CodeLineValue(in.data), gs200::kValueSize);
      --NumAdd;
    }
    if (in.ReadLine()) return 1;
  }
  return 0;
}

// Compiles one game from its game line in data, up to the line after its
// last code. Returns 0, or 1 once an error has been recorded.
int CompileGame(SourceText& in, Destination& OutFile, uint64_t& TotCodes) {
  if (CheckForQuotes(in.data)) return 1;
  if (!IsQuoted(in.data)) return RecordError(kErrGameNotQuoted);
  // The name: from the second character on. An empty one would end every
  // reading of the list.
  if (in.data[1] == '"') return RecordError(kErrEmptyName);
  LookAheadCount codes = LookAhead(in, IsQuoted, IsEndLine);
  // Without its end line the game's codes could not be told from the next
  // game's.
  if (codes.ended_early) return RecordError(kErrNoEndLine);
  if (codes.lines > gs200::kMaxCodes) return RecordError(kErrTooManyCodes);
  uint64_t NumCodes = codes.lines;
  PutString(OutFile, in.data + 1);
  OutFile.Put(static_cast<uint8_t>(NumCodes));
  TotCodes += NumCodes;

  // A line that is neither would pass unseen.
  if (in.ReadLine() || SkipEmptyLines(in)) return 1;
  if (!IsQuoted(in.data) && !IsEndLine(in.data)) {
    return CheckForQuotes(in.data) ? 1 : RecordError(kErrNotDescription);
  }
  for (; NumCodes > 0; --NumCodes) {
    if (SkipEmptyLines(in) || CompileCode(in, OutFile)) return 1;
  }
  return 0;
}

// Compiles the games of the text, from its first line on, and counts them.
// Between games stand only empty, comment and end lines. Returns 0, or 1
// once an error has been recorded.
int CompileGames(SourceText& in, Destination& OutFile, uint64_t& NumGames, uint64_t& TotCodes) {
  if (in.ReadLine()) return 1;
  for (;;) {
    while ((IsSkipped(in.data) || IsEndLine(in.data)) && !in.Ended()) {
      if (in.ReadLine()) return 1;
    }
    if (in.Ended()) return 0;
    if (CompileGame(in, OutFile, TotCodes)) return 1;
    ++NumGames;
  }
}

}  // namespace

int Conv_20_Txt_to_Bin() {
  PrintConverting();
  SourceText in;
  if (in.Open()) return FileError("Cannot Read", File1);
  Destination OutFile;
  // The header counts the games written, so it is filled in at the end.
  if (OutFile.Open(File2, /*hold=*/true)) return 1;

  uint64_t NumGames = 0;
  uint64_t TotCodes = 0;
  PutBigEndian(OutFile, 0, gs200::kHeaderSize);
  if (CompileGames(in, OutFile, NumGames, TotCodes) == 0) {
    uint8_t header[gs200::kHeaderSize];
    for (int i = 0; i < gs200::kHeaderSize; ++i) {
      header[i] = static_cast<uint8_t>(NumGames >> (8 * (gs200::kHeaderSize - 1 - i)));
    }
    OutFile.Patch(0, header, gs200::kHeaderSize);
  }
  if (EndCompile(in.reader.Failed(), OutFile, gs200::kMaxListSize, false)) return 1;
  PrintTotals(NumGames, TotCodes);
  std::cout << "\nType In This Line To Upload This File To The Shark:"
            << "\n\nveltrup " << File2 << " 80070000 2 (IO PORT)";
  return 0;
}
