#include "uploader/upload.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "codelist/gs200/format.h"
#include "system/open_source.h"
#include "uploader/link/exchange.h"
#include "uploader/list_check.h"

namespace {

// Every message of the upload goes through here, and shows at once.
int Say(const std::string& text, int status) {
  std::cout << text << std::flush;
  return status;
}

// Reads the file at handle from where it stands to its end, whatever size
// it states (a file of /proc states 0), but no more than `most` bytes.
// false on a read error.
bool ReadToEnd(int handle, size_t most, std::vector<uint8_t>* bytes) {
  bytes->resize(most);
  size_t got = 0;
  while (got < most) {
    const ssize_t n = read(handle, bytes->data() + got, most - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes->resize(got);
  return true;
}

// The refusal of a file that is not a whole ROM type 2 list the cartridge
// can take, or empty.
std::string ListRefusal(const ListCheck& check) {
  switch (check.found) {
    case ListFound::kWhole: break;
    case ListFound::kText: return " Looks Like A Text Code List: Compile It First!! Exiting";
    case ListFound::kRomType1: return " Is A ROM Type 1 List!! Exiting";
    case ListFound::kTooLarge:
      return " Is Larger Than The Cartridge Holds (" + std::to_string(gs200::kMaxListSize) +
             " Bytes)!! Exiting";
    case ListFound::kDamaged:
      return " Is Damaged At Byte " + std::to_string(check.offset) + ": " + check.what +
             "!! Exiting";
  }
  return "";
}

// The file test, before any port: File1 opens for reading (a read-only file
// can be sent) without waiting (a FIFO with no writer would block a plain
// open), is a regular file that states less than 4 GiB, the most the 32-bit
// length can give, holds at least one byte and is a whole ROM type 2 list
// that the cartridge can take. The file is read once, to its end: *List
// gets the very bytes that were tested, which the upload sends, however
// the file changes afterwards. Writes one message and returns 1 when the
// test fails.
int FileExists(const std::string& File1, std::vector<uint8_t>* List) {
  const int handle = OpenWithoutWaiting(File1.c_str());
  if (handle < 0) return Say("File " + File1 + " Does Not Exist!! Exiting", 1);
  struct stat info;
  std::string refusal;
  if (fstat(handle, &info) != 0 || S_ISDIR(info.st_mode)) {
    refusal = " Does Not Exist!! Exiting";
  } else if (!S_ISREG(info.st_mode)) {
    refusal = " Is Not A Regular File!! Exiting";
  } else if (static_cast<uint64_t>(info.st_size) > UINT32_MAX) {
    refusal = " Is Too Large To Send (4 GiB Or More)!! Exiting";
  }
  if (refusal.empty()) {
    // One byte past the cartridge's size tells a file too large; its first
    // bytes tell what it is.
    if (!ReadToEnd(handle, gs200::kMaxListSize + 1, List)) {
      refusal = " Cannot Be Read!! Exiting";
    } else if (List->empty()) {
      refusal = " Is Empty: Nothing To Send!! Exiting";
    } else {
      refusal = ListRefusal(CheckList_200(List->data(), List->size(), List->size()));
    }
  }
  close(handle);
  if (!refusal.empty()) return Say("File " + File1 + refusal, 1);
  return 0;
}

// The progress on a terminal is looked at every kProgressStep bytes and
// written again when kProgressPause has passed since it last was.
constexpr uint32_t kProgressStep = 256;
constexpr std::chrono::milliseconds kProgressPause(250);

// " Sent 1024 Of 4096 Bytes (25%)": the progress after "Please Wait!!".
std::string ProgressText(uint32_t sent, uint32_t total) {
  char text[64];
  std::snprintf(text, sizeof text, " Sent %lu Of %lu Bytes (%lu%%)",
                static_cast<unsigned long>(sent), static_cast<unsigned long>(total),
                static_cast<unsigned long>(uint64_t{sent} * 100 / total));
  return text;
}

// Writes text in place of *shown, the progress now on screen: back over it,
// write text, blank what is left of it. Writes nothing when both are empty,
// so that off a terminal the output stays as it was.
void ShowProgress(std::string* shown, const std::string& text) {
  std::string out(shown->size(), '\b');
  out += text;
  if (text.size() < shown->size()) {
    const size_t left = shown->size() - text.size();
    out += std::string(left, ' ') + std::string(left, '\b');
  }
  *shown = text;
  if (!out.empty()) Say(out, 0);
}

// A number as the uploader shows addresses and ports: lowercase hexadecimal
// without a prefix.
std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(value));
  return text;
}

// The line after a failure: how many of the file's bytes the cartridge had
// answered when the upload stopped.
std::string Sent(uint32_t sent, uint32_t total) {
  return "\nSent " + std::to_string(sent) + " Of " + std::to_string(total) +
         " Bytes Before It Stopped!!";
}

int TransferFailed(uint32_t sent, uint32_t total) {
  return Say("\nTime Out!! The Shark Stopped Answering, Transfer Failed. GS Codes Not Updated!!" +
                 Sent(sent, total),
             1);
}

}  // namespace

int Gs_Upload_200(Ports& ports, const std::string& File1, uint32_t address, uint16_t base,
                  bool OnTerminal) {
  std::vector<uint8_t> List;
  if (FileExists(File1, &List) != 0) return 1;
  const uint32_t Length = static_cast<uint32_t>(List.size());

  Say("Uploading New Codes in " + File1 + " to " + Hex(address) + "\n", 0);
  Say("Through Io Port " + Hex(base) + ". Please Wait!!", 0);
  if (ports.OpenPorts(base) != 0) return 1;

  Link link;
  link.ports = &ports;
  link.DATA_REG = base;
  DoHead(&link);
  // The first exchange that gets no answer ends the transfer: the exchanges
  // after it would be skipped, and a closing handshake, which waits without
  // limit, could only hang.
  if (!ExcByte(&link, 0x09) || !SendLong(&link, address) || !SendLong(&link, Length) ||
      !ExcByte(&link, 0x00)) {
    return TransferFailed(0, Length);
  }

  std::string shown;  // the progress on screen, cleared before every message
  auto shown_at = std::chrono::steady_clock::now();
  if (OnTerminal) ShowProgress(&shown, ProgressText(0, Length));
  for (uint32_t sent = 0; sent < Length; ++sent) {
    if (!ExcByte(&link, List[sent])) {
      ShowProgress(&shown, "");
      return TransferFailed(sent, Length);
    }
    if (OnTerminal && (sent + 1) % kProgressStep == 0) {
      const auto now = std::chrono::steady_clock::now();
      if (now - shown_at >= kProgressPause) {
        ShowProgress(&shown, ProgressText(sent + 1, Length));
        shown_at = now;
      }
    }
  }

  link.AtEnd = true;
  RelPsxComms(&link);
  ShowProgress(&shown, "");
  return Say("\nFile Sent.. GS Codes Updated!!", 0);
}
