#include "uploader/link/exchange.h"

#include <iostream>

namespace {

constexpr uint8_t kAnswerNotReady = 0x01;  // status bit 0

// Hands the byte to the caller, who may not want it, and passes result on.
bool Give(uint8_t* answer, uint8_t byte, bool result) {
  if (answer != nullptr) *answer = byte;
  return result;
}

}  // namespace

uint16_t StatusReg(const Link& link) { return static_cast<uint16_t>(link.DATA_REG + 2); }

bool HeadByte(Link* link, uint8_t c, uint8_t* answer) {
  link->ports->WritePort(link->DATA_REG, c);
  link->TimeOut = 0;
  for (;;) {
    const uint8_t status = link->ports->ReadPort(StatusReg(*link));
    ++link->TimeOut;
    // The time-out test comes first: the read that reaches the limit ends
    // the wait even when it shows the answer ready.
    if (!link->AtEnd && link->TimeOut == kPollLimit) return Give(answer, 0xFF, false);
    if ((status & kAnswerNotReady) == 0) break;
  }
  return Give(answer, link->ports->ReadPort(link->DATA_REG), true);
}

bool ExcByte(Link* link, uint8_t c, uint8_t* answer) {
  if (link->TimeOut == kPollLimit) return Give(answer, 0xFF, false);
  link->ports->WritePort(link->DATA_REG, c);
  for (;;) {
    const uint8_t status = link->ports->ReadPort(StatusReg(*link));
    ++link->TimeOut;
    if (!link->AtEnd && link->TimeOut >= kPollLimit) return Give(answer, 0xFF, false);
    if ((status & kAnswerNotReady) == 0) break;
  }
  link->TimeOut = 0;
  return Give(answer, link->ports->ReadPort(link->DATA_REG), true);
}

bool SendLong(Link* link, uint32_t val) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    if (!ExcByte(link, static_cast<uint8_t>(val >> shift))) return false;
  }
  return true;
}

void DoHead(Link* link) {
  link->ports->WritePort(link->DATA_REG, 'i');
  for (;;) {
    uint8_t answer = 0;
    bool answered = HeadByte(link, 'i', &answer);
    if (answered && answer == 'd') {
      answered = HeadByte(link, 'n', &answer);
      if (answered && answer == 'o') return;
    }
    // A wrong answer starts the next attempt at once; only a time-out, which
    // happens only while AtEnd is false, says so.
    if (!answered) {
      std::cout << "\n\nTime Out!! Please Ensure Psx Is At The Shark"
                << "\nMain Menu, or Press Control + C to Exit!!" << std::flush;
      link->TimeOut = 0;
    }
  }
}

void RelPsxComms(Link* link) {
  DoHead(link);
  ExcByte(link, 0x0D);
}
