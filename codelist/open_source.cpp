/*
 * Opens files read-only; OpenSource retries when a signal interrupts, and both return -1 on
 * failure.
 */
#include <fcntl.h>

#include <cerrno>

#include "codelist/byte_input.h"

int OpenSource(const char* name) {
  int fd;
  do {
    fd = open(name, O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int OpenWithoutWaiting(const char* name) { return open(name, O_RDONLY | O_NONBLOCK); }
