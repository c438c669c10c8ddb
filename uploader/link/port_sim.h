// uploader/link/port_sim.h - the simulated link card and cartridge behind
// ports.h, for the tests and veltrup-sim: a cartridge at its main menu that
// can go silent or answer wrong on request, and a trace of every port access.
#ifndef UPLOADER_LINK_PORT_SIM_H_
#define UPLOADER_LINK_PORT_SIM_H_

#include <cstdint>
#include <string>
#include <vector>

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

// Powers the card on afresh with these settings: no answer pending, an
// empty trace, no base opened. The card owns the trace file: SimStart
// closes the one of the run before and opens settings.trace_path (created
// or emptied) when it is not empty. 0, or 1 when that file cannot be opened
// (the card then writes no file).
int SimStart(const SimSettings& settings);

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

// The card's clock: settings.port_ns for each port access since SimStart.
uint64_t SimClockNs();

// Writes the last access, still open, to the trace file and closes it;
// EndLink calls it.
void SimFinish();

#endif  // UPLOADER_LINK_PORT_SIM_H_
