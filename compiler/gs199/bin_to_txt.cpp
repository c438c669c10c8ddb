#include "compiler/gs199/bin_to_txt.h"

#include "codelist/gs199/format.h"
#include "compiler/walk/conversion_to_text.h"
#include "compiler/console/messages.h"
#include "codelist/words.h"

namespace {

constexpr int kEnd = ConversionToText::kEnd;

const Spelling kWords(Word_199);

// The GS 1.99 records of one conversion. Its position in the binary, x, is
// text.Tell(). Nothing at all is written while an old record is read.
class Reader {
 public:
  explicit Reader(ConversionToText& text) : text(text) {}

  // Converts the game records after the New Game record, up to the end
  // marker. Returns 0 at the marker, or 1 after reporting the damage that
  // stopped it (a file that ends without the marker among it).
  int ConvertGames();

 private:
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

  ConversionToText& text;
  int Old = 0;  // 1 while an old record is read
};

int Reader::ReadCount(const char* missing, const char* negative, int& count) {
  uint64_t at = text.Tell();
  int ch = text.Get();
  if (ch == kEnd) return text.Damaged(missing, at);
  if (ch < gs199::kCountBase) return text.Damaged(negative, at);
  count = ch - gs199::kCountBase;
  return 0;
}

int Reader::SkipPadding() {
  uint64_t at = text.Tell();
  for (int n = gs199::Padding(at); n > 0; --n) {
    if (text.Get() == kEnd)
      return text.Damaged("File Ends Inside The Padding Before A Code Line", at);
  }
  return 0;
}

int Reader::ConvertCodeLine(const char* missing) {
  uint64_t start = text.Tell();
  size_t got = 0;
  const uint8_t* line = text.Read(gs199::kCodeLineSize, got);
  if (got < gs199::kCodeLineSize) {
    return text.Damaged(got == 0 ? missing : "File Ends Inside A Code Line", start);
  }
  if (Old) return 0;
  // Stored least significant byte first, shown most significant first.
  static_assert(gs199::kAddressSize == 4 && gs199::kValueSize == 2, "the bytes shown");
  const uint8_t shown[ConversionToText::kCodeLineSize] = {line[3], line[2], line[1],
                                                          line[0], line[5], line[4]};
  text.WriteCodeLine(shown);
  return 0;
}

int Reader::ConvertCode() {
  uint64_t start = text.Tell();
  int ch = text.Get();
  if (ch == kEnd) return text.Damaged("File Ends Before The Last Code Of A Game", start);
  if (!text.ReadQuoted(ch, &kWords)) return text.Damaged("File Ends Inside A Description", start);
  int Mcpg = 0;  // the line count
  if (ReadCount("File Ends Before The Line Count Of A Code", "Line Count Below 0x30 In A Code",
                Mcpg)) {
    return 1;
  }
  uint64_t at = text.Tell();
  int OnOff = text.Get();
  if (OnOff == kEnd) return text.Damaged("File Ends Before The On/Off Byte Of A Code", at);
  if (!Old) text.WriteQuoted(OnOff == gs199::kOff);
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
    ch = text.Get();
  }
  uint64_t start = text.Tell() - (ch == kEnd ? 0 : 1);
  if (!text.ReadQuoted(ch, nullptr)) return text.Damaged("File Ends Inside A Game Name", start);
  if (!Old) text.WriteQuoted(false);

  int Cpg = 0;
  int Mcpg = 0;
  if (ReadCount("File Ends Before The Code Count Of A Game", "Code Count Below 0x30 In A Game",
                Cpg) ||
      ReadCount("File Ends Before The Master Count Of A Game", "Master Count Below 0x30 In A Game",
                Mcpg)) {
    return 1;
  }
  if (Mcpg > 0 && !Old) text.Write("\"MASTER CODE\"\r\n", 15);
  for (int i = 0; i < Mcpg; ++i) {
    if (SkipPadding()) return 1;
    if (ConvertCodeLine("File Ends Before The Last Master Code Line Of A Game")) return 1;
  }
  for (int i = 0; i < Cpg; ++i) {
    if (ConvertCode()) return 1;
  }
  if (!Old) text.Write(".end\r\n\r\n", 8);
  return 0;
}

int Reader::ConvertGames() {
  for (int ch = text.Get(); ch != gs199::kEndMarkerByte; ch = text.Get()) {
    if (ch == kEnd) return text.Damaged("File Ends Before The End Marker", text.Tell());
    if (ConvertGame(ch)) return 1;
  }
  return 0;
}

// Passes the New Game record unseen, then converts the games.
int ConvertList(ConversionToText& text) {
  size_t got = 0;
  text.Read(gs199::kNewGameSize, got);
  if (got < gs199::kNewGameSize) return text.Damaged("File Ends Inside The New Game Record", 0);
  return Reader(text).ConvertGames();
}

}  // namespace

int Conv_19_Bin_to_Txt(const RunSettings& run) {
  return ConvertToText(run.source.c_str(), run.destination.c_str(), ConvertList);
}
