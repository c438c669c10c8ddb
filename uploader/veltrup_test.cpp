// The built programs, run as a user runs them: veltrup-sim on its simulated
// card in a fresh folder per case, and the real veltrup only for refusals
// that end before the upload, so that no real port is ever touched.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "codelist/gs200/format.h"
#include "test_support/list_bytes.h"
#include "test_support/run_program.h"
#include "test_support/temp_dir.h"
#include "uploader/test_lists.h"

namespace {

using Lines = std::vector<std::string>;
using Env = std::vector<std::pair<std::string, std::string>>;

const char kBanner[] =
    " <KALDRI Psx Uploader 1.10-To Accompany TALLIX2>\n"
    " By Wren Hollowell - wren.hollowell@example.org\n\n";
const char kUsage[] =
    "Format: veltrup <source file> <destination address> <rom type> <io port>\n"
    "  Filenames: Need .txt or .bin to be recognized.\n"
    "    Sends A ROM Type 2 List As Compiled By tallix2 LIST.txt LIST.bin 2\n"
    "  Rom Types:  1 - GS 1.99 and Lower\n"
    "              2 - GS 2.00 and Higher\n"
    "              3 - Caetla";
const char kTimeOut[] =
    "\n\nTime Out!! Please Ensure Psx Is At The Shark"
    "\nMain Menu, or Press Control + C to Exit!!";
const char kSent[] = "\nFile Sent.. GS Codes Updated!!";
const char kFailed[] =
    "\nTime Out!! The Shark Stopped Answering, Transfer Failed. GS Codes Not Updated!!";

// The runs of these tests: the test support library's, by these names.
using Options = RunOptions;
using Result = RunResult;

// Runs bin with args in dir, its standard output and error captured, its
// standard input /dev/null, its environment the test's less any VELTRUP_*,
// with options.env added.
Result RunIn(const TempDir& dir, const std::string& bin, const std::vector<std::string>& args,
             Options options = Options{}) {
  options.folder = dir.path();
  options.input_file = "/dev/null";
  options.env_drop_prefix = "VELTRUP_";
  return RunProgram(bin, args, options);
}

Lines ReadLines(const std::string& path) {
  Lines lines;
  std::istringstream in(ReadFile(path));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The bytes written to the data register, from the "W hh" lines of a trace.
std::string Written(const Lines& trace) {
  std::string bytes;
  for (const std::string& line : trace) {
    if (line.size() == 4 && line[0] == 'W') {
      bytes += static_cast<char>(std::stoi(line.substr(2), nullptr, 16));
    }
  }
  return bytes;
}

// What the "ok" cartridge (each answer after one busy status read) traces
// for a whole upload whose header and data bytes are `sent`.
Lines OkTrace(const std::string& sent) {
  const Lines handshake = {"W 69", "W 69", "S 2", "R 64", "W 6e", "S 2", "R 6f"};
  Lines lines = handshake;
  char hex[8];
  for (char c : sent + "\x0d") {
    if (lines.size() == handshake.size() + 3 * sent.size()) {
      lines.insert(lines.end(), handshake.begin(), handshake.end());
    }
    const unsigned byte = static_cast<unsigned char>(c);
    std::snprintf(hex, sizeof hex, "W %02x", byte);
    lines.push_back(hex);
    lines.push_back("S 2");
    std::snprintf(hex, sizeof hex, "R %02x", byte == 'i' ? 'd' : byte == 'n' ? 'o' : byte);
    lines.push_back(hex);
  }
  return lines;
}

// The banner and the two progress lines of an upload.
std::string Started(const std::string& file, const std::string& address, const std::string& port) {
  return std::string(kBanner) + "Uploading New Codes in " + file + " to " + address +
         "\nThrough Io Port " + port + ". Please Wait!!";
}

std::string Header(uint32_t address, uint32_t length) {
  std::string bytes = "\x09";
  for (uint32_t value : {address, length}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
  }
  return bytes + std::string(1, '\0');
}

class VeltrupSim : public ::testing::Test {
 protected:
  void SetUp() override { dir_.emplace(); }
  void TearDown() override { dir_.reset(); }
  // A fresh folder for the next case of a table.
  void Renew() { dir_.emplace(); }
  // veltrup-sim with its trace in trace.txt, and at full speed unless env
  // gives the time of a port access: the tests look at the trace, not at the
  // time it takes.
  Result Sim(const std::vector<std::string>& args, Env env = {}, Options options = {}) {
    env.push_back({"VELTRUP_SIM_TRACE", "trace.txt"});
    const auto paced = [](const Env::value_type& v) { return v.first == "VELTRUP_SIM_PORT_NS"; };
    if (std::none_of(env.begin(), env.end(), paced)) env.push_back({"VELTRUP_SIM_PORT_NS", "0"});
    options.env = env;
    return RunIn(*dir_, VELTRUP_SIM_BIN, args, options);
  }
  Lines Trace() const { return ReadLines(Path("trace.txt")); }
  std::string Path(const char* name) const { return dir_->File(name); }

  std::optional<TempDir> dir_;
};

// Whether args could take the real veltrup as far as the upload (and its
// ports): exactly four arguments, ROM type 2 and a port it accepts.
bool ReachesTheUpload(const std::vector<std::string>& args) {
  const std::vector<std::string> kPorts = {"300", "310", "320", "330"};
  return args.size() == 4 && !args[2].empty() && args[2][0] == '2' &&
         std::find(kPorts.begin(), kPorts.end(), args[3]) != kPorts.end();
}

std::string BadAddress(const std::string& address) {
  return "Invalid Destination Address " + address + ": Give 1 To 8 Hex Digits!! Exiting";
}

// None of these touches a port: the trace file stays empty.
TEST_F(VeltrupSim, RefusesBadCommandLinesWithoutTouchingAPort) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
    int status;
  };
  const char kNoPort[] = "Unspecified Io Port!! Exiting";
  const Case kCases[] = {
      {{}, kUsage, 1},
      {{"codes.bin", "80070000", "2"}, kUsage, 1},
      {{"codes.bin", "80070000", "2", "300", "x"}, kUsage, 1},
      {{"codes.bin", "80070000", "2", "3"}, kNoPort, 1},
      {{"codes.bin", "80070000", "2", "0x300"}, kNoPort, 1},
      {{"codes.bin", "80070000", "2", "340"}, kNoPort, 1},
      {{"codes.bin", "80070000", "2", ""}, kNoPort, 1},
      {{"codes.bin", "80070000", "9", "3"}, kNoPort, 1},
      // Each of these once drove a base nobody typed.
      {{"codes.bin", "80070000", "2", "400"}, kNoPort, 1},
      {{"codes.bin", "80070000", "2", "3000"}, kNoPort, 1},
      {{"codes.bin", "80070000", "2", "x1"}, kNoPort, 1},
      {{"codes.bin", "80070000", "2", "31"}, kNoPort, 1},
      {{"codes.bin", "80070000", "2", "300 "}, kNoPort, 1},
      {{"codes.bin", "80070000", "1", "300"}, "GS 1.99 and Lower not supported yet!! Exiting", 1},
      {{"codes.bin", "80070000", "3", "330"}, "Caetla not supported yet!! Exiting", 1},
      {{"codes.bin", "80070000", "4", "300"}, "Invalid Type: Please Re-Enter with 1,2 or 3", 1},
      {{"codes.bin", "80070000", "", "300"}, "Invalid Type: Please Re-Enter with 1,2 or 3", 1},
      {{"codes.bin", "80070000", "\xe9", "300"}, "Invalid Type: Please Re-Enter with 1,2 or 3", 1},
      {{"missing.bin", "80070000", "2", "300"}, "File missing.bin Does Not Exist!! Exiting", 1},
      {{".", "80070000", "2", "310"}, "File . Does Not Exist!! Exiting", 1},
      // Each of these addresses once sent the list to some other address.
      {{"codes.bin", "zz", "2", "300"}, BadAddress("zz"), 1},
      {{"codes.bin", "8OO7OOOO", "2", "300"}, BadAddress("8OO7OOOO"), 1},
      {{"codes.bin", "80070000zz", "2", "310"}, BadAddress("80070000zz"), 1},
      {{"codes.bin", "800700000", "2", "320"}, BadAddress("800700000"), 1},
      {{"codes.bin", "", "2", "330"}, BadAddress(""), 1},
      {{"codes.bin", "-1", "25", "300"}, BadAddress("-1"), 1},
      // The address is looked at after the port and the ROM type, before the file.
      {{"missing.bin", "zz", "2", "300"}, BadAddress("zz"), 1},
      {{"codes.bin", "zz", "2", "400"}, kNoPort, 1},
      {{"codes.bin", "zz", "1", "300"}, "GS 1.99 and Lower not supported yet!! Exiting", 1},
  };
  for (const Case& c : kCases) {
    std::string name;
    for (const std::string& a : c.args) name += "[" + a + "]";
    SCOPED_TRACE(name);
    Renew();
    ASSERT_TRUE(WriteFile(Path("codes.bin"), OneGameList()));
    const Result sim = Sim(c.args);
    EXPECT_EQ(std::string(kBanner) + c.out, sim.out);
    EXPECT_EQ(c.status, sim.status);
    EXPECT_EQ("", sim.err);
    EXPECT_EQ("", ReadFile(Path("trace.txt")));
    // The real program gives the same, for the cases that end before the
    // upload and so can never reach a port.
    if (!ReachesTheUpload(c.args)) {
      const Result real = RunIn(*dir_, VELTRUP_BIN, c.args);
      EXPECT_EQ(sim.out, real.out);
      EXPECT_EQ(c.status, real.status);
    }
  }
}

