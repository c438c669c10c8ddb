#include "uploader/link/exchange.h"

#include <iostream>

#include "uploader/globals.h"
#include "uploader/link/ports.h"

namespace {

constexpr uint8_t kAnswerNotReady = 0x01;  // status bit 0

uint16_t DataPort() { return static_cast<uint16_t>(DATA_REG); }
uint16_t StatusPort() { return static_cast<uint16_t>(STATUS_REG); }

}  // namespace

uint8_t HeadByte(uint8_t c) {
  WritePort(DataPort(), c);
  TimeOut = 0;
  for (;;) {
    uint8_t status = ReadPort(StatusPort());
    ++TimeOut;
    // The time-out test comes first: the read that reaches the limit ends
    // the wait even when it shows the answer ready.
    if (AtEnd == 0 && TimeOut == kPollLimit) return 0xFF;
    if ((status & kAnswerNotReady) == 0) break;
  }
  return ReadPort(DataPort());
}

uint8_t ExcByte(uint8_t c) {
  if (TimeOut == kPollLimit) return 0xFF;
  WritePort(DataPort(), c);
  for (;;) {
    uint8_t status = ReadPort(StatusPort());
    ++TimeOut;
    if (AtEnd == 0 && TimeOut >= kPollLimit) return 0xFF;
    if ((status & kAnswerNotReady) == 0) break;
  }
  TimeOut = 0;
  return ReadPort(DataPort());
}

void SendLong(uint32_t val) {
  ExcByte(static_cast<uint8_t>(val >> 24));
  ExcByte(static_cast<uint8_t>(val >> 16));
  ExcByte(static_cast<uint8_t>(val >> 8));
  ExcByte(static_cast<uint8_t>(val));
}

void DoHead() {
  int temp = 1;
  WritePort(DataPort(), 'i');
  while (temp == 1) {
    if (HeadByte('i') == 'd' && HeadByte('n') == 'o') temp = 0;
    if (AtEnd == 0 && TimeOut == kPollLimit) {
      std::cout << "\n\nTime Out!! Please Ensure Psx Is At The Shark"
                << "\nMain Menu, or Press Control + C to Exit!!" << std::flush;
      TimeOut = 0;
    }
  }
}

void RelPsxComms() {
  DoHead();
  ExcByte(0x0D);
}
