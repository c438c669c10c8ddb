/*
 * Builds the refusal text from the port range, a cause chosen by errno and strerror's wording.
 */
#include "uploader/link/port_refusal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

std::string PortRefusal(uint16_t base, int error) {
  // Room for any 16-bit base: the sum is an int and does not wrap, so ffff gives "ffff-10001".
  char port[8], ports[24];
  std::snprintf(port, sizeof port, "%x", base);
  std::snprintf(ports, sizeof ports, "%x-%x", base, base + 2);
  std::string what = std::string("The System Refused Ports ") + ports;
  if (error == EPERM || error == EACCES) {
    what = std::string("Ports ") + ports +
           " Need Root Or CAP_SYS_RAWIO, Or veltrup Installed Setuid Root";
  } else if (error == ENOSYS) {
    what = std::string("This System Has No ioperm For Ports ") + ports;
  }
  return std::string("\nNo Access To Io Port ") + port + "!! " + what +
         " (The System Says: " + std::strerror(error) + "). Exiting";
}
