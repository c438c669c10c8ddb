#include "compiler/export/cheat_file_writer.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// Puts `text` at `at` and returns the place after it.
char* Put(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

// The digits of `n`.
size_t Digits(size_t n) {
  size_t digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

}  // namespace

std::string WriteCheatFile(const std::vector<ExportCode>& codes) {
  constexpr size_t kNumber = 20;  // the most digits of a count
  // The file's exact size: the lists's files are held until all are made,
  // each in a string of no more room than it takes.
  size_t size = sizeof "cheats = \n" - 1 + Digits(codes.size());
  for (size_t k = 0; k < codes.size(); ++k) {
    constexpr size_t kKeys =
        sizeof "\ncheat_desc = \"\"\ncheat_code = \"\"\ncheat_enable = true\n" - 1;
    size += kKeys + 3 * Digits(k) + codes[k].description.size() + codes[k].code.size() +
            (codes[k].enabled ? 0 : 1);
  }
  std::string text(size, '\0');
  char* at = Put(&text[0], "cheats = ");
  at = std::to_chars(at, at + kNumber, codes.size()).ptr;
  *at++ = '\n';
  for (size_t k = 0; k < codes.size(); ++k) {
    char key[kNumber];
    const std::string_view number(
        key, static_cast<size_t>(std::to_chars(key, key + kNumber, k).ptr - key));
    at = Put(at, "\ncheat");
    at = Put(at, number);
    at = Put(at, "_desc = \"");
    at = Put(at, codes[k].description);
    at = Put(at, "\"\ncheat");
    at = Put(at, number);
    at = Put(at, "_code = \"");
    at = Put(at, codes[k].code);
    at = Put(at, "\"\ncheat");
    at = Put(at, number);
    at = Put(at, codes[k].enabled ? "_enable = true\n" : "_enable = false\n");
  }
  text.resize(static_cast<size_t>(at - text.data()));  // the size it was made
  return text;
}
