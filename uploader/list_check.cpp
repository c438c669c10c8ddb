#include "uploader/list_check.h"

#include <algorithm>
#include <cstring>

#include "codelist/byte_input.h"
#include "codelist/gs199/format.h"
#include "codelist/gs200/format.h"
#include "codelist/gs200/reader.h"
#include "codelist/list_reader.h"

namespace {

// The ROM type 1 first record: "--- New Game ---", its string end and two
// counts of 0.
bool StartsAsRomType1(const uint8_t* bytes, size_t held) {
  const size_t name = std::strlen(gs199::kNewGameName);
  if (held < static_cast<size_t>(gs199::kNewGameSize)) return false;
  return std::memcmp(bytes, gs199::kNewGameName, name) == 0 && bytes[name] == gs199::kStringEnd &&
         bytes[name + 1] == gs199::kCountBase && bytes[name + 2] == gs199::kCountBase;
}

// Text as a user writes a list: printable characters (any byte above 0x7F
// too, for names typed in another code page), blanks, tabs, line ends and
// the Ctrl-Z that may end it, with at least one quote mark around a name.
// A ROM type 2 list never passes: its string ends are 0x00.
bool LooksLikeText(const uint8_t* bytes, size_t held) {
  bool quote = false;
  for (size_t i = 0; i < std::min(held, kListSample); ++i) {
    const uint8_t c = bytes[i];
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != 0x1A) return false;
    if (c == 0x7F) return false;
    if (c == '"') quote = true;
  }
  return quote;
}

// Notes where the last record read ends. The reader looks one byte past a
// game before it knows that the game is over, so its own position says
// nothing of what follows the list.
class ListEnd : public SkipVisitor {
 public:
  explicit ListEnd(const ByteInput& in) : in_(in) {}
  void Game(const uint8_t*, size_t) override { end_ = in_.Tell() + 1; }  // and the code count
  void Code(const uint8_t*, size_t, bool) override { end_ = in_.Tell(); }
  void CodeLine(uint32_t, uint16_t) override { end_ = in_.Tell(); }
  uint64_t end() const { return end_; }

 private:
  const ByteInput& in_;
  uint64_t end_ = gs200::kHeaderSize;
};

}  // namespace

ListCheck CheckList_200(const uint8_t* bytes, size_t held, uint64_t size) {
  ListCheck check;
  if (size <= gs200::kMaxListSize) {
    ByteInput in;
    in.OpenBytes(bytes, held);
    ListEnd visitor(in);
    const ListDamage damage = ReadList_200(in, visitor);
    if (damage.what == nullptr) {
      // A game count of 0 lets the list run to the end of the file or to an
      // empty name, which the reader has just read: it ends where the reader
      // stopped. Else it ends with the last game that was counted.
      const bool counted = held >= gs200::kHeaderSize &&
                           (bytes[0] | bytes[1] | bytes[2] | bytes[3]) != 0;
      const uint64_t end = counted ? visitor.end() : in.Tell();
      if (end == held) return check;
      check.what = "Bytes After The Last Game Of The List";
      check.offset = end;
    } else {
      check.what = damage.what;
      check.offset = damage.offset;
    }
    check.found = ListFound::kDamaged;
  } else {
    check.found = ListFound::kTooLarge;
  }
  if (StartsAsRomType1(bytes, held)) {
    check.found = ListFound::kRomType1;
  } else if (LooksLikeText(bytes, held)) {
    check.found = ListFound::kText;
  }
  return check;
}
