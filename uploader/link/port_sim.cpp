// The simulated card behind ports.h; veltrup-sim and the tests link it.
#include "uploader/link/port_sim.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "uploader/link/ports.h"

namespace {

constexpr uint8_t kFloatingBus = 0xFF;  // a read where no card answers
constexpr uint8_t kBusy = 0x5B;         // bit 0 set; the other bits are noise
constexpr uint8_t kReady = 0xA4;        // bit 0 clear; the other bits are noise

using Clock = std::chrono::steady_clock;
// A paced card compares its clock with the real one after each kPaceStep of
// bus time, and lets the real one lead by at most kPaceSlack before it
// starts counting afresh from there, so that it never makes up for a delay
// in a burst.
constexpr uint64_t kPaceStep = 1000000;     // ns
constexpr uint64_t kPaceSlack = 20000000;   // ns

struct Card {
  SimSettings settings;
  int opened_base = -1;
  // The cartridge.
  uint64_t writes = 0;       // writes to the data register so far
  uint8_t last_written = 0;  // the byte the pending answer is for
  bool pending = false;      // an answer to last_written is on its way
  uint32_t busy_left = 0;    // status reads still "not ready" before it
  uint32_t wrong_left = 0;   // wrong answers still to give
  bool handshake_done = false;
  uint64_t answered_after = 0;  // exchanges answered after the handshake
  bool mute = false;            // gone silent for good (drop_after)
  // The trace: closed accesses, and the last one, which a status read may
  // still extend.
  std::vector<SimAccess> kept;
  SimAccess last{};
  bool has_last = false;
  std::FILE* trace_file = nullptr;  // settings.trace_path, opened by SimStart
  // The bus's time since SimStart, and for a paced card the real time at
  // which that clock stood at 0 and its next comparison with it.
  uint64_t clock_ns = 0;
  Clock::time_point origin;
  uint64_t next_pace = 0;
};

Card card;

void CloseLast() {
  if (!card.has_last) return;
  if (card.trace_file != nullptr) std::fprintf(card.trace_file, "%s\n", SimLine(card.last).c_str());
  if (card.settings.keep_trace) card.kept.push_back(card.last);
  card.has_last = false;
}

// One port access takes the bus's time; a paced card waits until the real
// clock has caught up with it.
void Tick() {
  card.clock_ns += card.settings.port_ns;
  if (!card.settings.paced || card.clock_ns < card.next_pace) return;
  card.next_pace = card.clock_ns + kPaceStep;
  const uint64_t real = static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - card.origin).count());
  if (card.clock_ns > real) {
    std::this_thread::sleep_for(std::chrono::nanoseconds(card.clock_ns - real));
  } else if (real - card.clock_ns > kPaceSlack) {
    card.origin = Clock::now() - std::chrono::nanoseconds(card.clock_ns);
  }
}

void Record(char kind, uint16_t port, uint8_t byte) {
  Tick();
  const bool opened = card.opened_base >= 0;
  const bool data = opened && port == card.opened_base;
  const bool status = opened && port == card.opened_base + 2;
  if (kind == 'R' && status) {
    if (card.has_last && card.last.kind == 'S') {
      ++card.last.count;
      card.last.byte = byte;
      return;
    }
    kind = 'S';
  }
  CloseLast();
  card.last = SimAccess{kind, port, byte, 1, data || (status && kind == 'S')};
  card.has_last = true;
}

uint8_t Reply() {
  const uint8_t c = card.last_written;
  const bool after_handshake = card.handshake_done;
  uint8_t reply = c == 'i' ? 'd' : c == 'n' ? 'o' : c;
  if (c == card.settings.wrong_for && card.wrong_left > 0) {
    --card.wrong_left;
    reply = card.settings.wrong_byte;
  }
  if (!card.handshake_done && c == 'n' && reply == 'o') {
    card.handshake_done = true;
    if (card.settings.on_handshake) card.settings.on_handshake();
  }
  if (after_handshake) ++card.answered_after;
  return reply;
}