// --help, -h and --version alone answer with status 0; with anything else
// beside them they are a command line of the wrong length, as before.
TEST_F(VeltrupSim, AnswersHelpAndVersion) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
    int status;
  };
  const std::string kUsageText = std::string(kBanner) + kUsage;
  const Case kCases[] = {
      {{"--help"}, kUsageText, 0},
      {{"-h"}, kUsageText, 0},
      // The project's version, then the one the banner shows.
      {{"--version"}, "veltrup-sim " PSX_TOOLS_VERSION " (Uploader 1.10)\n", 0},
      {{"--help", "x"}, kUsageText, 1},
      {{"--version", "--help"}, kUsageText, 1},
      {{"-help"}, kUsageText, 1},
      {{"--Version"}, kUsageText, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.args[0] + " and " + std::to_string(c.args.size() - 1) + " more");
    Renew();
    const Result sim = Sim(c.args);
    EXPECT_EQ(c.out, sim.out);
    EXPECT_EQ(c.status, sim.status);
    EXPECT_EQ("", sim.err);
    EXPECT_EQ("", ReadFile(Path("trace.txt")));
    // The real program, which these never take near a port, names itself.
    const Result real = RunIn(*dir_, VELTRUP_BIN, c.args);
    std::string want = c.out;
    if (c.args[0] == "--version" && c.status == 0)
      want = "veltrup " PSX_TOOLS_VERSION " (Uploader 1.10)\n";
    EXPECT_EQ(want, real.out);
    EXPECT_EQ(c.status, real.status);
  }
}

