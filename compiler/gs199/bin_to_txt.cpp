#include "compiler/gs199/bin_to_txt.h"

#include <iostream>
#include <string>

#include "compiler/globals.h"
#include "compiler/gs199/format.h"
#include "compiler/text/destination.h"
#include "compiler/text/hex_pair.h"
#include "compiler/text/messages.h"
#include "compiler/text/source_file.h"
#include "compiler/text/words.h"

namespace {

constexpr int kEnd = -1;  // what SourceFile::Get gives at the end of the file

// One conversion's reading and writing. Its position in the binary, x, is
// InFile.Tell(). Lines go to OutFile only once every byte they show has
// been read, and nothing at all while an old record is read.
class Reader {
 public:
  Reader(SourceFile& InFile, Destination& OutFile) : InFile(InFile), OutFile(OutFile) {}

  // Converts the game records after the New Game record, up to the end
  // marker. Returns 0 at the marker, or 1 after reporting the damage that
  // stopped it (a file that ends without the marker among it).
  int ConvertGames();

 private:
  // Reports damage at byte `offset`, unless a read error made the file look
  // ended: that is reported by the caller. Returns 1.
  int Damaged(const char* what, uint64_t offset) {
    return InFile.Failed() ? 1 : DamageError(what, offset);
  }
  void Write(const std::string& text) {
    if (!Old) OutFile.Write(text);
  }

  // Reads the bytes from `ch` on up to the string end into `text`, spelling
  // out the GS 1.99 words when `spell` is set. False when the file ends first.
  bool ReadString(int ch, bool spell, std::string& text);
  // Reads a count byte into `count`. Returns 1 after reporting the file's
  // end (`missing`) or a byte below the count base (`negative`).
  int ReadCount(const char* missing, const char* negative, int& count);
  // Skips the padding before a code line. Returns 1 after reporting a file
  // that ends inside it.
  int SkipPadding();
  // Reads one code line and writes it. Returns 1 after reporting a line
  // that is cut, or `missing` when the file ends where it would begin.
  int ConvertCodeLine(const char* missing);
  // Reads one code record, and one game record from its first byte `ch`.
  // Each returns 1 after reporting damage.
  int ConvertCode();
  int ConvertGame(int ch);

