// test_support/list_bytes.h - the bytes that every ROM type 1 list begins
// and ends with, for the tests of both programs. They are written out here
// rather than taken from the format's header, so that a test sees the
// format change.
#ifndef TEST_SUPPORT_LIST_BYTES_H_
#define TEST_SUPPORT_LIST_BYTES_H_

#include <string>

// The first record: the game "--- New Game ---" without codes.
inline const std::string kNewGame(
    "--- New Game ---\0"
    "00",
    19);
// The end marker after the last game.
inline const std::string kEndMarker(14, '\xFF');

// A whole ROM type 1 list: the New Game record, `records`, the end marker.
inline std::string Gs199List(const std::string& records) { return kNewGame + records + kEndMarker; }

#endif  // TEST_SUPPORT_LIST_BYTES_H_