// Files that once went out as an empty list (a FIFO, a device, an empty
// file) or as their last 10 bytes (4 GiB + 10, sparse): refused before any
// port, and a FIFO without waiting for a writer.
TEST_F(VeltrupSim, RefusesAFileThatCannotBeSent) {
  struct Case {
    const char* name;
    const char* said;
  };
  const Case kCases[] = {
      {"fifo", " Is Not A Regular File!! Exiting"},
      {"/dev/zero", " Is Not A Regular File!! Exiting"},
      {"empty.bin", " Is Empty: Nothing To Send!! Exiting"},
      {"huge.bin", " Is Too Large To Send (4 GiB Or More)!! Exiting"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Renew();
    ASSERT_EQ(0, mkfifo(Path("fifo").c_str(), 0600));
    ASSERT_TRUE(WriteFile(Path("empty.bin"), ""));
    ASSERT_TRUE(WriteFile(Path("huge.bin"), ""));
    ASSERT_EQ(0, truncate(Path("huge.bin").c_str(), (int64_t{1} << 32) + 10));
    const Result r = Sim({c.name, "80070000", "2", "300"});
    EXPECT_FALSE(r.hung);
    EXPECT_EQ(std::string(kBanner) + "File " + c.name + c.said, r.out);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("", ReadFile(Path("trace.txt")));
  }
}

// Files that once went out and were answered "GS Codes Updated!!": each is
// refused, saying what it holds, before any port.
TEST_F(VeltrupSim, RefusesAFileThatIsNotAWholeList) {
  const std::string two_games = ReadFile(UPLOADER_TESTDATA "/two_games.bin");
  ASSERT_EQ(93u, two_games.size());
  struct Case {
    const char* name;
    std::string bytes;
    std::string said;
  };
  // clang-format off
  const Case kCases[] = {
      {"codes.txt", "\"Moss Valley Racer\"\r\n\"Max Gold\"\r\n800A1234 03E7\r\n.end\r\n",
       " Looks Like A Text Code List: Compile It First!! Exiting"},
      {"codes.bin",
       Gs199List(std::string("Ember Knights\x00" "00", 16)),
       " Is A ROM Type 1 List!! Exiting"},
      {"big.bin", std::string(65537, '\0'),
       " Is Larger Than The Cartridge Holds (64512 Bytes)!! Exiting"},
      {"over.bin", ListOfSize(gs200::kMaxListSize + 1),
       " Is Larger Than The Cartridge Holds (64512 Bytes)!! Exiting"},
      {"cut.bin", two_games.substr(0, 90),
       " Is Damaged At Byte 87: File Ends Inside A Code Line!! Exiting"},
      {"more.bin", two_games + std::string("Ash Tower\x00\x00", 11),
       " Is Damaged At Byte 93: More Games Than The Header Counts!! Exiting"},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Renew();
    ASSERT_TRUE(WriteFile(Path(c.name), c.bytes));
    const Result r = Sim({c.name, "80070000", "2", "300"});
    EXPECT_EQ(std::string(kBanner) + "File " + c.name + c.said, r.out);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("", ReadFile(Path("trace.txt")));
  }
}

// Files of /proc state a size of 0 and hold bytes all the same: they are
// read to their end and told for what they hold, not taken as empty.
TEST_F(VeltrupSim, ReadsAFileToItsEndWhateverSizeItStates) {
  const Result r = Sim({"/proc/sys/kernel/ostype", "80070000", "2", "300"});
  EXPECT_EQ(std::string(kBanner) +
                "File /proc/sys/kernel/ostype Is Damaged At Byte 4: File Ends Inside A Game "
                "Name!! Exiting",
            r.out);
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("", ReadFile(Path("trace.txt")));
}

// A file rewritten in place while it is being sent once went out as a
// mixture of both and was answered "GS Codes Updated!!": the bytes checked
// are the bytes sent. The trace goes through a named pipe, so that the
// upload waits for the test once the pipe is full, and the file is rewritten
// when the header has gone out.
TEST_F(VeltrupSim, SendsTheBytesItCheckedWhenTheFileChangesDuringTheUpload) {
  const std::string list = ListOfSize(60000);
  std::string other = list;
  for (size_t i = 4; i < other.size(); ++i) {
    if (other[i] != '\0') other[i] = static_cast<char>(other[i] + 'a' - 'A');
  }
  ASSERT_TRUE(WriteFile(Path("codes.bin"), list));
  ASSERT_EQ(0, mkfifo(Path("trace.fifo").c_str(), 0600));
  Options options;
  options.folder = dir_->path();
  options.input_file = "/dev/null";
  options.env_drop_prefix = "VELTRUP_";
  options.env = {{"VELTRUP_SIM_TRACE", "trace.fifo"}, {"VELTRUP_SIM_PORT_NS", "0"}};
  StartedProgram upload(VELTRUP_SIM_BIN, {"codes.bin", "80070000", "2", "300"}, options);
  const int fifo = open(Path("trace.fifo").c_str(), O_RDONLY);
  ASSERT_GE(fifo, 0);
  std::string trace;
  char block[4096];
  bool rewritten = false;
  for (ssize_t n; (n = read(fifo, block, sizeof block)) > 0;) {
    trace.append(block, static_cast<size_t>(n));
    // The header's 10 exchanges after the opening handshake's 7 lines.
    if (!rewritten && std::count(trace.begin(), trace.end(), '\n') >= 7 + 30) {
      const int file = open(Path("codes.bin").c_str(), O_WRONLY);
      ASSERT_GE(file, 0);
      EXPECT_EQ(static_cast<ssize_t>(other.size()), pwrite(file, other.data(), other.size(), 0));
      close(file);
      rewritten = true;
    }
  }
  close(fifo);
  const Result r = upload.Finish();
  EXPECT_TRUE(rewritten);
  EXPECT_EQ(Started("codes.bin", "80070000", "300") + kSent, r.out);
  EXPECT_EQ(0, r.status);
  Lines lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_TRUE(OkTrace(Header(0x80070000, 60000) + list) == lines);
  EXPECT_EQ(other, ReadFile(Path("codes.bin")));
}

// The largest list the cartridge holds goes out whole.
TEST_F(VeltrupSim, UploadsAListThatJustFits) {
  const std::string list = ListOfSize(gs200::kMaxListSize);
  ASSERT_TRUE(WriteFile(Path("full.bin"), list));
  const Result r = Sim({"full.bin", "80070000", "2", "300"});
  EXPECT_EQ(Started("full.bin", "80070000", "300") + kSent, r.out);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(Header(0x80070000, list.size()) + list, Written(Trace()).substr(3, 10 + list.size()));
}

// Equivalent spellings of the address and the ROM type, each port; every
// byte of the list goes out unchanged, whatever its name says.
TEST_F(VeltrupSim, UploadsWithEachAddressPortAndBase) {
  struct Case {
    const char* address;
    const char* rom;
    const char* port;
    const char* base;  // VELTRUP_SIM_BASE, null for the default
    const char* shown_address;
    const char* shown_port;
    uint32_t sent_address;
  };
  const Case kCases[] = {
      {"80070000", "2", "300", nullptr, "80070000", "300", 0x80070000},
      {"0x80070000", "2", "310", "310", "80070000", "310", 0x80070000},
      {"8007ABCD", "25", "320", "320", "8007abcd", "320", 0x8007ABCD},
      {" \t0X0001", "2", "330", "330", "1", "330", 1},
      {"0", "2", "300", nullptr, "0", "300", 0},
  };
  // One game, named with line ends, Ctrl-Z, 0xFF and the handshake's bytes.
  // clang-format off
  const std::string bytes("\x00\x00\x00\x01" "in\r\n\x1a\xff\x00" "\x00", 12);
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.address) + " " + c.rom + " " + c.port);
    Renew();
    ASSERT_TRUE(WriteFile(Path("codes.txt"), bytes));
    Env env;
    if (c.base != nullptr) env.push_back({"VELTRUP_SIM_BASE", c.base});
    const Result r = Sim({"codes.txt", c.address, c.rom, c.port}, env);
    EXPECT_EQ(Started("codes.txt", c.shown_address, c.shown_port) + kSent, r.out);
    EXPECT_EQ(0, r.status);
    EXPECT_EQ(OkTrace(Header(c.sent_address, 12) + bytes), Trace());
  }
}

