// compiler/console/key.h - reads the one key that the overwrite prompt
// and the pause of the error report wait for.
#ifndef COMPILER_CONSOLE_KEY_H_
#define COMPILER_CONSOLE_KEY_H_

// Flushes standard output, then reads one key. On a terminal the key is
// read without echo and without waiting for Enter, and the terminal's mode
// is put back before returning (also when a signal ends the program during
// the wait). From a pipe or a file one byte is read. Returns the byte
// (0 to 255), or -1 at the end of the input.
int ReadKey();

#endif  // COMPILER_CONSOLE_KEY_H_
