#include "compiler/gs199/txt_to_bin.h"

#include <cstring>
#include <fstream>
#include <iostream>

#include "compiler/globals.h"
#include "compiler/gs199/format.h"
#include "compiler/text/destination.h"
#include "compiler/text/line_checks.h"
#include "compiler/text/messages.h"
#include "compiler/text/off_marker.h"
#include "compiler/text/source_text.h"
#include "compiler/text/words.h"

namespace {

// The destination and x, the number of bytes written to it: the position
// that the padding rule is counted from.
struct Binary {
  std::ofstream OutFile;
  uint64_t x = 0;

  void Put(uint8_t byte) {
    OutFile.put(static_cast<char>(byte));
    ++x;
  }
  void Put(const char* bytes, size_t count) {
    OutFile.write(bytes, static_cast<std::streamsize>(count));
    x += count;
  }
  void PutLittleEndian(uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) Put(static_cast<uint8_t>(v >> (8 * i) & 0xFF));
  }
  void Pad() {
    for (int n = gs199::Padding(x); n > 0; --n) Put(gs199::kPadByte);
  }
  // Writes a code line that CheckValidAdd has brought into its written form.
  void PutCodeLine(const char* data) {
    PutLittleEndian(CodeLineAddress(data), gs199::kAddressSize);
    PutLittleEndian(CodeLineValue(data), gs199::kValueSize);
    for (int i = gs199::kAddressSize + gs199::kValueSize; i < gs199::kCodeLineSize; ++i) Put(0);
  }
};

// Reads ahead from the place after a game line: when the first line that
// is neither empty nor a comment holds "Master Code" (in the compile's
// letter case), it is the master code heading. Counts the master code lines
// in NumMasAdd: the lines after the heading that are neither empty nor
// comments, up to the next quote or end line. Returns to where the reading
// was, and gives how many of the game's quoted lines the heading took: 1
// for a quoted heading, else 0.
uint64_t FindMasterCode(SourceText& in, uint64_t& NumMasAdd) {
  NumMasAdd = 0;
  LineReader::Place old_location = in.reader.Tell();
  char data1[kLineSize];
  do {
    in.reader.ReadLine(data1);  // empty once the text has ended
  } while (IsSkipped(data1) && !in.reader.Ended());
  bool quoted = IsQuoted(data1);
  if (!CaseSens) Compress_String_199(data1);
  if (std::strstr(data1, "Master Code") == nullptr) {
    in.reader.Seek(old_location);
    return 0;
  }
  NumMasAdd = LookAhead(in, IsNotSkipped, EndsCode).lines;
  in.reader.Seek(old_location);
  if (quoted) return 1;
  // A heading without its quote is read as the first master code line, so
  // it goes to the address check.
  ++NumMasAdd;
  return 0;
}