// What a terminal shows of out: each backspace moves back over the line,
// each character is written over what stood there; blanks at line ends go.
std::string Screen(const std::string& out) {
  std::vector<std::string> lines(1);
  size_t column = 0;
  for (char c : out) {
    std::string& line = lines.back();
    if (c == '\n') {
      lines.emplace_back();
      column = 0;
    } else if (c == '\b') {
      if (column > 0) --column;
    } else {
      if (column == line.size())
        line += c;
      else
        line[column] = c;
      ++column;
    }
  }
  std::string screen;
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i].erase(lines[i].find_last_not_of(' ') + 1);
    screen += (i > 0 ? "\n" : "") + lines[i];
  }
  return screen;
}

// On a terminal the upload shows the bytes sent after "Please Wait!!", from
// the start of the data, and blanks them before the completion message: the
// screen ends as off a terminal, and the card gets the same bytes.
TEST_F(VeltrupSim, ShowsTheProgressOnATerminal) {
  SKIP_UNDER_WINE("a terminal");
  const std::string list = ListOfSize(4096);
  ASSERT_TRUE(WriteFile(Path("codes.bin"), list));
  Options options;
  options.terminal = true;
  const Result r =
      Sim({"codes.bin", "80070000", "2", "310"}, {{"VELTRUP_SIM_BASE", "310"}}, options);
  EXPECT_EQ(0, r.status);
  const std::string started = Started("codes.bin", "80070000", "310");
  EXPECT_EQ(started + " Sent 0 Of 4096 Bytes (0%)\b", r.out.substr(0, started.size() + 27));
  const std::string ending = std::string("\b") + kSent;
  ASSERT_GE(r.out.size(), ending.size());
  EXPECT_EQ(ending, r.out.substr(r.out.size() - ending.size()));
  EXPECT_EQ(Screen(started + kSent), Screen(r.out));
  EXPECT_EQ(OkTrace(Header(0x80070000, 4096) + list), Trace());
}

