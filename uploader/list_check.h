// uploader/list_check.h - what a file to send holds: a whole ROM type 2 list
// that the cartridge can take, or what it is instead.
#ifndef UPLOADER_LIST_CHECK_H_
#define UPLOADER_LIST_CHECK_H_

#include <cstddef>
#include <cstdint>

// The most of a file's first bytes that CheckList_200 looks at when the file
// is too large to be a list: enough to tell a text or a ROM type 1 list.
constexpr size_t kListSample = 4096;

enum class ListFound {
  kWhole,     // a whole ROM type 2 list within the cartridge's size: send it
  kText,      // printable text with quote marks: a text code list
  kRomType1,  // begins with the ROM type 1 first record
  kTooLarge,  // larger than the cartridge holds
  kDamaged,   // a ROM type 2 list damaged at `offset`
};

struct ListCheck {
  ListFound found = ListFound::kWhole;
  uint64_t offset = 0;         // kDamaged: the byte where the damage is
  const char* what = nullptr;  // kDamaged: the damage, in the words of the messages
};

// Reads the file of `size` bytes as a ROM type 2 list. `bytes` holds its
// first `held` bytes: the whole file when size is at most the cartridge's
// gs200::kMaxListSize, else at least its first min(size, kListSample). A whole list
// ends at its last game: bytes after it are damage. A file that is not a
// whole list is told, in this order, as a ROM type 1 list, a text, a file
// too large, or a damaged list.
ListCheck CheckList_200(const uint8_t* bytes, size_t held, uint64_t size);

#endif  // UPLOADER_LIST_CHECK_H_
