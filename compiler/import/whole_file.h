// compiler/import/whole_file.h - the import's files: the source read whole,
// and the destination File2 replaced only once its new bytes are all stored.
#ifndef COMPILER_IMPORT_WHOLE_FILE_H_
#define COMPILER_IMPORT_WHOLE_FILE_H_

#include <string>

// Reads the whole file `name` into bytes. Returns 0, or 1 when it cannot
// be opened or read (nothing is reported).
int ReadWholeFile(const char* name, std::string& bytes);

// 1 when File1 and File2 are one file (the same device and inode, through
// a hard or a symbolic link), else 0.
int SameFile();

// Writes bytes to File2. A regular file, or one that does not exist yet, is
// written as a temporary file in its folder, renamed over it once every
// byte is stored: it keeps an existing file's permission bits, a new one
// gets 0666 less the umask, a symbolic link stays a link and its target
// receives the bytes, and Control+C during the write leaves no temporary
// file. A file that is not regular (a device) is written in place; a FIFO
// that nobody reads is refused. Returns 0, or reports "Cannot Create" or
// "Cannot Write To" and returns 1 with File2 as it was.
int WriteWholeFile(const std::string& bytes);

#endif  // COMPILER_IMPORT_WHOLE_FILE_H_
