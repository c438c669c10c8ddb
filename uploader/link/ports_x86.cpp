// The real ports behind ports.h: direct x86 port access on Linux, granted by
// ioperm, which needs root or CAP_SYS_RAWIO (or the program installed setuid
// root). Elsewhere the program builds, and refuses at run time.
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "uploader/link/port_refusal.h"
#include "uploader/link/ports.h"

const char kProgramName[] = "veltrup";

#if defined(__linux__) && (defined(__x86_64__) || defined(__i386__))

#include <linux/capability.h>
#include <sys/io.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int Refuse(const std::string& text) {
  std::cout << text << std::flush;
  return 1;
}

// Gives up every raised right for good: all user and group ids become the
// invoking user's, and a user other than root keeps no capability (one
// granted to the file, say). 1 when anything fails or rights could be
// taken back.
int DropRights() {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0) return 1;
  if (uid != 0) {
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capset, &header, none) != 0) return 1;
    if (seteuid(0) == 0) return 1;
  }
  return 0;
}

class RealPorts : public Ports {
 public:
  RealPorts(uid_t saved_euid, gid_t saved_egid)
      : saved_euid_(saved_euid), saved_egid_(saved_egid) {}

  int OpenPorts(uint16_t base) override {
    int granted = -1;
    if (seteuid(saved_euid_) == 0 && setegid(saved_egid_) == 0) {
      granted = ioperm(base, 3, 1);
    }
    // The reason of whichever call failed, before DropRights can change it.
    const int error = errno;
    const int dropped = DropRights();
    if (granted != 0) return Refuse(PortRefusal(base, error));
    if (dropped != 0) return Refuse("\nCannot Drop Raised Privileges!! Exiting");
    return 0;
  }

  void WritePort(uint16_t port, uint8_t byte) override { outb(byte, port); }

  uint8_t ReadPort(uint16_t port) override { return inb(port); }

 private:
  // The raised rights set aside by BeginLink, taken back by OpenPorts only
  // for the ioperm call.
  const uid_t saved_euid_;
  const gid_t saved_egid_;
};

}  // namespace

int BeginLink(std::unique_ptr<Ports>* ports) {
  const uid_t saved_euid = geteuid();
  const gid_t saved_egid = getegid();
  // The group first, while the raised user id may still change it.
  if (setegid(getgid()) != 0 || seteuid(getuid()) != 0) {
    return Refuse("Cannot Give Up Raised Privileges!! Exiting");
  }
  *ports = std::make_unique<RealPorts>(saved_euid, saved_egid);
  return 0;
}

#else  // no ioperm on this platform

namespace {

class NoPorts : public Ports {
 public:
  int OpenPorts(uint16_t base) override {
    // The port in hexadecimal, without leaving standard output set to it.
    char port[8];
    std::snprintf(port, sizeof port, "%x", base);
    std::cout << "\nNo Access To Io Port " << port
              << "!! This Build Has No Direct Port Access: veltrup Needs Linux On x86."
                 " Exiting"
              << std::flush;
    return 1;
  }

  // Never reached: OpenPorts refuses before the first port access.
  void WritePort(uint16_t, uint8_t) override {}
  uint8_t ReadPort(uint16_t) override { return 0xFF; }
};

}  // namespace

int BeginLink(std::unique_ptr<Ports>* ports) {
  *ports = std::make_unique<NoPorts>();
  return 0;
}

#endif
