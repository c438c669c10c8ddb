#include "compiler/gs199/txt_to_bin.h"

#include <cstring>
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
  Destination OutFile;

  uint64_t x() const { return OutFile.Size(); }
  void Put(uint8_t byte) { OutFile.Put(byte); }
  void Put(const char* bytes, size_t count) { OutFile.Write(bytes, count); }
  void PutLittleEndian(uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) Put(static_cast<uint8_t>(v >> (8 * i) & 0xFF));
  }
  void Pad() {
    for (int n = gs199::Padding(x()); n > 0; --n) Put(gs199::kPadByte);
  }
  // Writes a code line that CheckValidAdd has brought into its written form.
  void PutCodeLine(const char* data) {
    PutLittleEndian(CodeLineAddress(data), gs199::kAddressSize);
    PutLittleEndian(CodeLineValue(data), gs199::kValueSize);
    for (int i = gs199::kAddressSize + gs199::kValueSize; i < gs199::kCodeLineSize; ++i) Put(0);
  }
};

// What a look-ahead from the place after a game line finds of its master
// code: the first line that is neither empty nor a comment is the heading
// when it holds "Master Code" (in the compile's letter case). A heading
// without its quote is read as the first master code line, so it goes to
// the address check.
struct MasterCode {
  bool heading = false;  // the heading is there
  bool quoted = false;   // and begins with a quote: it is one of the game's quoted lines
  uint64_t lines = 0;    // master code lines: the lines after the heading that are
                         // neither empty nor comments, up to the next quote or end line
};

