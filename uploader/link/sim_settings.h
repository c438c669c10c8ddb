// uploader/link/sim_settings.h - how the simulated card and cartridge behave,
// and the settings of veltrup-sim, which takes them from its environment.
#ifndef UPLOADER_LINK_SIM_SETTINGS_H_
#define UPLOADER_LINK_SIM_SETTINGS_H_

#include <cstdint>
#include <functional>
#include <string>

constexpr uint64_t kSimForever = UINT64_MAX;  // deaf_writes of a silent card
constexpr int64_t kSimNever = -1;             // drop_after of a card that keeps answering

// How the simulated card and cartridge behave; SimCard takes a copy.
struct SimSettings {
  // The card decodes base (data) and base + 2 (status) only; elsewhere reads
  // give 0xFF (bit 0 set: nothing ever looks ready) and writes vanish.
  uint16_t base = 0x300;
  // Status reads that show "not ready" before each answer shows ready.
  uint32_t busy_reads = 1;
  // The first deaf_writes writes to the data register get no answer at all
  // (the status never shows ready for them); kSimForever: a silent card.
  uint64_t deaf_writes = 0;
  // The first wrong_answers answers to the byte wrong_for are wrong_byte in
  // place of "d" (to "i") or "o" (to "n").
  uint32_t wrong_answers = 0;
  uint8_t wrong_for = 'i';
  uint8_t wrong_byte = 'x';
  // After the opening handshake (the first "o" to "n"), the cartridge
  // answers this many exchanges and then never again; kSimNever: no end.
  int64_t drop_after = kSimNever;
  // The bus's time: each port access advances the card's clock by port_ns
  // nanoseconds, as an ISA bus takes about a microsecond for one. 0: the
  // clock stands still.
  uint32_t port_ns = 1000;
  // Whether the card keeps to that clock: it then answers no faster than its
  // clock runs against the real one, so that a time-out takes about a second
  // as on the hardware. veltrup-sim keeps to it; the tests read the clock.
  bool paced = false;
  // Keep the trace in memory for SimCard::Trace (the tests); veltrup-sim
  // keeps only the file (SimCard::TraceTo).
  bool keep_trace = true;
  // Test hook: called once, as the cartridge gives the "o" that completes
  // the opening handshake (before that answer is read by the program).
  std::function<void()> on_handshake;
};

// Reads the values of VELTRUP_SIM (sim) and VELTRUP_SIM_BASE (base), each
// null when unset:
//   sim:  ok (the default), silent, wrong=K or drop=N (K, N decimal counts
//         of at most 4294967295);
//   base: 300 (the default), 310, 320 or 330.
// Returns 0 with *settings set from them (other fields untouched), or 2 with
// *error set to a message that names the variable and what it may hold (a
// count of digits only that is too large: the most it may be).
int ReadSimSettings(const char* sim, const char* base, SimSettings* settings, std::string* error);

// Reads the value of VELTRUP_SIM_PORT_NS (null when unset): the nanoseconds
// of one port access, a decimal count of at most 4294967295 (1000 by
// default; 0 stops the clock).
// Returns 0 with settings->port_ns set, or 2 with *error set as above.
int ReadSimPortNs(const char* port_ns, SimSettings* settings, std::string* error);

#endif  // UPLOADER_LINK_SIM_SETTINGS_H_
