// uploader/link/exchange.h - the byte exchange with the cartridge through the
// link card: the handshake, single-byte exchanges, 32-bit values and the
// closing sequence, all guarded by one counter of status reads (TimeOut).
#ifndef UPLOADER_LINK_EXCHANGE_H_
#define UPLOADER_LINK_EXCHANGE_H_

#include <cstdint>

// The poll limit: an exchange gives up after this many status reads while
// AtEnd is 0, and leaves TimeOut at exactly this value.
constexpr uint32_t kPollLimit = 0x000FFFFF;

// One exchange inside the handshake. Writes c to DATA_REG, sets TimeOut to 0,
// then reads STATUS_REG (adding 1 to TimeOut each time) until bit 0 reads 0,
// and returns one read of DATA_REG; TimeOut keeps the number of status reads.
// While AtEnd is 0, the status read that brings TimeOut to kPollLimit ends
// the wait with 0xFF, without a data read, whatever it showed.
uint8_t HeadByte(uint8_t c);

// One exchange outside the handshake. When TimeOut is kPollLimit (a time-out
// before it), returns 0xFF without any port access. Otherwise writes c and
// waits as HeadByte does, but goes on counting from the TimeOut it finds;
// while AtEnd is 0, returns 0xFF once TimeOut reaches kPollLimit and leaves
// it there. A completed exchange sets TimeOut to 0 and returns the data read.
uint8_t ExcByte(uint8_t c);

// Four ExcByte calls with val, most significant byte first; answers ignored.
void SendLong(uint32_t val);

// The handshake: one plain write of "i", then attempts of HeadByte("i")
// answered "d" and HeadByte("n") answered "o", until one attempt gets both.
// While AtEnd is 0, an attempt that timed out writes the two-line time-out
// message to standard output and clears TimeOut. Returns only once the
// cartridge has answered: on a card that never answers it never returns.
void DoHead();

// The closing sequence: DoHead, then ExcByte(0x0D), whose answer is ignored.
void RelPsxComms();

#endif  // UPLOADER_LINK_EXCHANGE_H_
