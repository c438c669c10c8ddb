// uploader/link/ports.h - the only code that touches the link card's two
// registers. Two bodies: ports_x86.cpp (real I/O ports) and port_sim.cpp (a
// simulated card and cartridge); each executable links one of them.
#ifndef UPLOADER_LINK_PORTS_H_
#define UPLOADER_LINK_PORTS_H_

#include <cstdint>

// The program's name, as --version gives it: "veltrup" or "veltrup-sim".
extern const char kProgramName[];

// Called first by main, before the banner. Real ports: a program installed
// setuid gives up its raised rights until OpenPorts, so that the files are
// opened with the invoking user's rights. Simulated card: reads its settings
// from the environment. Returns 0, or writes a message and returns the exit
// status (1 real, 2 simulated: a bad setting).
int BeginLink();

// Called once, after every argument and file check and just before the first
// port access, with the base of the three ports base .. base + 2. Real ports:
// asks the system for those three ports, then drops any raised rights for
// good. Returns 0, or writes one message (PortRefusal) that names the port,
// the system's reason and what to do about it, and returns 1. The simulated
// card notes the base and never refuses.
int OpenPorts(uint16_t base);

// Writes one byte to one I/O port.
void WritePort(uint16_t port, uint8_t byte);

// Reads one byte from one I/O port.
uint8_t ReadPort(uint16_t port);

// Called by main as the program ends, after every port access. The simulated
// card finishes its trace file; the real ports do nothing.
void EndLink();

#endif  // UPLOADER_LINK_PORTS_H_
