/*
 * Opens files read-only through open, where OpenSource tries again when a signal interrupts it.
 */
#include "system/open_source.h"

#include <fcntl.h>

#include <cerrno>

int OpenSource(const char* name) {
  int fd;
  do {
    fd = open(name, O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int OpenWithoutWaiting(const char* name) { return open(name, O_RDONLY | O_NONBLOCK); }