// The smallest list with a game: the trace file holds every access.
TEST_F(VeltrupSim, TracesASmallListLineByLine) {
  ASSERT_TRUE(WriteFile(Path("codes.bin"), OneGameList()));
  const Result r = Sim({"codes.bin", "80070000", "2", "300"});
  EXPECT_EQ(0, r.status);
  // clang-format off
  const Lines want = {
      "W 69", "W 69", "S 2", "R 64", "W 6e", "S 2", "R 6f",          // opening handshake
      "W 09", "S 2", "R 09",                                          // command
      "W 80", "S 2", "R 80", "W 07", "S 2", "R 07", "W 00", "S 2", "R 00", "W 00", "S 2", "R 00",
      "W 00", "S 2", "R 00", "W 00", "S 2", "R 00", "W 00", "S 2", "R 00", "W 07", "S 2", "R 07",
      "W 00", "S 2", "R 00",                                          // 0x00
      "W 00", "S 2", "R 00", "W 00", "S 2", "R 00", "W 00", "S 2", "R 00", "W 01", "S 2", "R 01",
      "W 47", "S 2", "R 47", "W 00", "S 2", "R 00", "W 00", "S 2", "R 00",  // the list
      "W 69", "W 69", "S 2", "R 64", "W 6e", "S 2", "R 6f",          // closing handshake
      "W 0d", "S 2", "R 0d",
  };
  // clang-format on
  EXPECT_EQ(want, Trace());
}

