#include "uploader/upload.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "test_support/temp_dir.h"
#include "uploader/link/exchange.h"
#include "uploader/link/port_sim.h"
#include "uploader/test_lists.h"

namespace {

using Lines = std::vector<std::string>;

// Gs_Upload_200 against the simulated card, in a fresh folder, its console
// captured.
class Upload : public ::testing::Test {
 protected:
  void SetUp() override {
    PowerOn(SimSettings{});
    dir_ = temp_.path();
    File1 = dir_ + "/codes.bin";
    saved_ = std::cout.rdbuf(out_.rdbuf());
  }
  void TearDown() override { std::cout.rdbuf(saved_); }
  // A fresh card with these settings for the next upload.
  void PowerOn(const SimSettings& settings) { card_ = std::make_unique<SimCard>(settings); }
  // The upload of File1 through the card at 0x300, off a terminal.
  int Send(uint32_t address, bool on_terminal = false) {
    return Gs_Upload_200(*card_, File1, address, 0x300, on_terminal);
  }
  std::string Progress(const char* address) const {
    return "Uploading New Codes in " + File1 + " to " + address +
           "\nThrough Io Port 300. Please Wait!!";
  }
  // The bytes written to the data register after the opening handshake
  // (its plain "i", "i" and "n").
  std::string WrittenAfterHandshake() const {
    std::string bytes;
    for (const SimAccess& access : card_->Trace()) {
      if (access.kind == 'W') bytes += static_cast<char>(access.byte);
    }
    return bytes.substr(bytes.compare(0, 3, "iin") == 0 ? 3 : 0);
  }

