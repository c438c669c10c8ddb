// uploader/veltrup.cpp - the entry of veltrup, the uploader: banner, the four
// arguments (or --help, -h, --version), the port base and the ROM type, then
// the upload. veltrup and veltrup-sim share it; they differ only in the body
// of link/ports.h.
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "system/program_start.h"
#include "uploader/address.h"
#include "uploader/link/ports.h"
#include "uploader/upload.h"

namespace {

// The uploader's own version: the banner shows it, and --version beside the
// project's version.
constexpr char kUploaderVersion[] = "1.10";

int Say(const std::string& text, int status) {
  std::cout << text << std::flush;
  return status;
}

bool OnlyArgument(int arg, char** pass, const char* text) {
  return arg == 2 && std::strcmp(pass[1], text) == 0;
}

int Veltrup(int arg, char** pass, Ports& ports) {
  if (OnlyArgument(arg, pass, "--version")) {
    return Say(std::string(kProgramName) + " " + PSX_TOOLS_VERSION + " (Uploader " +
                   kUploaderVersion + ")\n",
               0);
  }
  Say(std::string(" <KALDRI Psx Uploader ") + kUploaderVersion +
          "-To Accompany TALLIX2>\n"
          " By Wren Hollowell - wren.hollowell@example.org\n\n",
      0);
  if (arg != 5) {
    const bool help = OnlyArgument(arg, pass, "--help") || OnlyArgument(arg, pass, "-h");
    return Say(
        "Format: veltrup <source file> <destination address> <rom type> <io port>\n"
        "  Filenames: Need .txt or .bin to be recognized.\n"
        "    Sends A ROM Type 2 List As Compiled By tallix2 LIST.txt LIST.bin 2\n"
        "  Rom Types:  1 - GS 1.99 and Lower\n"
        "              2 - GS 2.00 and Higher\n"
        "              3 - Caetla",
        help ? 0 : 1);
  }
  // Characters count as signed 8-bit values.
  const int16_t RomType = static_cast<int16_t>(static_cast<signed char>(pass[3][0]) - '0');
  // The port is one of the four the usage gives, as typed; any other text
  // would drive ports nobody asked for.
  const char* const kIoPorts[] = {"300", "310", "320", "330"};
  int16_t IoPort = -1;
  for (int16_t i = 0; i < 4; ++i) {
    if (std::strcmp(pass[4], kIoPorts[i]) == 0) IoPort = i;
  }
  if (IoPort < 0) return Say("Unspecified Io Port!! Exiting", 1);
  const uint16_t base = static_cast<uint16_t>(0x300 + 0x10 * IoPort);

  switch (RomType) {
    case 1: return Say("GS 1.99 and Lower not supported yet!! Exiting", 1);
    case 2: {
      // Tested only here, so that every run refused for its port or ROM type
      // says what it said before the address was checked.
      uint32_t address = 0;
      if (ReadAddress(pass[2], &address) != 0) {
        return Say(std::string("Invalid Destination Address ") + pass[2] +
                       ": Give 1 To 8 Hex Digits!! Exiting",
                   1);
      }
      return Gs_Upload_200(ports, pass[1], address, base, isatty(STDOUT_FILENO) != 0);
    }
    case 3: return Say("Caetla not supported yet!! Exiting", 1);
    default: return Say("Invalid Type: Please Re-Enter with 1,2 or 3", 1);
  }
}

}  // namespace

int main(int count, char** values) {
  ProgramArguments arguments(count, values);
  std::unique_ptr<Ports> ports;
  int status = BeginLink(&ports);
  if (status == 0) status = Veltrup(arguments.count(), arguments.values(), *ports);
  // ports, dropped on the way out, ends the link after every port access.
  return status;
}
