// system/open_source.h - opening a file to read it, as both programs open
// their sources, on Linux and on Windows.
#ifndef SYSTEM_OPEN_SOURCE_H_
#define SYSTEM_OPEN_SOURCE_H_

// Opens the named file for reading. A named pipe is opened as cat opens
// one: the open waits until a program opens it for writing (Control+C ends
// the wait), and the pipe then reads up to the end of what its writers
// write. Returns the descriptor, or -1.
int OpenSource(const char* name);

// Opens the named file for reading without waiting for a writer of a named
// pipe. Returns the descriptor, or -1.
int OpenWithoutWaiting(const char* name);

#endif  // SYSTEM_OPEN_SOURCE_H_