// Compiles one game from its game line in data. Returns 0, or 1 once an
// error has been recorded.
int CompileGame(SourceText& in, Binary& out, uint64_t& TotCodes) {
  if (CheckForQuotes(in.data)) return 1;
  // The name runs from the line's second character to the next quote.
  const char* name = in.data + 1;
  size_t name_length = std::strcspn(name, "\"");
  // A record with an empty name would begin with 0x00, the mark of an old
  // record, and every reader would misread it.
  if (name_length == 0) return RecordError(kErrEmptyName);

  // The codes are the quoted lines up to the end line, the master code
  // heading among them when the first line that is neither empty nor a
  // comment holds "Master Code".
  uint64_t NumCodes = LookAhead(in, IsQuoted, IsEndLine).lines;
  uint64_t NumMasAdd;
  NumCodes -= FindMasterCode(in, NumMasAdd);
  if (NumCodes > gs199::kMaxCount) return RecordError(kErrTooManyCodes);
  if (NumMasAdd > gs199::kMaxCount) return RecordError(kErrTooManyLines);

  out.Put(name, name_length);
  out.Put(gs199::kStringEnd);
  out.Put(static_cast<uint8_t>(gs199::kCountBase + NumCodes));
  out.Put(static_cast<uint8_t>(gs199::kCountBase + NumMasAdd));

  while (NumMasAdd > 0 && !in.Ended()) {
    // Passes the heading and any empty or comment lines before a line.
    do {
      in.ReadLine();
    } while ((IsSkipped(in.data) || IsQuoted(in.data)) && !in.Ended());
    if (CheckValidAdd(in.data)) return 1;
    out.Pad();
    out.PutCodeLine(in.data);
    --NumMasAdd;
  }

  TotCodes += NumCodes;
  in.ReadLine();
  while (NumCodes > 0 && !in.Ended()) {
    while (IsSkipped(in.data) && !in.Ended()) in.ReadLine();
    if (CheckForQuotes(in.data)) return 1;
    if (!CaseSens) Compress_String_199(in.data);
    int OnOff = Find_In_String(in.data);
    uint64_t NumAdd = LookAhead(in, IsNotSkipped, EndsCode).lines;
    if (NumAdd > gs199::kMaxCount) return RecordError(kErrTooManyLines);

    const char* description = in.data + (IsQuoted(in.data) ? 1 : 0);
    out.Put(description, std::strcspn(description, "\""));
    out.Put(gs199::kStringEnd);
    out.Put(static_cast<uint8_t>(gs199::kCountBase + NumAdd));
    out.Put(OnOff > 0 ? gs199::kOff : gs199::kOn);
    // Padded whether or not lines follow, as the conversion to text reads it.
    out.Pad();

    in.ReadLine();
    while (NumAdd > 0 && !in.Ended()) {
      // Comments and empty lines may stand between the code lines.
      if (IsSkipped(in.data)) {
        in.ReadLine();
        continue;
      }
      if (CheckValidAdd(in.data)) return 1;
      out.PutCodeLine(in.data);
      --NumAdd;
      in.ReadLine();
    }
    --NumCodes;
  }
  // The end line is in data: pass it and the line after it, unless the next
  // game line follows at once.
  in.ReadLine();
  if (!IsQuoted(in.data)) in.ReadLine();
  return 0;
}

// Compiles the games of the text, from its first line on. Returns 0, or 1
// once an error has been recorded.
int CompileGames(SourceText& in, Binary& out, uint64_t& TotCodes) {
  in.ReadLine();
  while (!in.Ended()) {
    while ((IsSkipped(in.data) || IsEndLine(in.data)) && !in.Ended()) in.ReadLine();
    if (in.Ended()) break;
    if (CompileGame(in, out, TotCodes)) return 1;
  }
  return 0;
}

}  // namespace

int Conv_19_Txt_to_Bin() {
  PrintConverting();
  SourceText in;
  // "Total Games Compiled" is the number of end lines.
  uint64_t NumGames = 0;
  if (in.Open(&NumGames)) return FileError("Cannot Read", File1);
  Binary out;
  if (OpenDestination(out.OutFile)) return 1;

  uint64_t TotCodes = 0;
  out.Put(gs199::kNewGameName, sizeof gs199::kNewGameName - 1);
  out.Put(gs199::kStringEnd);
  out.Put(gs199::kCountBase);
  out.Put(gs199::kCountBase);
  // A list cut by a syntax error or a read error gets no end marker.
  if (CompileGames(in, out, TotCodes) == 0 && !in.reader.Failed()) {
    for (int i = 0; i < gs199::kEndMarkerSize; ++i) out.Put(gs199::kEndMarkerByte);
  }
  if (EndCompile(in.reader.Failed(), CloseDestination(out.OutFile))) return 1;
  PrintTotals(NumGames, TotCodes);
  std::cout << "\nPlease Refer To The Tallix.txt File For Info"
            << "\nOn How To Upload This File To Your Shark";
  return 0;
}
