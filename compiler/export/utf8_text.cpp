/*
 * Decides once for the whole string whether its bytes are UTF-8 or Latin-1, so one invalid
 * sequence makes all high bytes Latin-1.
 */
#include "compiler/export/utf8_text.h"

#include "codelist/characters.h"

std::string ToUtf8(const std::string& bytes, char control) {
  // Most names and descriptions are printable ASCII, kept as they are.
  bool plain = true;
  for (char ch : bytes) plain &= !IsControl(ch) && static_cast<unsigned char>(ch) < 0x80;
  if (plain) return bytes;
  const bool utf8 = IsUtf8(bytes);
  std::string text;
  text.reserve(bytes.size());
  for (char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (IsControl(ch)) {
      text += control;
    } else if (c < 0x80 || utf8) {
      text += ch;
    } else {
      // 0xE9 becomes 0xC3 0xA9: its top two bits, then its low six.
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}
