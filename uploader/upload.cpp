#include "uploader/upload.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "uploader/globals.h"
#include "uploader/link/exchange.h"
#include "uploader/link/ports.h"

namespace {

// Every message of the upload goes through here, and shows at once.
int Say(const std::string& text, int status) {
  std::cout << text << std::flush;
  return status;
}

// The file test, before any port: File1 opens for reading (a read-only file
// can be sent) without waiting (a FIFO with no writer would block a plain
// open), and is a regular file of 1 byte to 4 GiB less one, the most the
// 32-bit length can give. Sets *LoadFile to the stream that the upload reads,
// on the very file that was tested, and *Length to its size. Writes one
// message and returns 1 when the test fails.
int FileExists(std::FILE** LoadFile, uint32_t* Length) {
  const int handle = open(File1.c_str(), O_RDONLY | O_NONBLOCK);
  if (handle < 0) return Say("File " + File1 + " Does Not Exist!! Exiting", 1);
  struct stat info;
  const char* refusal = nullptr;
  if (fstat(handle, &info) != 0 || S_ISDIR(info.st_mode)) {
    refusal = " Does Not Exist!! Exiting";
  } else if (!S_ISREG(info.st_mode)) {
    refusal = " Is Not A Regular File!! Exiting";
  } else if (info.st_size == 0) {
    refusal = " Is Empty: Nothing To Send!! Exiting";
  } else if (static_cast<uint64_t>(info.st_size) > UINT32_MAX) {
    refusal = " Is Too Large To Send (4 GiB Or More)!! Exiting";
  }
  if (refusal == nullptr) *LoadFile = fdopen(handle, "rb");
  if (refusal == nullptr && *LoadFile == nullptr) refusal = " Cannot Be Read!! Exiting";
  if (refusal != nullptr) {
    close(handle);
    return Say("File " + File1 + refusal, 1);
  }
  *Length = static_cast<uint32_t>(info.st_size);
  return 0;
}

const char kNotUpdated[] = " Upload Stopped, GS Codes Not Updated!!";

int ReadFailed(std::FILE* LoadFile) {
  if (std::feof(LoadFile)) {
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
  std::FILE* file = nullptr;
  uint32_t Length = 0;
  if (FileExists(&file, &Length) != 0) return 1;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> LoadFile(file, std::fclose);

  std::cout << std::hex << std::nouppercase << std::noshowbase;
  std::cout << "Uploading New Codes in " << File1 << " to " << address << "\n" << std::flush;
  std::cout << "Through Io Port " << DATA_REG << ". Please Wait!!" << std::flush;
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
    const int ch = std::getc(LoadFile.get());
    if (ch == EOF) return ReadFailed(LoadFile.get());
    ExcByte(static_cast<uint8_t>(ch));
    if (TimeOut == kPollLimit) return TransferFailed();
  }

  AtEnd = 1;
  RelPsxComms();
  return Say("\nFile Sent.. GS Codes Updated!!", 0);
}