  std::unique_ptr<SimCard> card_;
  TempDir temp_;
  std::string dir_;   // temp_'s path
  std::string File1;  // the file each case sends
  std::ostringstream out_;
  std::streambuf* saved_ = nullptr;
};

// The smallest list with a game, to 80070000: every access of the whole
// upload.
TEST_F(Upload, SendsASmallListExactly) {
  ASSERT_TRUE(WriteFile(File1, OneGameList()));
  EXPECT_EQ(0, Send(0x80070000));
  EXPECT_EQ(Progress("80070000") + "\nFile Sent.. GS Codes Updated!!", out_.str());
  // clang-format off
  const Lines want = {
      "W 69",                                   // plain "i"
      "W 69", "S 2", "R 64",                    // "i", answered "d"
      "W 6e", "S 2", "R 6f",                    // "n", answered "o"
      "W 09", "S 2", "R 09",                    // the command byte
      "W 80", "S 2", "R 80", "W 07", "S 2", "R 07",  // load address
      "W 00", "S 2", "R 00", "W 00", "S 2", "R 00",  //
      "W 00", "S 2", "R 00", "W 00", "S 2", "R 00",  // length 7
      "W 00", "S 2", "R 00", "W 07", "S 2", "R 07",  //
      "W 00", "S 2", "R 00",                    // 0x00
      "W 00", "S 2", "R 00", "W 00", "S 2", "R 00",  // the list: one game
      "W 00", "S 2", "R 00", "W 01", "S 2", "R 01",  //
      "W 47", "S 2", "R 47", "W 00", "S 2", "R 00",  // "G"
      "W 00", "S 2", "R 00",                    // no codes
      "W 69",                                   // closing handshake
      "W 69", "S 2", "R 64", "W 6e", "S 2", "R 6f",  //
      "W 0d", "S 2", "R 0d",                    // last byte
  };
  // clang-format on
  EXPECT_EQ(want, card_->TraceLines());
}

// Every byte passes unchanged and in order, line ends and Ctrl-Z included.
TEST_F(Upload, SendsEveryByteValueUnchanged) {
  const std::string bytes = EveryByteList();
  File1 = dir_ + "/codes.txt";
  ASSERT_TRUE(WriteFile(File1, bytes));
  EXPECT_EQ(0, Send(0x80070000));
  const std::string length("\x00\x00\x01\x11", 4);
  ASSERT_EQ(0x111u, bytes.size());
  EXPECT_EQ(
      std::string("\x09\x80\x07\x00\x00", 5) + length + std::string(1, '\0') + bytes + "iin\x0d",
      WrittenAfterHandshake());
}

// A file that cannot be sent as it is: refused before any port, a FIFO
// without waiting for a writer. Each of the last four once went out as an
// empty list, or (4 GiB + 10) as its last 10 bytes.
TEST_F(Upload, RefusesAFileThatCannotBeSentBeforeAnyPort) {
  ASSERT_EQ(0, mkfifo((dir_ + "/fifo").c_str(), 0600));
  ASSERT_TRUE(WriteFile(dir_ + "/empty.bin", ""));
  ASSERT_TRUE(WriteFile(dir_ + "/huge.bin", ""));
  ASSERT_EQ(0, truncate((dir_ + "/huge.bin").c_str(), (int64_t{1} << 32) + 10));
  ASSERT_TRUE(WriteFile(dir_ + "/4gib.bin", ""));
  ASSERT_EQ(0, truncate((dir_ + "/4gib.bin").c_str(), int64_t{1} << 32));
  struct Case {
    std::string name;
    const char* said;
  };
  const Case kCases[] = {
      {dir_ + "/missing.bin", " Does Not Exist!! Exiting"},
      {dir_, " Does Not Exist!! Exiting"},
      {"", " Does Not Exist!! Exiting"},
      {dir_ + "/fifo", " Is Not A Regular File!! Exiting"},
      {"/dev/zero", " Is Not A Regular File!! Exiting"},
      {dir_ + "/empty.bin", " Is Empty: Nothing To Send!! Exiting"},
      {dir_ + "/huge.bin", " Is Too Large To Send (4 GiB Or More)!! Exiting"},
      {dir_ + "/4gib.bin", " Is Too Large To Send (4 GiB Or More)!! Exiting"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    out_.str("");
    PowerOn(SimSettings{});
    File1 = c.name;
    EXPECT_EQ(1, Send(0x80070000));
    EXPECT_EQ("File " + c.name + c.said, out_.str());
    EXPECT_TRUE(card_->Trace().empty());
    EXPECT_EQ(-1, card_->OpenedBase());
  }
}

// The cartridge stops answering somewhere in the header or the data: the
// upload reports a failed transfer, sends nothing more and does not wait in
// the closing handshake.
TEST_F(Upload, ReportsATimeOutInTheDataPhaseAndStops) {
  const char kFailed[] =
      "\nTime Out!! The Shark Stopped Answering, Transfer Failed. GS Codes Not Updated!!";
  ASSERT_TRUE(WriteFile(File1, OneGameList()));
  const std::string sent =
      std::string("\x09\x80\x07\x00\x00\x00\x00\x00\x07\x00", 10) + OneGameList();
  for (int64_t answered : {0, 1, 5, 9, 10, 12, 16}) {
    SCOPED_TRACE(answered);
    out_.str("");
    SimSettings card;
    card.drop_after = answered;
    PowerOn(card);
    EXPECT_EQ(1, Send(0x80070000));
    // The header's 10 exchanges come before the file's bytes.
    const int64_t data = answered > 10 ? answered - 10 : 0;
    EXPECT_EQ(Progress("80070000") + kFailed + "\nSent " + std::to_string(data) +
                  " Of 7 Bytes Before It Stopped!!",
              out_.str());
    // The exchanges answered, then the one that timed out, then nothing.
    EXPECT_EQ(sent.substr(0, answered + 1), WrittenAfterHandshake());
    // 0x09 goes on counting from the 2 status reads of the last "n".
    EXPECT_EQ(answered == 0 ? "S 1048573" : "S 1048575", card_->TraceLines().back());
  }
}

// The file loses bytes, or is rewritten, while the upload is under way:
// what goes out is the file as it was checked, whole.
TEST_F(Upload, SendsTheFileAsItWasChecked) {
  ASSERT_TRUE(WriteFile(File1, OneGameList()));
  SimSettings card;
  const std::string name = File1;
  card.on_handshake = [name] {
    ASSERT_EQ(0, truncate(name.c_str(), 1));
    ASSERT_TRUE(WriteFile(name, "\"Moss Valley Racer\"\r\n"));
  };
  PowerOn(card);
  EXPECT_EQ(0, Send(0x80070000));
  EXPECT_EQ(Progress("80070000") + "\nFile Sent.. GS Codes Updated!!", out_.str());
  EXPECT_EQ(std::string("\x09\x80\x07\x00\x00\x00\x00\x00\x07\x00", 10) + OneGameList() + "iin\x0d",
            WrittenAfterHandshake());
}

// On a terminal the data phase shows its progress after "Please Wait!!",
// and blanks it, in place, before whatever comes next: the completion, or a
// cartridge that stops answering in the data.
TEST_F(Upload, ShowsAndClearsTheProgressOnATerminal) {
  const std::string kShown = " Sent 0 Of 7 Bytes (0%)";
  // clang-format off
  const std::string kCleared =
      std::string(23, '\b') + std::string(23, ' ') + std::string(23, '\b');
  // clang-format on
  struct Case {
    const char* name;
    int64_t drop_after;  // exchanges answered after the handshake
    std::string then;
  };
  const Case kCases[] = {
      {"completed", kSimNever, "\nFile Sent.. GS Codes Updated!!"},
      {"cartridge gone in the data", 11,
       "\nTime Out!! The Shark Stopped Answering, Transfer Failed. GS Codes Not Updated!!"
       "\nSent 1 Of 7 Bytes Before It Stopped!!"},
  };
  ASSERT_EQ(kShown.size(), 23u);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    out_.str("");
    ASSERT_TRUE(WriteFile(File1, OneGameList()));
    SimSettings card;
    card.drop_after = c.drop_after;
    PowerOn(card);
    Send(0x80070000, true);
    EXPECT_EQ(Progress("80070000") + kShown + kCleared + c.then, out_.str());
  }
}

// A time-out in the header comes before the data phase: no progress shown.
TEST_F(Upload, ShowsNoProgressBeforeTheData) {
  ASSERT_TRUE(WriteFile(File1, OneGameList()));
  SimSettings card;
  card.drop_after = 9;
  PowerOn(card);
  EXPECT_EQ(1, Send(0x80070000, true));
  EXPECT_EQ(Progress("80070000") +
                "\nTime Out!! The Shark Stopped Answering, Transfer Failed. GS Codes Not Updated!!"
                "\nSent 0 Of 7 Bytes Before It Stopped!!",
            out_.str());
}

// The handshake opens the ports at the base it is given, after the file
// test, and standard output keeps its decimal numbers.
TEST_F(Upload, OpensThePortsAtTheBaseGiven) {
  ASSERT_TRUE(WriteFile(File1, OneGameList()));
  SimSettings card;
  card.base = 0x320;
  PowerOn(card);
  EXPECT_EQ(0, Gs_Upload_200(*card_, File1, 0x80070000, 0x320, false));
  EXPECT_EQ(0x320, card_->OpenedBase());
  for (const SimAccess& access : card_->Trace()) EXPECT_TRUE(access.known) << SimLine(access);
  EXPECT_NE(std::string::npos, out_.str().find("Through Io Port 320. Please Wait!!"));
  out_.str("");
  std::cout << 255;
  EXPECT_EQ("255", out_.str());
}

}  // namespace
