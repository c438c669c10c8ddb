// uploader/test_lists.h - ROM type 2 lists for the uploader's tests, made
// here byte by byte.
#ifndef UPLOADER_TEST_LISTS_H_
#define UPLOADER_TEST_LISTS_H_

#include <cstddef>
#include <cstdint>
#include <string>

// The smallest list with a game: one game "G" without codes.
inline std::string OneGameList() {
  return std::string(
      "\x00\x00\x00\x01"  // one game
      "G\x00"             // its name
      "\x00",             // no codes
      7);
}

// A whole list of exactly `size` bytes (4, or 7 and more): games without
// codes, whose names fill the size.
inline std::string ListOfSize(size_t size) {
  std::string games;
  uint32_t count = 0;
  size_t left = size - 4;
  while (left > 0) {
    // A game takes its name, 0x00 and the code count 0: at least 3 bytes.
    size_t piece = left > 404 ? 202 : left > 202 ? left / 2 : left;
    games += std::string(piece - 2, static_cast<char>('A' + count % 26));
    games += std::string(2, '\0');
    left -= piece;
    ++count;
  }
  std::string list;
  for (int shift = 24; shift >= 0; shift -= 8) list += static_cast<char>(count >> shift);
  return list + games;
}

// A list that holds every byte value: a game whose name is 0x01 to 0xFF and
// one code whose line holds the rest.
inline std::string EveryByteList() {
  std::string list("\x00\x00\x00\x01", 4);
  for (int c = 1; c < 256; ++c) list += static_cast<char>(c);
  list += std::string(
      "\x00"                       // end of the name
      "\x01"                       // one code
      "Cash\x00"                   // its description
      "\x81"                       // on, one line
      "\x00\x0d\x0a\x1a\xff\x00",  // address, value
      14);
  return list;
}

#endif  // UPLOADER_TEST_LISTS_H_
