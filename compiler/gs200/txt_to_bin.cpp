#include "compiler/gs200/txt_to_bin.h"

#include <cstring>
#include <fstream>
#include <iostream>

#include "compiler/globals.h"
#include "compiler/gs200/format.h"
#include "compiler/text/destination.h"
#include "compiler/text/line_checks.h"
#include "compiler/text/line_reader.h"
#include "compiler/text/messages.h"
#include "compiler/text/off_marker.h"
#include "compiler/text/words.h"

namespace {

bool IsSkipped(const char* data) { return data[0] == '\0' || data[0] == '#'; }

uint32_t HexValue(const char* digits, int count) {
  uint32_t v = 0;
  for (int i = 0; i < count; ++i) {
    char c = digits[i];
    unsigned d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    v = v << 4 | d;
  }
  return v;
}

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

// One compile's reading: the current line in `data`, and LineNum raised for
// every line read except in look-aheads.
struct Source {
  LineReader reader;
  char data[kLineSize] = {};

  void ReadLine() {
    reader.ReadLine(data);
    if (!reader.Ended()) ++LineNum;
  }
  bool Ended() const { return reader.Ended(); }
};

struct Count {
  uint64_t lines = 0;        // lines counted
  bool ended_early = false;  // the text ended before a stopping line
};

// Reads ahead from the current place, counting the lines for which
// `counted` is true up to the first line for which `stops` is true, then
// returns to where the reading was.
template <typename Counted, typename Stops>
Count LookAhead(Source& in, Counted counted, Stops stops) {
  Count count;
  LineReader::Place old_location = in.reader.Tell();
  char line[kLineSize];
  for (;;) {
    in.reader.ReadLine(line);
    if (in.reader.Ended()) {
      count.ended_early = true;
      break;
    }
    if (stops(line)) break;
    if (counted(line)) ++count.lines;
  }
  in.reader.Seek(old_location);
  return count;
}

// Compiles the games of the text, from its first line on. Returns 0, or 1
// once an error has been recorded.
int CompileGames(Source& in, std::ofstream& OutFile, uint64_t& TotCodes) {
  in.ReadLine();
  while (!in.Ended()) {
    while ((IsSkipped(in.data) || in.data[0] == '.') && !in.Ended()) in.ReadLine();
    if (in.Ended()) break;

    if (CheckForQuotes(in.data)) return 1;
    Count codes = LookAhead(
        in, [](const char* l) { return l[0] == '"'; }, [](const char* l) { return l[0] == '.'; });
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
      uint64_t NumAdd =
          LookAhead(
              in, [](const char* l) { return !IsSkipped(l); },
              [](const char* l) { return l[0] == '"' || l[0] == '.'; })
              .lines;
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
        PutBigEndian(OutFile, HexValue(in.data, 8), gs200::kAddressSize);
        PutBigEndian(OutFile, HexValue(in.data + 9, 4), gs200::kValueSize);
        --NumAdd;
        in.ReadLine();
      }
      --NumCodes;
    }
    // The end line is in data: pass it and the empty line after it, unless
    // the next game line follows at once.
    in.ReadLine();
    if (in.data[0] != '"') in.ReadLine();
  }
  return 0;
}

}  // namespace

int Conv_20_Txt_to_Bin() {
  PrintConverting();
  Source in;
  if (!in.reader.Open(File1, LineReader::kRaw)) return FileError("Cannot Read", File1);
  std::ofstream OutFile;
  if (OpenDestination(OutFile)) return 1;

  // The header's game count is the number of end lines, found in a first
  // pass over the raw bytes.
  uint64_t NumGames = 0;
  uint64_t TotCodes = 0;
  for (in.reader.ReadLine(in.data); !in.reader.Ended(); in.reader.ReadLine(in.data)) {
    if (in.data[0] == '.') ++NumGames;
  }
  bool read_failed = in.reader.Failed();
  if (!read_failed && in.reader.Open(File1, LineReader::kDosText)) {
    PutBigEndian(OutFile, static_cast<uint32_t>(NumGames), gs200::kHeaderSize);
    CompileGames(in, OutFile, TotCodes);
    read_failed = in.reader.Failed();
  } else {
    read_failed = true;
  }

  int write_failed = CloseDestination(OutFile);
  if (read_failed) return FileError("Cannot Read", File1);
  if (Error != 0) {
    DisplayErrors();
    return 1;
  }
  if (write_failed) return 1;
  PrintTotals(NumGames, TotCodes);
  std::cout << "\nType In This Line To Upload This File To The Shark:"
            << "\n\nveltrup " << File2 << " 80070000 2 (IO PORT)";
  return 0;
}