  SourceFile& InFile;
  Destination& OutFile;
  int Old = 0;  // 1 while an old record is read
};

bool Reader::ReadString(int ch, bool spell, std::string& text) {
  for (; ch != gs199::kStringEnd; ch = InFile.Get()) {
    if (ch == kEnd) return false;
    const char* word = spell ? Word_199(static_cast<uint8_t>(ch)) : nullptr;
    if (word != nullptr) {
      text += word;
    } else {
      text += static_cast<char>(ch);
    }
  }
  return true;
}

int Reader::ReadCount(const char* missing, const char* negative, int& count) {
  uint64_t at = InFile.Tell();
  int ch = InFile.Get();
  if (ch == kEnd) return Damaged(missing, at);
  if (ch < gs199::kCountBase) return Damaged(negative, at);
  count = ch - gs199::kCountBase;
  return 0;
}

int Reader::SkipPadding() {
  uint64_t at = InFile.Tell();
  for (int n = gs199::Padding(at); n > 0; --n) {
    if (InFile.Get() == kEnd) return Damaged("File Ends Inside The Padding Before A Code Line", at);
  }
  return 0;
}

int Reader::ConvertCodeLine(const char* missing) {
  uint64_t start = InFile.Tell();
  uint8_t line[gs199::kCodeLineSize];
  for (int i = 0; i < gs199::kCodeLineSize; ++i) {
    int c = InFile.Get();
    if (c == kEnd) return Damaged(i == 0 ? missing : "File Ends Inside A Code Line", start);
    line[i] = static_cast<uint8_t>(c);
  }
  if (Old) return 0;
  // Stored least significant byte first, shown most significant first.
  for (int i = gs199::kAddressSize - 1; i >= 0; --i) MakeUpper(OutFile, line[i]);
  OutFile.Put(' ');
  for (int i = gs199::kAddressSize + gs199::kValueSize - 1; i >= gs199::kAddressSize; --i) {
    MakeUpper(OutFile, line[i]);
  }
  OutFile.Write("\r\n", 2);
  return 0;
}

int Reader::ConvertCode() {
  uint64_t start = InFile.Tell();
  int ch = InFile.Get();
  if (ch == kEnd) return Damaged("File Ends Before The Last Code Of A Game", start);
  std::string line = "\"";
  if (!ReadString(ch, true, line)) return Damaged("File Ends Inside A Description", start);
  int Mcpg = 0;  // the line count
  if (ReadCount("File Ends Before The Line Count Of A Code", "Line Count Below 0x30 In A Code",
                Mcpg)) {
    return 1;
  }
  uint64_t at = InFile.Tell();
  int OnOff = InFile.Get();
  if (OnOff == kEnd) return Damaged("File Ends Before The On/Off Byte Of A Code", at);
  line += '"';
  if (OnOff == gs199::kOff) line += " .off";
  Write(line + "\r\n");
  if (SkipPadding()) return 1;
  for (int j = 0; j < Mcpg; ++j) {
    if (ConvertCodeLine("File Ends Before The Last Code Line Of A Code")) return 1;
  }
  return 0;
}

int Reader::ConvertGame(int ch) {
  Old = 0;
  if (ch == gs199::kOldRecord) {
    Old = 1;
    ch = InFile.Get();
  }
  uint64_t start = InFile.Tell() - (ch == kEnd ? 0 : 1);
  std::string line = "\"";
  if (!ReadString(ch, false, line)) return Damaged("File Ends Inside A Game Name", start);
  Write(line + "\"\r\n");

  int Cpg = 0;
  int Mcpg = 0;
  if (ReadCount("File Ends Before The Code Count Of A Game", "Code Count Below 0x30 In A Game",
                Cpg) ||
      ReadCount("File Ends Before The Master Count Of A Game", "Master Count Below 0x30 In A Game",
                Mcpg)) {
    return 1;
  }
  if (Mcpg > 0) Write("\"MASTER CODE\"\r\n");
  for (int i = 0; i < Mcpg; ++i) {
    if (SkipPadding()) return 1;
    if (ConvertCodeLine("File Ends Before The Last Master Code Line Of A Game")) return 1;
  }
  for (int i = 0; i < Cpg; ++i) {
    if (ConvertCode()) return 1;
  }
  Write(".end\r\n\r\n");
  return 0;
}

int Reader::ConvertGames() {
  for (int ch = InFile.Get(); ch != gs199::kEndMarkerByte; ch = InFile.Get()) {
    if (ch == kEnd) return Damaged("File Ends Before The End Marker", InFile.Tell());
    if (ConvertGame(ch)) return 1;
  }
  return 0;
}

}  // namespace

int Conv_19_Bin_to_Txt() {
  PrintConverting();
  SourceFile InFile;
  if (!InFile.Open(File1)) return FileError("Cannot Read", File1);
  Destination OutFile;
  if (OutFile.Open(File2)) return 1;

  // The New Game record is passed unseen.
  int skipped = 0;
  while (skipped < gs199::kNewGameSize && InFile.Get() != kEnd) ++skipped;
  int damaged = 0;
  if (skipped == gs199::kNewGameSize) {
    damaged = Reader(InFile, OutFile).ConvertGames();
  } else if (!InFile.Failed()) {
    damaged = DamageError("File Ends Inside The New Game Record", 0);
  }
  if (InFile.Failed()) return FileError("Cannot Read", File1);
  // What was read whole is kept, also from a damaged list.
  if (OutFile.Commit() || damaged) return 1;
  std::cout << "Done Converting to Text.";
  return 0;
}
