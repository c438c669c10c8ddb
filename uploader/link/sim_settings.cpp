/*
 * Turns the text of the simulated card's settings into SimSettings fields, or into a message that
 * names the variable at fault. Both readers pass their counts through ReadCount, which tells text
 * that is no count from a count that is too large, so that each gets its own message. A null text
 * leaves its field as it was, and a refused text returns 2 before its own field is written.
 */
#include "uploader/link/sim_settings.h"

#include <cstdint>
#include <cstring>

namespace {

// What ReadCount found.
enum class Count { kRead, kNone, kTooLarge };

// A decimal count: digits only, no sign, no blanks, at most UINT32_MAX
// (leading zeros aside).
Count ReadCount(const char* text, uint32_t* count) {
  const size_t n = std::strlen(text);
  if (n == 0) return Count::kNone;
  uint64_t value = 0;
  // All characters are checked before any arithmetic, so "99999999999x" is reported as no count,
  // not as too large.
  for (size_t i = 0; i < n; ++i) {
    if (text[i] < '0' || text[i] > '9') return Count::kNone;
  }
  for (size_t i = 0; i < n; ++i) {
    value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    // Stopping at the first value past the limit keeps value at or below 4294967295 * 10 + 9, so
    // 64 bits cannot overflow however long the text is.
    if (value > UINT32_MAX) return Count::kTooLarge;
  }
  *count = static_cast<uint32_t>(value);
  return Count::kRead;
}

const char kAtMost[] = "\" is too large: at most 4294967295";

bool StartsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

int ReadSimSettings(const char* sim, const char* base, SimSettings* settings, std::string* error) {
  if (sim != nullptr) {
    uint32_t count = 0;
    const bool wrong = StartsWith(sim, "wrong=");
    const bool drop = StartsWith(sim, "drop=");
    // The count starts after the prefix, 6 characters for "wrong=" and 5 for "drop=".
    const Count read = wrong || drop ? ReadCount(sim + (wrong ? 6 : 5), &count) : Count::kNone;
    if (std::strcmp(sim, "ok") == 0) {
    } else if (std::strcmp(sim, "silent") == 0) {
      settings->deaf_writes = kSimForever;
    } else if (read == Count::kTooLarge) {
      *error = std::string("VELTRUP_SIM=\"") + sim + kAtMost + (wrong ? " for K" : " for N");
      return 2;
    } else if (wrong && read == Count::kRead) {
      settings->wrong_for = 'i';
      settings->wrong_answers = count;
    } else if (drop && read == Count::kRead) {
      settings->drop_after = count;
    } else {
      *error = std::string("VELTRUP_SIM=\"") + sim +
               "\" is not one of ok, silent, wrong=K or drop=N (K and N decimal counts)";
      return 2;
    }
  }
  // The sim fields are already set here, and stay set if base is then refused.
  if (base != nullptr) {
    const char* const kBases[] = {"300", "310", "320", "330"};
    const uint16_t kValues[] = {0x300, 0x310, 0x320, 0x330};
    size_t i = 0;
    while (i < 4 && std::strcmp(base, kBases[i]) != 0) ++i;
    if (i == 4) {
      *error = std::string("VELTRUP_SIM_BASE=\"") + base + "\" is not one of 300, 310, 320 or 330";
      return 2;
    }
    settings->base = kValues[i];
  }
  return 0;
}

int ReadSimPortNs(const char* port_ns, SimSettings* settings, std::string* error) {
  if (port_ns == nullptr) return 0;
  uint32_t count = 0;
  const Count read = ReadCount(port_ns, &count);
  if (read == Count::kTooLarge) {
    *error = std::string("VELTRUP_SIM_PORT_NS=\"") + port_ns + kAtMost + " nanoseconds";
    return 2;
  }
  if (read != Count::kRead) {
    *error = std::string("VELTRUP_SIM_PORT_NS=\"") + port_ns +
             "\" is not a decimal count of nanoseconds (1000 by default, 0 for no wait)";
    return 2;
  }
  settings->port_ns = count;
  return 0;
}
