// uploader/link/port_sim.h - the simulated link card and cartridge behind
// ports.h, for the tests and veltrup-sim: a cartridge at its main menu that
// can go silent or answer wrong on request, and a trace of every port access.
#ifndef UPLOADER_LINK_PORT_SIM_H_
#define UPLOADER_LINK_PORT_SIM_H_

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "uploader/link/ports.h"
#include "uploader/link/sim_settings.h"

// One traced access. Consecutive reads of the status register (the port
// OpenPorts was given, plus 2) are one 'S' access with their count.
struct SimAccess {
  char kind;       // 'W' write, 'R' read, 'S' run of status reads
  uint16_t port;   // the port accessed
  uint8_t byte;    // the byte written or read ('S': the last status read)
  uint32_t count;  // 'S': number of status reads; otherwise 1
  bool known;      // at the data or status register of the opened base
};

// An access as a trace line: "W hh" and "R hh" for the data register, "S n"
// for a run of n status reads (hh two lowercase hexadecimal digits, n in
// decimal). An access to any other port reads "X" and the port in front,
// as "X W 333 69": a fault of the program, since no such port was opened.
std::string SimLine(const SimAccess& access);

// The card and its cartridge, powered on with a copy of its settings: no
// answer pending, an empty trace, no base opened. Dropping it finishes the
// trace file.
class SimCard : public Ports {
 public:
  explicit SimCard(const SimSettings& settings);
  ~SimCard() override;
  SimCard(const SimCard&) = delete;
  SimCard& operator=(const SimCard&) = delete;

  // Notes the base; never refuses.
  int OpenPorts(uint16_t base) override;
  void WritePort(uint16_t port, uint8_t byte) override;
  uint8_t ReadPort(uint16_t port) override;

  // Writes the trace also to the file at path (created or emptied), one
  // access a line (SimLine), line by line so that a run ended by Control+C
  // leaves its trace. 0, or 1 when that file cannot be opened (the card then
  // writes no file).
  int TraceTo(const std::string& path);

  // Every access since power-on, in order (settings.keep_trace).
  std::vector<SimAccess> Trace() const;

  // Trace as trace lines (SimLine).
  std::vector<std::string> TraceLines() const;

  // The base that OpenPorts was given, or -1.
  int OpenedBase() const { return opened_base_; }

  // The card's clock: settings.port_ns for each port access since power-on.
  uint64_t ClockNs() const { return clock_ns_; }

  // Writes the last access, still open, to the trace file and closes it;
  // the destructor calls it.
  void Finish();

 private:
  using Clock = std::chrono::steady_clock;

  void CloseLast();
  void Tick();
  void Record(char kind, uint16_t port, uint8_t byte);
  uint8_t Reply();
  uint8_t Answer(uint16_t port);

  const SimSettings settings_;
  int opened_base_ = -1;
  // The cartridge.
  uint64_t writes_ = 0;       // writes to the data register so far
  uint8_t last_written_ = 0;  // the byte the pending answer is for
  bool pending_ = false;      // an answer to last_written_ is on its way
  uint32_t busy_left_ = 0;    // status reads still "not ready" before it
  uint32_t wrong_left_ = 0;   // wrong answers still to give
  bool handshake_done_ = false;
  uint64_t answered_after_ = 0;  // exchanges answered after the handshake
  bool mute_ = false;            // gone silent for good (drop_after)
  // The trace: closed accesses, and the last one, which a status read may
  // still extend.
  std::vector<SimAccess> kept_;
  SimAccess last_{};
  bool has_last_ = false;
  std::FILE* trace_file_ = nullptr;  // opened by TraceTo
  // The bus's time since power-on, and for a paced card the real time at
  // which that clock stood at 0 and its next comparison with it.
  uint64_t clock_ns_ = 0;
  Clock::time_point origin_;
  uint64_t next_pace_ = 0;
};

#endif  // UPLOADER_LINK_PORT_SIM_H_
