#include "codelist/gs199/reader.h"

#include "codelist/gs199/format.h"
#include "codelist/list_kind.h"

namespace {

constexpr int kEnd = ByteInput::kEnd;

// The GS 1.99 records of one list. Its position in the binary, x, is
// in.Tell(). Nothing is handed on while an old record is read.
class Reader {
 public:
  Reader(ByteInput& in, ListVisitor& visitor) : in(in), visitor(visitor) {}

  // Reads the game records after the New Game record, up to the end marker.
  ListDamage ReadGames();

 private:
  // Each of these returns false after noting the damage that stops it.
  bool Damaged(const char* what, uint64_t offset) {
    damage = ListDamage{what, offset};
    return false;
  }
  // Reads a count byte into `count`: `missing` when the file ends there,
  // `negative` for a byte below the count base.
  bool ReadCount(const char* missing, const char* negative, int& count);
  // Skips the padding before a code line.
  bool SkipPadding();
  // Reads one code line; `missing` when the file ends where it would begin.
  bool ReadCodeLine(const char* missing, bool master);
  bool ReadCode();
  bool ReadGame(int ch);

  ByteInput& in;
  ListVisitor& visitor;
  ListDamage damage;
  bool Old = false;  // while an old record is read
};

bool Reader::ReadCount(const char* missing, const char* negative, int& count) {
  uint64_t at = in.Tell();
  int ch = in.Get();
  if (ch == kEnd) return Damaged(missing, at);
  if (ch < gs199::kCountBase) return Damaged(negative, at);
  count = ch - gs199::kCountBase;
  return true;
}

bool Reader::SkipPadding() {
  uint64_t at = in.Tell();
  const int padding = gs199::Padding(at);
  if (static_cast<size_t>(padding) <= in.Buffered()) {
    in.Skip(static_cast<size_t>(padding));
    return true;
  }
  for (int n = padding; n > 0; --n) {
    if (in.Get() == kEnd) return Damaged("File Ends Inside The Padding Before A Code Line", at);
  }
  return true;
}

bool Reader::ReadCodeLine(const char* missing, bool master) {
  uint64_t start = in.Tell();
  size_t got = 0;
  const uint8_t* line = in.Read(gs199::kCodeLineSize, got);
  if (got < gs199::kCodeLineSize) {
    return Damaged(got == 0 ? missing : "File Ends Inside A Code Line", start);
  }
  if (Old) return true;
  const uint32_t address = gs199::LineAddress(line);
  const uint16_t value = gs199::LineValue(line);
  if (master) {
    visitor.MasterLine(address, value);
  } else {
    visitor.CodeLine(address, value);
  }
  return true;
}

bool Reader::ReadCode() {
  uint64_t start = in.Tell();
  int ch = in.Get();
  if (ch == kEnd) return Damaged("File Ends Before The Last Code Of A Game", start);
  const uint8_t* bytes = nullptr;
  size_t length = 0;
  // The line count and the on/off byte are read before the description is
  // handed on.
  if (!in.ReadString(ch, 2, bytes, length)) {
    return Damaged("File Ends Inside A Description", start);
  }
  int Mcpg = 0;  // the line count
  if (!ReadCount("File Ends Before The Line Count Of A Code", "Line Count Below 0x30 In A Code",
                 Mcpg)) {
    return false;
  }
  uint64_t at = in.Tell();
  int OnOff = in.Get();
  if (OnOff == kEnd) return Damaged("File Ends Before The On/Off Byte Of A Code", at);
  if (!Old) visitor.Code(bytes, length, OnOff == gs199::kOff);
  if (!SkipPadding()) return false;
  // The code's lines at once when the buffer holds them all.
  if (!Old && static_cast<size_t>(Mcpg) * gs199::kCodeLineSize <= in.Buffered()) {
    ListVisitor::Line lines[256];
    const uint8_t* line = in.Next();
    for (int j = 0; j < Mcpg; ++j, line += gs199::kCodeLineSize) {
      lines[j].address = gs199::LineAddress(line);
      lines[j].value = gs199::LineValue(line);
    }
    in.Skip(static_cast<size_t>(Mcpg) * gs199::kCodeLineSize);
    visitor.CodeLines(lines, static_cast<size_t>(Mcpg));
    return true;
  }
  for (int j = 0; j < Mcpg; ++j) {
    if (!ReadCodeLine("File Ends Before The Last Code Line Of A Code", false)) return false;
  }
  return true;
}

bool Reader::ReadGame(int ch) {
  Old = false;
  if (ch == gs199::kOldRecord) {
    Old = true;
    ch = in.Get();
  }
  uint64_t start = in.Tell() - (ch == kEnd ? 0 : 1);
  const uint8_t* bytes = nullptr;
  size_t length = 0;
  if (!in.ReadString(ch, 0, bytes, length)) return Damaged("File Ends Inside A Game Name", start);
  if (!Old) visitor.Game(bytes, length);

  int Cpg = 0;
  int Mcpg = 0;
  if (!ReadCount("File Ends Before The Code Count Of A Game", "Code Count Below 0x30 In A Game",
                 Cpg) ||
      !ReadCount("File Ends Before The Master Count Of A Game", "Master Count Below 0x30 In A Game",
                 Mcpg)) {
    return false;
  }
  if (Mcpg > 0 && !Old) visitor.MasterCode();
  for (int i = 0; i < Mcpg; ++i) {
    if (!SkipPadding()) return false;
    if (!ReadCodeLine("File Ends Before The Last Master Code Line Of A Game", true)) return false;
  }
  for (int i = 0; i < Cpg; ++i) {
    if (!ReadCode()) return false;
  }
  if (!Old) visitor.EndGame();
  return true;
}

ListDamage Reader::ReadGames() {
  int ch = in.Get();
  for (; ch != gs199::kEndMarkerByte; ch = in.Get()) {
    if (ch == kEnd) return ListDamage{"File Ends Before The End Marker", in.Tell()};
    if (!ReadGame(ch)) return damage;
  }
  // The end marker is whole, and the last bytes of the file.
  const uint64_t marker = in.Tell() - 1;
  for (int n = 1; n < gs199::kEndMarkerSize; ++n) {
    ch = in.Get();
    if (ch == kEnd) return ListDamage{"File Ends Inside The End Marker", marker};
    if (ch != gs199::kEndMarkerByte) {
      return ListDamage{"End Marker Holds A Byte Other Than 0xFF", in.Tell() - 1};
    }
  }
  const uint64_t after = in.Tell();
  if (in.Get() != kEnd) return ListDamage{"Bytes After The End Marker", after};
  return ListDamage{};
}

}  // namespace

ListDamage ReadList_199(ByteInput& in, ListVisitor& visitor) {
  size_t got = 0;
  const uint8_t* first = in.Read(gs199::kNewGameSize, got);
  const bool other = LooksLikeRomType(first, got) == 2;
  ListDamage damage = got < gs199::kNewGameSize
                          ? ListDamage{"File Ends Inside The New Game Record", 0}
                          : Reader(in, visitor).ReadGames();
  if (damage.what != nullptr && other) damage.other_rom_type = 2;
  return damage;
}
