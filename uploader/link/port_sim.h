// uploader/link/port_sim.h - the simulated link card and cartridge behind
// ports.h, for the tests and veltrup-sim: a cartridge at its main menu that
// can go silent or answer wrong on request, and a trace of every port access.
#ifndef UPLOADER_LINK_PORT_SIM_H_
#define UPLOADER_LINK_PORT_SIM_H_

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

constexpr uint64_t kSimForever = UINT64_MAX;  // deaf_writes of a silent card
constexpr int64_t kSimNever = -1;             // drop_after of a card that keeps answering

// How the simulated card and cartridge behave; SimStart takes a copy.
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
  // Keep the trace in memory for SimTrace (the tests); veltrup-sim keeps
  // only the file.
  bool keep_trace = true;
  // Where the trace is also written, one access a line (SimLine); not owned.
  std::FILE* trace_file = nullptr;
  // Test hook: called once, as the cartridge gives the "o" that completes
  // the opening handshake (before that answer is read by the program).
  std::function<void()> on_handshake;
};

// One traced access. Consecutive reads of the status register (the port
// OpenPorts was given, plus 2) are one 'S' access with their count.
struct SimAccess {
  char kind;       // 'W' write, 'R' read, 'S' run of status reads
  uint16_t port;   // the port accessed
  uint8_t byte;    // the byte written or read ('S': the last status read)
  uint32_t count;  // 'S': number of status reads; otherwise 1
  bool known;      // at the data or status register of the opened base
};

// Powers the card on afresh with these settings: no answer pending, an
// empty trace, no base opened.
void SimStart(const SimSettings& settings);

// Every access since SimStart, in order (settings.keep_trace).
std::vector<SimAccess> SimTrace();

// SimTrace as trace lines: "W hh" and "R hh" for the data register, "S n"
// for a run of n status reads (hh two lowercase hexadecimal digits, n in
// decimal). An access to any other port reads "X" and the port in front,
// as "X W 333 69": a fault of the program, since no such port was opened.
std::vector<std::string> SimTraceLines();
std::string SimLine(const SimAccess& access);

// The base that OpenPorts was given since SimStart, or -1.
int SimOpenedBase();

// Writes the last access, still open, to the trace file; EndLink calls it.
void SimFinish();

#endif  // UPLOADER_LINK_PORT_SIM_H_
