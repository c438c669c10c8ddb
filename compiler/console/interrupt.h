// compiler/console/interrupt.h - what a signal that ends tallix2 (Control+C,
// a hang-up, a kill) undoes first: the terminal's mode while a key is
// awaited, and the temporary file of a destination not yet in place.
#ifndef COMPILER_CONSOLE_INTERRUPT_H_
#define COMPILER_CONSOLE_INTERRUPT_H_

struct termios;  // <termios.h>, where there is a terminal

// While guarded, such a signal puts the terminal of standard input back in
// `mode` before the program ends as the signal would have ended it.
void GuardTerminal(const termios& mode);
void UnguardTerminal();

// While guarded, such a signal removes the file `name` (at most NAME_MAX
// bytes are kept) in the open folder `folder` before the program ends. On
// Windows Control+C, Control+Break and the console's closing do so; `name`
// is then the whole path and `folder` is not used.
void GuardFile(int folder, const char* name);
void UnguardFile();

#endif  // COMPILER_CONSOLE_INTERRUPT_H_