// No answer at all: the opening handshake repeats its message, once per
// attempt of 1,048,575 status reads, until the user ends the program.
TEST_F(VeltrupSim, WaitsWithTheTimeOutMessageWhenNothingAnswers) {
  struct Case {
    const char* name;
    Env env;
    const char* port;
  };
  const Case kCases[] = {
      {"silent", {{"VELTRUP_SIM", "silent"}}, "300"},
      {"card at 310", {{"VELTRUP_SIM_BASE", "310"}}, "300"},
      {"card at 300", {}, "330"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Renew();
    ASSERT_TRUE(WriteFile(Path("codes.bin"), OneGameList()));
    Options stop;
    stop.stop_text = kTimeOut;
    stop.stop_count = 2;
    const Result r = Sim({"codes.bin", "80070000", "2", c.port}, c.env, stop);
    EXPECT_FALSE(r.hung);
    EXPECT_EQ(128 + SIGKILL, r.status);
    const std::string start = Started("codes.bin", "80070000", c.port) + kTimeOut + kTimeOut;
    EXPECT_EQ(start, r.out.substr(0, start.size()));
    const Lines trace = Trace();
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ((Lines{"W 69", "W 69", "S 1048575", "W 69"}),
              Lines(trace.begin(), trace.begin() + 4));
  }
}

TEST_F(VeltrupSim, RetriesWrongAnswersWithoutAMessage) {
  ASSERT_TRUE(WriteFile(Path("codes.bin"), OneGameList()));
  const Result r = Sim({"codes.bin", "80070000", "2", "300"}, {{"VELTRUP_SIM", "wrong=3"}});
  EXPECT_EQ(Started("codes.bin", "80070000", "300") + kSent, r.out);
  EXPECT_EQ(0, r.status);
  const Lines trace = Trace();
  const Lines want_start = {"W 69", "W 69", "S 2",  "R 78", "W 69", "S 2",  "R 78", "W 69",
                            "S 2",  "R 78", "W 69", "S 2",  "R 64", "W 6e", "S 2",  "R 6f"};
  ASSERT_GE(trace.size(), want_start.size());
  EXPECT_EQ(want_start, Lines(trace.begin(), trace.begin() + want_start.size()));
}

// The cartridge stops answering after N exchanges: a failed transfer,
// status 1, and no wait in the closing handshake.
TEST_F(VeltrupSim, ReportsACartridgeThatStopsAnswering) {
  ASSERT_TRUE(WriteFile(Path("codes.bin"), OneGameList()));
  struct Case {
    int answered;      // exchanges, the header's 10 first
    const char* sent;  // how many of the list's bytes the message says
  };
  for (const Case& c : {Case{0, "0"}, Case{10, "0"}, Case{12, "2"}, Case{16, "6"}}) {
    const int answered = c.answered;
    SCOPED_TRACE(answered);
    const Env env = {{"VELTRUP_SIM", "drop=" + std::to_string(answered)}};
    const Result r = Sim({"codes.bin", "80070000", "2", "300"}, env);
    EXPECT_EQ(Started("codes.bin", "80070000", "300") + kFailed + "\nSent " + c.sent +
                  " Of 7 Bytes Before It Stopped!!",
              r.out);
    EXPECT_EQ(1, r.status);
    const Lines trace = Trace();
    EXPECT_EQ((Header(0x80070000, 7) + OneGameList()).substr(0, answered + 1),
              Written(trace).substr(3));
    EXPECT_EQ(answered == 0 ? "S 1048573" : "S 1048575", trace.back());
  }
}

TEST_F(VeltrupSim, RefusesABadSettingWithStatus2) {
  // clang-format off
  const Env kCases[] = {
      {{"VELTRUP_SIM", "loud"}},         {{"VELTRUP_SIM", "wrong="}},
      {{"VELTRUP_SIM", "drop=-1"}},      {{"VELTRUP_SIM_BASE", "340"}},
      {{"VELTRUP_SIM_BASE", "0x300"}},   {{"VELTRUP_SIM_TRACE", "no/such/folder/trace.txt"}},
      {{"VELTRUP_SIM_TRACE", ""}},       {{"VELTRUP_SIM_PORT_NS", "1us"}},
      {{"VELTRUP_SIM_PORT_NS", "-5"}},
  };
  // clang-format on
  ASSERT_TRUE(WriteFile(Path("codes.bin"), OneGameList()));
  for (const Env& env : kCases) {
    SCOPED_TRACE(env[0].first + "=" + env[0].second);
    Options options;
    options.env = env;
    const Result r = RunIn(*dir_, VELTRUP_SIM_BIN, {"codes.bin", "80070000", "2", "300"}, options);
    EXPECT_EQ(2, r.status);
    EXPECT_EQ("", r.out);
    EXPECT_NE(std::string::npos, r.err.find(env[0].first + "=")) << r.err;
  }
}

// A count past the largest the setting takes says so, rather than that it
// is no decimal count.
TEST_F(VeltrupSim, SaysHowLargeACountMayBe) {
  Options options;
  options.env = {{"VELTRUP_SIM_PORT_NS", "4294967296"}};
  const Result r = RunIn(*dir_, VELTRUP_SIM_BIN, {"codes.bin", "80070000", "2", "300"}, options);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ("", r.out);
  EXPECT_EQ(
      "veltrup-sim: VELTRUP_SIM_PORT_NS=\"4294967296\" is too large: at most 4294967295 "
      "nanoseconds\n",
      r.err);
}

// A file the user may read but not write is sent all the same. Run as root,
// the program runs as an unprivileged user (nobody, 65534), from a copy in a
// folder under /tmp that such a user can reach.
TEST_F(VeltrupSim, UploadsAReadOnlyFile) {
  SKIP_UNDER_WINE("a run as another user");
  dir_.emplace("/tmp");
  ASSERT_EQ(0, chmod(dir_->path().c_str(), 0777));
  ASSERT_TRUE(WriteFile(Path("veltrup-sim"), ReadFile(VELTRUP_SIM_BIN)));
  ASSERT_EQ(0, chmod(Path("veltrup-sim").c_str(), 0755));
  ASSERT_TRUE(WriteFile(Path("codes.bin"), OneGameList()));
  ASSERT_EQ(0, chmod(Path("codes.bin").c_str(), 0444));
  Options options;
  options.as_user = true;
  options.env = {{"VELTRUP_SIM_TRACE", "trace.txt"}};
  const Result r =
      RunIn(*dir_, Path("veltrup-sim"), {"codes.bin", "80070000", "2", "300"}, options);
  EXPECT_EQ(0, r.status) << r.out;
  EXPECT_EQ(Started("codes.bin", "80070000", "300") + kSent, r.out);
  EXPECT_EQ(OkTrace(Header(0x80070000, 7) + OneGameList()), Trace());
}

// A small GS 2.00 list made by hand (testdata/two_games.bin, 93 bytes):
//   00 00 00 02                          two games
//   "Moss Valley Racer" 00, 02           name, two codes
//     "Max Gold" 00, 81                  on, one line
//       80 0A 12 34 03 E7
//     "Lap Skip" 00, 02                  off, two lines
//       80 0B 00 10 00 01, 80 0B 00 12 00 01
//   "Ember Knights" 00, 01               name, one code
//     "Full Ammo" 00, 81                 on, one line
//       80 1C 22 00 00 63
TEST_F(VeltrupSim, UploadsAHandMadeList) {
  const std::string list = ReadFile(UPLOADER_TESTDATA "/two_games.bin");
  ASSERT_EQ(93u, list.size());
  ASSERT_TRUE(WriteFile(Path("two_games.bin"), list));
  const Result r = Sim({"two_games.bin", "80070000", "2", "320"}, {{"VELTRUP_SIM_BASE", "320"}});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(OkTrace(Header(0x80070000, 93) + list), Trace());
}

// A list that tallix2 compiled, sent with the command line that tallix2
// prints, the port filled in.
TEST_F(VeltrupSim, UploadsAListThatTallix2Compiled) {
#ifndef TALLIX2_BIN
  GTEST_SKIP() << "tallix2 is not built with this uploader (no TALLIX2_BIN), so there is no "
                  "compiled list to send";
#else
  const char kText[] =
      "\"Moss Valley Racer\"\r\n"
      "\"Max Gold\"\r\n"
      "800A1234 03E7\r\n"
      "\"Lap Skip\" .off\r\n"
      "800B0010 0001\r\n"
      "800B0012 0001\r\n"
      ".end\r\n"
      "\r\n"
      "\"Ember Knights\"\r\n"
      "# ammo for both players\r\n"
      "\"Infinite Health\"\r\n"
      "801C2200 0063\r\n"
      ".end\r\n";
  ASSERT_TRUE(WriteFile(Path("list.txt"), kText));
  const Result compiled = RunIn(*dir_, TALLIX2_BIN, {"list.txt", "list.bin", "2"});
  const std::string list = ReadFile(Path("list.bin"));
  ASSERT_GT(list.size(), 4u) << compiled.out;
  EXPECT_EQ(std::string("\0\0\0\x02Moss Valley Racer\0", 22), list.substr(0, 22));

  const size_t at = compiled.out.rfind("veltrup ");
  ASSERT_NE(std::string::npos, at) << compiled.out;
  std::istringstream words(compiled.out.substr(at + 8));
  std::vector<std::string> args;
  for (std::string word; words >> word;) args.push_back(word);
  ASSERT_EQ((std::vector<std::string>{"list.bin", "80070000", "2", "(IO", "PORT)"}), args);
  args.resize(3);
  args.push_back("300");

  const Result r = Sim(args);
  EXPECT_EQ(Started("list.bin", "80070000", "300") + kSent, r.out);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(OkTrace(Header(0x80070000, static_cast<uint32_t>(list.size())) + list), Trace());
#endif
}

}  // namespace
