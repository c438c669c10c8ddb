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
// is then the whole path and `folder` is not used. A signal that was
// ignored when the program started (a hang-up under nohup) stays ignored
// while guarded: the program goes on.
void GuardFile(int folder, const char* name);
void UnguardFile();

#ifndef _WIN32
// Such signals wait from HoldSignals to ReleaseSignals, and then come: a
// file made and guarded in between is never left behind by one that comes
// after the file is made and before it is guarded.
void HoldSignals();
void ReleaseSignals();
#endif

// From now on a write that the system refuses fails as a write, which its
// writer reports, in place of the signal that would end the program without
// a word: to a pipe or console whose reader has gone, or past the limit of
// a file's size (ulimit -f). On Windows such a write fails already.
void LetRefusedWritesFail();

#endif  // COMPILER_CONSOLE_INTERRUPT_H_
