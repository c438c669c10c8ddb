// The simulated card behind ports.h; veltrup-sim and the tests link it.
#include "uploader/link/port_sim.h"

#include <cstdlib>
#include <iostream>
#include <thread>

namespace {

constexpr uint8_t kFloatingBus = 0xFF;  // a read where no card answers
constexpr uint8_t kBusy = 0x5B;         // bit 0 set; the other bits are noise
constexpr uint8_t kReady = 0xA4;        // bit 0 clear; the other bits are noise

// A paced card compares its clock with the real one after each kPaceStep of
// bus time, and lets the real one lead by at most kPaceSlack before it
// starts counting afresh from there, so that it never makes up for a delay
// in a burst.
constexpr uint64_t kPaceStep = 1000000;    // ns
constexpr uint64_t kPaceSlack = 20000000;  // ns

}  // namespace

SimCard::SimCard(const SimSettings& settings)
    : settings_(settings), wrong_left_(settings.wrong_answers), origin_(Clock::now()) {}

SimCard::~SimCard() { Finish(); }

void SimCard::CloseLast() {
  if (!has_last_) return;
  if (trace_file_ != nullptr) std::fprintf(trace_file_, "%s\n", SimLine(last_).c_str());
  if (settings_.keep_trace) kept_.push_back(last_);
  has_last_ = false;
}

// One port access takes the bus's time; a paced card waits until the real
// clock has caught up with it.
void SimCard::Tick() {
  clock_ns_ += settings_.port_ns;
  if (!settings_.paced || clock_ns_ < next_pace_) return;
  next_pace_ = clock_ns_ + kPaceStep;
  const uint64_t real = static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - origin_).count());
  if (clock_ns_ > real) {
    std::this_thread::sleep_for(std::chrono::nanoseconds(clock_ns_ - real));
  } else if (real - clock_ns_ > kPaceSlack) {
    origin_ = Clock::now() - std::chrono::nanoseconds(clock_ns_);
  }
}

void SimCard::Record(char kind, uint16_t port, uint8_t byte) {
  Tick();
  const bool opened = opened_base_ >= 0;
  const bool data = opened && port == opened_base_;
  const bool status = opened && port == opened_base_ + 2;
  if (kind == 'R' && status) {
    if (has_last_ && last_.kind == 'S') {
      ++last_.count;
      last_.byte = byte;
      return;
    }
    kind = 'S';
  }
  CloseLast();
  last_ = SimAccess{kind, port, byte, 1, data || (status && kind == 'S')};
  has_last_ = true;
}

uint8_t SimCard::Reply() {
  const uint8_t c = last_written_;
  const bool after_handshake = handshake_done_;
  uint8_t reply = c == 'i' ? 'd' : c == 'n' ? 'o' : c;
  if (c == settings_.wrong_for && wrong_left_ > 0) {
    --wrong_left_;
    reply = settings_.wrong_byte;
  }
  if (!handshake_done_ && c == 'n' && reply == 'o') {
    handshake_done_ = true;
    if (settings_.on_handshake) settings_.on_handshake();
  }
  if (after_handshake) ++answered_after_;
  return reply;
}

uint8_t SimCard::Answer(uint16_t port) {
  if (port == settings_.base + 2) {
    if (!pending_) return kBusy;
    if (busy_left_ > 0) {
      --busy_left_;
      return kBusy;
    }
    return kReady;
  }
  if (port == settings_.base && pending_ && busy_left_ == 0) {
    pending_ = false;
    return Reply();
  }
  return kFloatingBus;
}

int SimCard::OpenPorts(uint16_t base) {
  opened_base_ = base;
  return 0;
}

void SimCard::WritePort(uint16_t port, uint8_t byte) {
  Record('W', port, byte);
  if (port != settings_.base) return;
  ++writes_;
  last_written_ = byte;
  busy_left_ = settings_.busy_reads;
  if (handshake_done_ && settings_.drop_after != kSimNever &&
      answered_after_ >= static_cast<uint64_t>(settings_.drop_after)) {
    mute_ = true;
  }
  pending_ = !mute_ && writes_ > settings_.deaf_writes;
}

uint8_t SimCard::ReadPort(uint16_t port) {
  const uint8_t value = Answer(port);
  Record('R', port, value);
  return value;
}

int SimCard::TraceTo(const std::string& path) {
  if (trace_file_ != nullptr) std::fclose(trace_file_);
  trace_file_ = std::fopen(path.c_str(), "wb");
  if (trace_file_ == nullptr) return 1;
  std::setvbuf(trace_file_, nullptr, _IOLBF, 0);
  return 0;
}

std::vector<SimAccess> SimCard::Trace() const {
  std::vector<SimAccess> trace = kept_;
  if (has_last_) trace.push_back(last_);
  return trace;
}

std::vector<std::string> SimCard::TraceLines() const {
  std::vector<std::string> lines;
  for (const SimAccess& access : Trace()) lines.push_back(SimLine(access));
  return lines;
}

void SimCard::Finish() {
  CloseLast();
  if (trace_file_ != nullptr) std::fclose(trace_file_);
  trace_file_ = nullptr;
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

// The ports.h body.

const char kProgramName[] = "veltrup-sim";

int BeginLink(std::unique_ptr<Ports>* ports) {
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
  auto card = std::make_unique<SimCard>(settings);
  const char* path = std::getenv("VELTRUP_SIM_TRACE");
  if (path != nullptr && (*path == '\0' || card->TraceTo(path) != 0)) {
    std::cerr << "veltrup-sim: VELTRUP_SIM_TRACE=\"" << path
              << "\" cannot be written: give a file name in a folder that exists\n";
    return 2;
  }
  *ports = std::move(card);
  return 0;
}
