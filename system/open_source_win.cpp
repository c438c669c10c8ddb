#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "system/open_source.h"
#include "system/wide_path.h"

int OpenSource(const char* name) {
  // Shared as a Linux file is: another program may write, rename or remove
  // the file while it is read.
  HANDLE file = CreateFileW(WidePath(name).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
  if (fd < 0) CloseHandle(file);
  return fd;
}

// Nothing on Windows waits at an open.
int OpenWithoutWaiting(const char* name) { return OpenSource(name); }
