/*
 * Compares the whole message for five errno values, two of them sharing the privilege advice and
 * two falling to the general wording.
 */
#include "uploader/link/port_refusal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// The message once blamed a missing privilege whatever the system said.
TEST(PortRefusal, NamesTheSystemsReason) {
  struct Case {
    uint16_t base;
    int error;
    const char* what;
  };
  const Case kCases[] = {
      {0x300, EPERM,
       "300!! Ports 300-302 Need Root Or CAP_SYS_RAWIO, Or veltrup Installed Setuid Root"},
      {0x330, EACCES,
       "330!! Ports 330-332 Need Root Or CAP_SYS_RAWIO, Or veltrup Installed Setuid Root"},
      {0x310, ENOSYS, "310!! This System Has No ioperm For Ports 310-312"},
      {0x320, EINVAL, "320!! The System Refused Ports 320-322"},
      {0x300, ENOMEM, "300!! The System Refused Ports 300-302"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // The expected text calls strerror as well, since its wording differs between systems and
    // locales; the fixed parts around it must match exactly.
    EXPECT_EQ(std::string("\nNo Access To Io Port ") + c.what +
                  " (The System Says: " + std::strerror(c.error) + "). Exiting",
              PortRefusal(c.base, c.error));
  }
}

}  // namespace