uint8_t Answer(uint16_t port) {
  if (port == card.settings.base + 2) {
    if (!card.pending) return kBusy;
    if (card.busy_left > 0) {
      --card.busy_left;
      return kBusy;
    }
    return kReady;
  }
  if (port == card.settings.base && card.pending && card.busy_left == 0) {
    card.pending = false;
    return Reply();
  }
  return kFloatingBus;
}

}  // namespace

int SimStart(const SimSettings& settings) {
  if (card.trace_file != nullptr) std::fclose(card.trace_file);
  card = Card{};
  card.settings = settings;
  card.origin = Clock::now();
  card.wrong_left = settings.wrong_answers;
  if (settings.trace_path.empty()) return 0;
  card.trace_file = std::fopen(settings.trace_path.c_str(), "w");
  if (card.trace_file == nullptr) return 1;
  // Line by line, so that a run ended by Control+C leaves its trace.
  std::setvbuf(card.trace_file, nullptr, _IOLBF, 0);
  return 0;
}

std::vector<SimAccess> SimTrace() {
  std::vector<SimAccess> trace = card.kept;
  if (card.has_last) trace.push_back(card.last);
  return trace;
}

std::string SimLine(const SimAccess& access) {
  char line[40];
  if (access.kind == 'S') {
    std::snprintf(line, sizeof line, "S %u", access.count);
  } else if (access.known) {
    std::snprintf(line, sizeof line, "%c %02x", access.kind, access.byte);
  } else {
    std::snprintf(line, sizeof line, "X %c %x %02x", access.kind, access.port, access.byte);
  }
  return line;
}

std::vector<std::string> SimTraceLines() {
  std::vector<std::string> lines;
  for (const SimAccess& access : SimTrace()) lines.push_back(SimLine(access));
  return lines;
}

int SimOpenedBase() { return card.opened_base; }

uint64_t SimClockNs() { return card.clock_ns; }

void SimFinish() {
  CloseLast();
  if (card.trace_file != nullptr) std::fclose(card.trace_file);
  card.trace_file = nullptr;
}

// The ports.h body.

const char kProgramName[] = "veltrup-sim";

int BeginLink() {
  SimSettings settings;
  std::string error;
  if (ReadSimSettings(std::getenv("VELTRUP_SIM"), std::getenv("VELTRUP_SIM_BASE"), &settings,
                      &error) != 0 ||
      ReadSimPortNs(std::getenv("VELTRUP_SIM_PORT_NS"), &settings, &error) != 0) {
    std::cerr << "veltrup-sim: " << error << "\n";
    return 2;
  }
  settings.keep_trace = false;
  settings.paced = true;
  const char* path = std::getenv("VELTRUP_SIM_TRACE");
  if (path != nullptr) settings.trace_path = path;
  if ((path != nullptr && *path == '\0') || SimStart(settings) != 0) {
    std::cerr << "veltrup-sim: VELTRUP_SIM_TRACE=\"" << path
              << "\" cannot be written: give a file name in a folder that exists\n";
    return 2;
  }
  return 0;
}

int OpenPorts(uint16_t base) {
  card.opened_base = base;
  return 0;
}

void WritePort(uint16_t port, uint8_t byte) {
  Record('W', port, byte);
  if (port != card.settings.base) return;
  ++card.writes;
  card.last_written = byte;
  card.busy_left = card.settings.busy_reads;
  if (card.handshake_done && card.settings.drop_after != kSimNever &&
      card.answered_after >= static_cast<uint64_t>(card.settings.drop_after)) {
    card.mute = true;
  }
  card.pending = !card.mute && card.writes > card.settings.deaf_writes;
}

uint8_t ReadPort(uint16_t port) {
  const uint8_t value = Answer(port);
  Record('R', port, value);
  return value;
}

void EndLink() { SimFinish(); }