MasterCode FindMasterCode(SourceText& in) {
  MasterCode master;
  LineReader::Place old_location = in.reader.Tell();
  char data1[kLineSize];
  do {
    in.reader.ReadLine(data1);  // empty once the text has ended
  } while (IsSkipped(data1) && !in.reader.Ended());
  master.quoted = IsQuoted(data1);
  if (!CaseSens) Compress_String_199(data1);
  if (std::strstr(data1, "Master Code") != nullptr) {
    master.heading = true;
    master.lines = LookAhead(in, IsNotSkipped, EndsCode).lines;
    if (!master.quoted) ++master.lines;
  }
  master.quoted = master.quoted && master.heading;
  in.reader.Seek(old_location);
  return master;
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
int CompileCode(SourceText& in, Binary& out) {
  if (CheckForQuotes(in.data) || CheckNoTokens(in.data, gs199::kFirstToken)) return 1;
  if (!CaseSens) Compress_String_199(in.data);
  int OnOff = Find_In_String(in.data);
  uint64_t NumAdd = LookAhead(in, IsNotSkipped, EndsCode).lines;
  if (NumAdd > gs199::kMaxCount) return RecordError(kErrTooManyLines);

  const char* description = in.data + 1;
  out.Put(description, std::strcspn(description, "\""));
  out.Put(gs199::kStringEnd);
  out.Put(static_cast<uint8_t>(gs199::kCountBase + NumAdd));
  out.Put(OnOff > 0 ? gs199::kOff : gs199::kOn);
  // Padded whether or not lines follow, as the conversion to text reads it.
  out.Pad();

  if (in.ReadLine()) return 1;
  while (NumAdd > 0 && !in.Ended()) {
    // Comments and empty lines may stand between the code lines.
    if (!IsSkipped(in.data)) {
      if (CheckValidAdd(in.data)) return 1;
      out.PutCodeLine(in.data);
      --NumAdd;
    }
    if (in.ReadLine()) return 1;
  }
  return 0;
}

// Compiles one game from its game line in data, up to the line after its
// last code. Returns 0, or 1 once an error has been recorded.
int CompileGame(SourceText& in, Binary& out, uint64_t& TotCodes) {
  if (CheckForQuotes(in.data)) return 1;
  if (!IsQuoted(in.data)) return RecordError(kErrGameNotQuoted);
  // The name runs from the line's second character to the next quote.
  const char* name = in.data + 1;
  size_t name_length = std::strcspn(name, "\"");
  // A record with an empty name would begin with 0x00, the mark of an old
  // record, and one that begins with 0xFF is the end marker: every reader
  // would misread them.
  if (name_length == 0) return RecordError(kErrEmptyName);
  if (static_cast<uint8_t>(name[0]) == gs199::kEndMarkerByte) {
    return RecordError(kErrNameEndMarker);
  }

  // The codes are the quoted lines up to the end line, the master code
  // heading among them when it is quoted.
  uint64_t NumCodes = LookAhead(in, IsQuoted, IsEndLine).lines;
  MasterCode master = FindMasterCode(in);
  if (master.quoted) --NumCodes;
  uint64_t NumMasAdd = master.lines;
  if (NumCodes > gs199::kMaxCount) return RecordError(kErrTooManyCodes);
  if (NumMasAdd > gs199::kMaxCount) return RecordError(kErrTooManyLines);
  if (master.heading && NumMasAdd == 0) {
    // Taken as an ordinary code, it would push the game's last code out.
    do {
      if (in.ReadLine()) return 1;
    } while (IsSkipped(in.data) && !in.Ended());
    return RecordError(kErrEmptyMaster);
  }

  out.Put(name, name_length);
  out.Put(gs199::kStringEnd);
  out.Put(static_cast<uint8_t>(gs199::kCountBase + NumCodes));
  out.Put(static_cast<uint8_t>(gs199::kCountBase + NumMasAdd));

  while (NumMasAdd > 0 && !in.Ended()) {
    // Passes the heading and any empty or comment lines before a line.
    do {
      if (in.ReadLine()) return 1;
    } while ((IsSkipped(in.data) || IsQuoted(in.data)) && !in.Ended());
    if (CheckValidAdd(in.data)) return 1;
    out.Pad();
    out.PutCodeLine(in.data);
    --NumMasAdd;
  }

  TotCodes += NumCodes;
  // A line that is neither a description nor the end line would pass unseen.
  if (in.ReadLine() || SkipEmptyLines(in)) return 1;
  if (!in.Ended() && !IsQuoted(in.data) && !IsEndLine(in.data)) {
    return CheckForQuotes(in.data) ? 1 : RecordError(kErrNotDescription);
  }
  for (; NumCodes > 0 && !in.Ended(); --NumCodes) {
    if (SkipEmptyLines(in) || CompileCode(in, out)) return 1;
  }
  return 0;
}

// Compiles the games of the text, from its first line on, and counts them.
// Between games stand only empty, comment and end lines. Returns 0, or 1
// once an error has been recorded.
int CompileGames(SourceText& in, Binary& out, uint64_t& NumGames, uint64_t& TotCodes) {
  if (in.ReadLine()) return 1;
  for (;;) {
    while ((IsSkipped(in.data) || IsEndLine(in.data)) && !in.Ended()) {
      if (in.ReadLine()) return 1;
    }
    if (in.Ended()) return 0;
    if (CompileGame(in, out, TotCodes)) return 1;
    ++NumGames;
  }
}

}  // namespace

int Conv_19_Txt_to_Bin() {
  PrintConverting();
  SourceText in;
  if (in.Open()) return FileError("Cannot Read", File1);
  Binary out;
  if (out.OutFile.Open(File2)) return 1;

  uint64_t NumGames = 0;
  uint64_t TotCodes = 0;
  out.Put(gs199::kNewGameName, sizeof gs199::kNewGameName - 1);
  out.Put(gs199::kStringEnd);
  out.Put(gs199::kCountBase);
  out.Put(gs199::kCountBase);
  // A list cut by a syntax error or a read error gets no end marker.
  if (CompileGames(in, out, NumGames, TotCodes) == 0 && !in.reader.Failed()) {
    for (int i = 0; i < gs199::kEndMarkerSize; ++i) out.Put(gs199::kEndMarkerByte);
  }
  if (EndCompile(in.reader.Failed(), out.OutFile, gs199::kMaxListSize, true)) return 1;
  PrintTotals(NumGames, TotCodes);
  std::cout << "\nPlease Refer To The Tallix.txt File For Info"
            << "\nOn How To Upload This File To Your Shark";
  return 0;
}
