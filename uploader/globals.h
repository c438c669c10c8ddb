// uploader/globals.h - every program-wide variable of veltrup, in one place:
// the card's register addresses, the time-out counter and the file to send.
#ifndef UPLOADER_GLOBALS_H_
#define UPLOADER_GLOBALS_H_

#include <cstdint>
#include <string>

// Port addresses of the link card's two registers. Set by main (the port
// base, before the first exchange), read by the exchanges in link/ at every
// port access. STATUS_REG is always DATA_REG + 2.
extern int16_t DATA_REG;    // data register, 0x300 at start
extern int16_t STATUS_REG;  // status register, 0x302 at start

// 0 while the upload is under way; set to 1 by Gs_Upload_200 after the last
// data byte and never cleared. Read by the exchanges: with 1 nothing times out.
extern int16_t AtEnd;

// Status reads made while waiting for the current answer. Set and read by
// HeadByte, ExcByte and DoHead; read by Gs_Upload_200 to learn of a time-out.
extern uint32_t TimeOut;

// The file to send, the first argument as typed. Set by main, read by
// Gs_Upload_200.
extern std::string File1;

// 1 when standard output is a terminal: Gs_Upload_200 then shows the bytes
// sent after "Please Wait!!". Set by main before the upload, 0 at start.
extern int16_t OnTerminal;

// Restores every variable above to its value at program start, and standard
// output to decimal numbers (Gs_Upload_200 switches it to hexadecimal).
void reset_state();

#endif  // UPLOADER_GLOBALS_H_
