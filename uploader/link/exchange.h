// uploader/link/exchange.h - the byte exchange with the cartridge through the
// link card: the handshake, single-byte exchanges, 32-bit values and the
// closing sequence, all guarded by one counter of status reads (TimeOut).
#ifndef UPLOADER_LINK_EXCHANGE_H_
#define UPLOADER_LINK_EXCHANGE_H_

#include <cstdint>

#include "uploader/link/ports.h"

// The poll limit: an exchange gives up after this many status reads while
// AtEnd is false, and leaves TimeOut at exactly this value.
constexpr uint32_t kPollLimit = 0x000FFFFF;

// The link card as one upload drives it: its ports, where its registers are
// and the state of the exchange under way. The upload makes one; every
// exchange below reads and changes it.
struct Link {
  // The card's ports, opened at DATA_REG; whoever makes the link keeps them
  // while it is in use.
  Ports* ports = nullptr;
  // The data register's port, which is the card's base (0x300, 0x310, 0x320
  // or 0x330); the status register is at StatusReg.
  uint16_t DATA_REG = 0x300;
  // false while the upload is under way; set by the upload after the last
  // data byte and never cleared. With it set nothing times out.
  bool AtEnd = false;
  // Status reads made while waiting for the current answer. Set and read by
  // the exchanges: at kPollLimit an exchange has timed out.
  uint32_t TimeOut = 0;
};

// The status register's port: always the data register's + 2.
uint16_t StatusReg(const Link& link);

// One exchange inside the handshake. Writes c to the data register, sets
// TimeOut to 0, then reads the status register (adding 1 to TimeOut each
// time) until bit 0 reads 0, and reads the data register once: true, with
// the byte read in *answer (when not null); TimeOut keeps the number of
// status reads. While AtEnd is false, the status read that brings TimeOut to
// kPollLimit ends the wait, whatever it showed: false, without a data read,
// and *answer is 0xFF.
bool HeadByte(Link* link, uint8_t c, uint8_t* answer = nullptr);

// One exchange outside the handshake. When TimeOut is kPollLimit (a time-out
// before it, whatever AtEnd says), false at once without any port access.
// Otherwise writes c and waits as HeadByte does, but goes on counting from
// the TimeOut it finds; while AtEnd is false, false once TimeOut reaches
// kPollLimit, which it leaves there. A completed exchange sets TimeOut to 0
// and gives true, the data read in *answer (when not null). *answer is 0xFF
// whenever the result is false.
bool ExcByte(Link* link, uint8_t c, uint8_t* answer = nullptr);

// ExcByte with each byte of val, most significant first; the answers are not
// looked at. true when all four were answered; false at the first that was
// not, after which the rest would have been skipped.
bool SendLong(Link* link, uint32_t val);

// The handshake: one plain write of "i", then attempts of HeadByte("i")
// answered "d" and HeadByte("n") answered "o", until one attempt gets both.
// An attempt that timed out (only while AtEnd is false) writes the two-line
// time-out message to standard output and clears TimeOut. Returns only once
// the cartridge has answered: on a card that never answers it never returns.
void DoHead(Link* link);

// The closing sequence: DoHead, then ExcByte(0x0D), whose answer and result
// are not looked at.
void RelPsxComms(Link* link);

#endif  // UPLOADER_LINK_EXCHANGE_H_
