// uploader/link/ports.h - the only code that touches the link card's two
// registers. Two bodies: ports_x86.cpp (real I/O ports) and port_sim.cpp (a
// simulated card and cartridge); each executable links one of them.
#ifndef UPLOADER_LINK_PORTS_H_
#define UPLOADER_LINK_PORTS_H_

#include <cstdint>
#include <memory>

// The program's name, as --version gives it: "veltrup" or "veltrup-sim".
extern const char kProgramName[];

// The card's ports as one run drives them, made by BeginLink. Dropping the
// value ends the link, after every port access: the simulated card finishes
// its trace file; the real ports do nothing.
class Ports {
 public:
  virtual ~Ports() = default;

  // Called once, after every argument and file check and just before the
  // first port access, with the base of the three ports base .. base + 2.
  // Real ports: asks the system for those three ports, then drops any raised
  // rights for good. Returns 0, or writes one message (PortRefusal) that
  // names the port, the system's reason and what to do about it, and returns
  // 1. The simulated card notes the base and never refuses.
  virtual int OpenPorts(uint16_t base) = 0;

  // Writes one byte to one I/O port.
  virtual void WritePort(uint16_t port, uint8_t byte) = 0;

  // Reads one byte from one I/O port.
  virtual uint8_t ReadPort(uint16_t port) = 0;
};

// Called first by main, before the banner. Real ports: a program installed
// setuid gives up its raised rights until OpenPorts, so that the files are
// opened with the invoking user's rights. Simulated card: reads its settings
// from the environment. Returns 0 with *ports set, or writes a message and
// returns the exit status (1 real, 2 simulated: a bad setting), *ports left
// as it was.
int BeginLink(std::unique_ptr<Ports>* ports);

#endif  // UPLOADER_LINK_PORTS_H_
