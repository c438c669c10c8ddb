// uploader/upload.h - the upload of one GS 2.00 binary code list: the file
// test, the progress lines and the order of the exchanges with the cartridge.
#ifndef UPLOADER_UPLOAD_H_
#define UPLOADER_UPLOAD_H_

#include <cstdint>
#include <string>

#include "uploader/link/ports.h"

// Sends the file File1 (the name as typed), byte for byte, to load address
// `address` through the link card's ports at `base` (data register; status
// at base + 2): opening handshake, 0x09, the address, the file's length,
// 0x00, every byte of the file, then (AtEnd set) the closing handshake and
// 0x0D. Writes its progress lines and "\nFile Sent.. GS Codes Updated!!",
// and returns 0.
// With OnTerminal, the data phase also shows " Sent N Of T Bytes (P%)" after
// "Please Wait!!", written again in place (by backspaces) a few times a
// second and blanked before the next message, so that the screen ends as
// without it. The address and the port are shown in lowercase hexadecimal;
// standard output's flags are left as they were.
// The file is read once, to its end whatever size it states, before any
// port: the bytes checked are the bytes sent, however the file changes
// during the upload.
// Returns 1 after writing one message when (no port touched): File1 cannot
// be opened for reading or is a folder; it is not a regular file (a FIFO, a
// device); it states 4 GiB or more, which the 32-bit length cannot give; it
// cannot be read; it holds no byte; it is not a whole ROM type 2 list
// within the cartridge's gs200::kMaxListSize bytes (CheckList_200: the
// message says what it holds instead).
// Also 1, after a message, when ports.OpenPorts refuses; or the cartridge
// stops answering before the last data byte (a time-out: nothing more is
// sent, no closing sequence). The message then ends in a line "Sent N Of T
// Bytes Before It Stopped!!": N of the file's T bytes had been answered by
// the cartridge.
int Gs_Upload_200(Ports& ports, const std::string& File1, uint32_t address, uint16_t base,
                  bool OnTerminal);

#endif  // UPLOADER_UPLOAD_H_
