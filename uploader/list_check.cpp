#include "uploader/list_check.h"

#include <algorithm>

#include "codelist/byte_input.h"
#include "codelist/characters.h"
#include "codelist/gs200/format.h"
#include "codelist/gs200/reader.h"
#include "codelist/list_kind.h"
#include "codelist/list_reader.h"
#include "codelist/text_form.h"

namespace {

// Text as a user writes a list: printable characters (any byte above 0x7F
// too, for names typed in another code page), blanks, tabs, line ends and
// the Ctrl-Z that may end it, with at least one quote mark around a name.
// A ROM type 2 list never passes: its string ends are 0x00.
bool LooksLikeText(const uint8_t* bytes, size_t held) {
  bool quote = false;
  for (size_t i = 0; i < std::min(held, kListSample); ++i) {
    const uint8_t c = bytes[i];
    const char ch = static_cast<char>(c);
    if (IsControl(ch) && !IsBlankOrLineEnd(ch) && ch != txt::kTextEnd) return false;
    if (ch == txt::kQuote) quote = true;
  }
  return quote;
}

}  // namespace

ListCheck CheckList_200(const uint8_t* bytes, size_t held, uint64_t size) {
  ListCheck check;
  if (size <= gs200::kMaxListSize) {
    ByteInput in;
    in.OpenBytes(bytes, held);
    SkipVisitor visitor;
    const ListDamage damage = ReadList_200(in, visitor);
    if (damage.what == nullptr) return check;
    check.what = damage.what;
    check.offset = damage.offset;
    check.found = ListFound::kDamaged;
  } else {
    check.found = ListFound::kTooLarge;
  }
  if (LooksLikeRomType(bytes, held) == 1) {
    check.found = ListFound::kRomType1;
  } else if (LooksLikeText(bytes, held)) {
    check.found = ListFound::kText;
  }
  return check;
}
