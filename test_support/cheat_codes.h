// test_support/cheat_codes.h - the code of a cheat file's entry, as the
// import's tests make it.
#ifndef TEST_SUPPORT_CHEAT_CODES_H_
#define TEST_SUPPORT_CHEAT_CODES_H_

#include <cstddef>
#include <cstdio>
#include <string>

// A code of `lines` code lines, 80000000 0000 on, joined by "+".
inline std::string Lines(size_t lines) {
  std::string code;
  for (size_t i = 0; i < lines; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "%08zX 0000", 0x80000000 + 2 * i);
    code += (i > 0 ? "+" : "") + std::string(line);
  }
  return code;
}

#endif  // TEST_SUPPORT_CHEAT_CODES_H_
