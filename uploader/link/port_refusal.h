// uploader/link/port_refusal.h - the message of the real ports when the system
// refuses access to the card's three ports.
#ifndef UPLOADER_LINK_PORT_REFUSAL_H_
#define UPLOADER_LINK_PORT_REFUSAL_H_

#include <cstdint>
#include <string>

// The message for ports base .. base + 2 refused with errno `error`: what to
// do about it and, in its words, the system's reason (strerror). A missing
// privilege (EPERM, EACCES) says which one is needed; ENOSYS says that the
// system has no ioperm. Numbers in lowercase hexadecimal, as the uploader
// writes them; the text begins with a line end and ends in "Exiting".
std::string PortRefusal(uint16_t base, int error);

#endif  // UPLOADER_LINK_PORT_REFUSAL_H_
