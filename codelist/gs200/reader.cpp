#include "codelist/gs200/reader.h"

#include "codelist/gs200/format.h"
#include "codelist/list_kind.h"

namespace {

constexpr int kEnd = ByteInput::kEnd;

ListDamage Damage(const char* what, uint64_t offset) { return ListDamage{what, offset}; }

// Reads the game record whose first byte `ch` was read last, handing it to
// `visitor`, and then the byte after it into `ch`. Returns no damage when
// the record was whole.
ListDamage ReadGame(ByteInput& in, ListVisitor& visitor, int& ch) {
  const uint8_t* bytes = nullptr;
  size_t length = 0;
  size_t got = 0;
  uint64_t start = in.Tell() - 1;
  if (!in.ReadString(ch, 0, bytes, length)) return Damage("File Ends Inside A Game Name", start);
  visitor.Game(bytes, length);
  int NumCodes = in.Get();
  if (NumCodes == kEnd) return Damage("File Ends Before The Code Count Of A Game", in.Tell());

  ch = in.Get();
  for (; NumCodes > 0; --NumCodes) {
    if (ch == kEnd) return Damage("File Ends Before The Last Code Of A Game", in.Tell());
    start = in.Tell() - 1;
    if (!in.ReadString(ch, 1, bytes, length)) {
      return Damage("File Ends Inside A Description", start);
    }
    int NumAdd = in.Get();
    if (NumAdd == kEnd) return Damage("File Ends Before The Line Count Of A Code", in.Tell());
    bool off = NumAdd <= gs200::kOnBit;
    if (!off) NumAdd -= gs200::kOnBit;
    visitor.Code(bytes, length, off);

    // The code's lines at once when the buffer holds them all.
    if (static_cast<size_t>(NumAdd) * gs200::kCodeLineSize <= in.Buffered()) {
      ListVisitor::Line lines[256];
      const uint8_t* record = in.Next();
      for (int i = 0; i < NumAdd; ++i, record += gs200::kCodeLineSize) {
        lines[i].address = gs200::LineAddress(record);
        lines[i].value = gs200::LineValue(record);
      }
      in.Skip(static_cast<size_t>(NumAdd) * gs200::kCodeLineSize);
      visitor.CodeLines(lines, static_cast<size_t>(NumAdd));
      NumAdd = 0;
    }
    for (; NumAdd > 0; --NumAdd) {
      start = in.Tell();
      const uint8_t* record = in.Read(gs200::kCodeLineSize, got);
      if (got < gs200::kCodeLineSize) {
        return Damage(got == 0 ? "File Ends Before The Last Code Line Of A Code"
                               : "File Ends Inside A Code Line",
                      start);
      }
      visitor.CodeLine(gs200::LineAddress(record), gs200::LineValue(record));
    }
    ch = in.Get();
  }
  visitor.EndGame();
  return ListDamage{};
}

// The bytes from `ch` on, after the last game that the header counts: when
// they are whole game records, games that it does not count.
ListDamage BytesAfterTheList(ByteInput& in, int ch) {
  const uint64_t start = in.Tell() - 1;
  SkipVisitor skip;
  while (ch != kEnd && ch != 0) {
    if (ReadGame(in, skip, ch).what != nullptr) break;
  }
  return Damage(ch == kEnd && !in.Failed() ? "More Games Than The Header Counts"
                                           : "Bytes After The Last Game",
                start);
}

ListDamage ReadGames(ByteInput& in, ListVisitor& visitor) {
  size_t got = 0;
  const uint8_t* header = in.Read(gs200::kHeaderSize, got);
  if (got < gs200::kHeaderSize) return Damage("File Ends Inside The Header", 0);
  const uint32_t NumGames = gs200::GameCount(header);
  uint32_t NumGamesLeft = NumGames;

  int ch = in.Get();
  for (;;) {
    if (ch == kEnd) {
      return NumGames == 0 ? ListDamage{}
                           : Damage("File Ends Before The Last Game Of The List", in.Tell());
    }
    if (ch == 0) {
      if (NumGames != 0) return Damage("Game With An Empty Name", in.Tell() - 1);
      // The empty name that ends a list of no count is its last byte.
      const uint64_t after = in.Tell();
      return in.Get() == kEnd ? ListDamage{} : Damage("Bytes After The Last Game", after);
    }
    ListDamage damage = ReadGame(in, visitor, ch);
    if (damage.what != nullptr) return damage;
    if (--NumGamesLeft == 0) return ch == kEnd ? ListDamage{} : BytesAfterTheList(in, ch);
  }
}

}  // namespace

ListDamage ReadList_200(ByteInput& in, ListVisitor& visitor) {
  size_t got = 0;
  const uint8_t* first = in.Peek(kRomTypeSignSize, got);
  const bool other = LooksLikeRomType(first, got) == 1;
  ListDamage damage = ReadGames(in, visitor);
  if (damage.what != nullptr && other) damage.other_rom_type = 1;
  return damage;
}
