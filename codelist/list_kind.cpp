#include "codelist/list_kind.h"

#include "codelist/gs199/format.h"
#include "codelist/gs200/format.h"

const size_t kRomTypeSignSize = gs199::kNewGameSize;

int LooksLikeRomType(const uint8_t* bytes, size_t length) {
  if (gs199::StartsWithNewGame(bytes, length)) return 1;
  // The high bytes of the game count come first.
  static_assert(gs200::kByteOrder == ByteOrder::kBigEndian && gs200::kHeaderSize == 4, "");
  if (length >= 2 && bytes[0] == 0 && bytes[1] == 0) return 2;
  return 0;
}
