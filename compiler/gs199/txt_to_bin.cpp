#include "compiler/gs199/txt_to_bin.h"

#include <cstring>
#include <fstream>
#include <iostream>

#include "compiler/globals.h"
#include "compiler/gs199/format.h"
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
    PutLittleEndian(HexValue(data, 8), gs199::kAddressSize);
    PutLittleEndian(HexValue(data + 9, 4), gs199::kValueSize);
    for (int i = gs199::kAddressSize + gs199::kValueSize; i < gs199::kCodeLineSize; ++i) Put(0);
  }
};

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

// Reads ahead from the current place, counting the lines for which
// `counted` is true up to the first line for which `stops` is true or the
// end of the text, then returns to where the reading was.
template <typename Counted, typename Stops>
uint64_t LookAhead(Source& in, Counted counted, Stops stops) {
  uint64_t lines = 0;
  LineReader::Place old_location = in.reader.Tell();
  char line[kLineSize];
  for (in.reader.ReadLine(line); !in.reader.Ended(); in.reader.ReadLine(line)) {
    if (stops(line)) break;
    if (counted(line)) ++lines;
  }
  in.reader.Seek(old_location);
  return lines;
}

bool StartsWithQuote(const char* l) { return l[0] == '"'; }
bool StartsWithDot(const char* l) { return l[0] == '.'; }
bool EndsCodeLines(const char* l) { return l[0] == '"' || l[0] == '.'; }
bool IsNotSkipped(const char* l) { return !IsSkipped(l); }

// Reads ahead from the place after a game line: when the first line that
// is neither empty nor a comment holds "Master Code" (in the compile's
// letter case), it is the master code heading. Counts the master code lines
// in NumMasAdd: the lines after the heading that are neither empty nor
// comments, up to the next quote or end line. Returns to where the reading
// was, and gives how many of the game's quoted lines the heading took: 1
// for a quoted heading, else 0.
uint64_t FindMasterCode(Source& in, uint64_t& NumMasAdd) {
  NumMasAdd = 0;
  LineReader::Place old_location = in.reader.Tell();
  char data1[kLineSize];
  do {
    in.reader.ReadLine(data1);  // empty once the text has ended
  } while (IsSkipped(data1) && !in.reader.Ended());
  bool quoted = StartsWithQuote(data1);
  if (!CaseSens) Compress_String_199(data1);
  if (std::strstr(data1, "Master Code") == nullptr) {
    in.reader.Seek(old_location);
    return 0;
  }
  NumMasAdd = LookAhead(in, IsNotSkipped, EndsCodeLines);
  in.reader.Seek(old_location);
  if (quoted) return 1;
  // A heading without its quote is read as the first master code line, so
  // it goes to the address check.
  ++NumMasAdd;
  return 0;
}

// Compiles one game from its game line in data. Returns 0, or 1 once an
// error has been recorded.
int CompileGame(Source& in, Binary& out, uint64_t& TotCodes) {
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
  uint64_t NumCodes = LookAhead(in, StartsWithQuote, StartsWithDot);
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
    } while ((IsSkipped(in.data) || StartsWithQuote(in.data)) && !in.Ended());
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
    uint64_t NumAdd = LookAhead(in, IsNotSkipped, EndsCodeLines);
    if (NumAdd > gs199::kMaxCount) return RecordError(kErrTooManyLines);

    const char* description = in.data + (StartsWithQuote(in.data) ? 1 : 0);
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
  if (!StartsWithQuote(in.data)) in.ReadLine();
  return 0;
}

// Compiles the games of the text, from its first line on. Returns 0, or 1
// once an error has been recorded.
int CompileGames(Source& in, Binary& out, uint64_t& TotCodes) {
  in.ReadLine();
  while (!in.Ended()) {
    while ((IsSkipped(in.data) || StartsWithDot(in.data)) && !in.Ended()) in.ReadLine();
    if (in.Ended()) break;
    if (CompileGame(in, out, TotCodes)) return 1;
  }
  return 0;
}

}  // namespace

int Conv_19_Txt_to_Bin() {
  PrintConverting();
  Source in;
  if (!in.reader.Open(File1, LineReader::kRaw)) return FileError("Cannot Read", File1);
  Binary out;
  if (OpenDestination(out.OutFile)) return 1;

  // "Total Games Compiled" is the number of end lines, found in a first
  // pass over the raw bytes.
  uint64_t NumGames = 0;
  uint64_t TotCodes = 0;
  for (in.reader.ReadLine(in.data); !in.reader.Ended(); in.reader.ReadLine(in.data)) {
    if (in.data[0] == '.') ++NumGames;
  }
  bool read_failed = in.reader.Failed();
  if (!read_failed && in.reader.Open(File1, LineReader::kDosText)) {
    out.Put(gs199::kNewGameName, sizeof gs199::kNewGameName - 1);
    out.Put(gs199::kStringEnd);
    out.Put(gs199::kCountBase);
    out.Put(gs199::kCountBase);
    int failed = CompileGames(in, out, TotCodes);
    read_failed = in.reader.Failed();
    // A list cut by a syntax error gets no end marker.
    if (!failed && !read_failed) {
      for (int i = 0; i < gs199::kEndMarkerSize; ++i) out.Put(gs199::kEndMarkerByte);
    }
  } else {
    read_failed = true;
  }

  int write_failed = CloseDestination(out.OutFile);
  if (read_failed) return FileError("Cannot Read", File1);
  if (Error != 0) {
    DisplayErrors();
    return 1;
  }
  if (write_failed) return 1;
  PrintTotals(NumGames, TotCodes);
  std::cout << "\nPlease Refer To The Tallix.txt File For Info"
            << "\nOn How To Upload This File To Your Shark";
  return 0;
}
