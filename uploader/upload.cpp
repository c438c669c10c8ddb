#include "uploader/upload.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "uploader/globals.h"
#include "uploader/link/exchange.h"
#include "uploader/link/ports.h"

namespace {

// Every message of the upload goes through here, and shows at once.
int Say(const std::string& text, int status) {
  std::cout << text << std::flush;
  return status;
}

// The existence test: File1 opens for reading (a read-only file can be
// sent) and is no folder. Sets *Length to its size. 1 when it fails.
int FileExists(uint32_t* Length) {
  const int handle = open(File1.c_str(), O_RDONLY);
  if (handle < 0) return 1;
  struct stat info;
  const bool usable = fstat(handle, &info) == 0 && !S_ISDIR(info.st_mode);
  close(handle);
  if (!usable) return 1;
  *Length = static_cast<uint32_t>(info.st_size);
  return 0;
}

const char kNotUpdated[] = " Upload Stopped, GS Codes Not Updated!!";

int ReadFailed(const std::ifstream& LoadFile) {
  if (LoadFile.eof()) {
    return Say("\nFile " + File1 + " Is Shorter Than When Checked!!" + kNotUpdated, 1);
  }
  return Say("\nRead Error In File " + File1 + "!!" + kNotUpdated, 1);
}

int TransferFailed() {
  return Say("\nTime Out!! The Shark Stopped Answering, Transfer Failed. GS Codes Not Updated!!",
             1);
}

}  // namespace

int Gs_Upload_200(uint32_t address) {
  uint32_t Length = 0;
  if (FileExists(&Length) != 0) return Say("File " + File1 + " Does Not Exist!! Exiting", 1);

  std::cout << std::hex << std::nouppercase << std::noshowbase;
  std::cout << "Uploading New Codes in " << File1 << " to " << address << "\n" << std::flush;
  std::cout << "Through Io Port " << DATA_REG << ". Please Wait!!" << std::flush;

  std::ifstream LoadFile(File1, std::ios::binary);
  if (!LoadFile) return Say("\nCannot Open File " + File1 + " For Reading!! Exiting", 1);
  if (OpenPorts(static_cast<uint16_t>(DATA_REG)) != 0) return 1;

  DoHead();
  ExcByte(0x09);
  SendLong(address);
  SendLong(Length);
  ExcByte(0x00);
  // A time-out leaves TimeOut at the limit, and every later ExcByte would be
  // skipped: the transfer has failed, and a closing handshake, which waits
  // without limit, could only hang.
  if (TimeOut == kPollLimit) return TransferFailed();
  for (; Length > 0; --Length) {
    char ch = 0;
    if (!LoadFile.get(ch)) return ReadFailed(LoadFile);
    ExcByte(static_cast<uint8_t>(ch));
    if (TimeOut == kPollLimit) return TransferFailed();
  }

  AtEnd = 1;
  RelPsxComms();
  LoadFile.close();
  return Say("\nFile Sent.. GS Codes Updated!!", 0);
}
