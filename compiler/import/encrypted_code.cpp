/*
 * Turns the 12 digits of an encrypted code line into six plain bytes and maps a decrypted type
 * byte to one the cartridge runs. DecryptCodeLine checks and unpacks the digits, then lets one of
 * four scheme functions rewrite bytes 1 to 5 in place. CartridgeType is a separate step for the
 * caller.
 */
#include "compiler/import/encrypted_code.h"

#include "codelist/characters.h"

namespace {

// Every step is on bytes: the sums wrap at 256.
void Scheme4(LineBytes& c) {
  // Goes upwards, since each step needs the plain bytes before it: in 8429C0..., 29 ^ 25 gives 0C,
  // then C0 ^ FA gives 3A.
  c[1] ^= 0x25;
  c[2] ^= static_cast<uint8_t>((c[1] & 0x11) + 0xFA);
  c[3] ^= static_cast<uint8_t>((c[2] & 0x11) + (c[1] ^ 0x12) - 0x40);
  c[4] ^= static_cast<uint8_t>((c[3] & 0x11) + (c[2] ^ 0x12) - 0x82 + c[1]);
  c[5] ^= static_cast<uint8_t>((c[4] & 0x11) + (c[3] ^ 0x12) - 0xDA + c[2] + c[1]);
}

void Scheme5(LineBytes& c) {
  const uint8_t kAdd[] = {0, 0x57, 0x42, 0x31, 0x32, 0x33};
  for (int i = 1; i < 6; ++i) c[i] = static_cast<uint8_t>(c[i] + kAdd[i]);
}

void Scheme6(LineBytes& c) {
  for (int i = 1; i < 6; ++i) c[i] = static_cast<uint8_t>((c[i] + 0xAB) ^ i);
}

// From the last byte to the first: each step uses the bytes after it.
void Scheme7(LineBytes& c) {
  c[5] = static_cast<uint8_t>(c[5] - 0x35);
  c[4] = static_cast<uint8_t>(c[4] + (c[5] & 0x73) - 0x35);
  c[3] = static_cast<uint8_t>(c[3] + (c[4] & 0x73) - (c[5] ^ 0x90) + 0x5A);
  c[2] = static_cast<uint8_t>(c[2] + (c[3] & 0x73) - (c[4] ^ 0x90) + 0x16 + c[5]);
  c[1] = static_cast<uint8_t>(c[1] + (c[2] & 0x73) - (c[3] ^ 0x90) + 0xF5 + c[4] + c[5]);
}

}  // namespace

bool DecryptCodeLine(const std::string& digits, LineBytes& line) {
  if (digits.size() != 12) return false;
  for (char c : digits) {
    if (!IsHexDigit(c)) return false;
  }
  for (size_t i = 0; i < line.size(); ++i) {
    line[i] = static_cast<uint8_t>(HexValue(digits[2 * i]) << 4 | HexValue(digits[2 * i + 1]));
  }
  // The low digit of the type byte picks the scheme and is then cleared by the XOR: 84 becomes 80.
  // When it names no scheme, `line` already holds the undecrypted bytes.
  const uint8_t scheme = line[0] & 0x0F;
  if (scheme < 4 || scheme > 7) return false;
  line[0] ^= scheme;
  switch (scheme) {
    case 4: Scheme4(line); break;
    case 5: Scheme5(line); break;
    case 6: Scheme6(line); break;
    default: Scheme7(line); break;
  }
  return true;
}

bool CartridgeType(uint8_t device_type, uint8_t& type) {
  switch (device_type) {
    case 0x80:
    case 0x30: type = device_type; return true;
    case 0x70: type = 0xD0; return true;
    // `type` is left as it was.
    default: return false;
  }
}
