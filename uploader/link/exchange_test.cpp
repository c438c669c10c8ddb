#include "uploader/link/exchange.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "uploader/link/port_sim.h"

namespace {

using Lines = std::vector<std::string>;

const char kTimeOutMessage[] =
    "\n\nTime Out!! Please Ensure Psx Is At The Shark"
    "\nMain Menu, or Press Control + C to Exit!!";

// The exchanges run against the simulated card, their console captured.
class Exchange : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::cout.rdbuf(out_.rdbuf());
    Start(SimSettings{});
  }
  void TearDown() override { std::cout.rdbuf(saved_); }

  // A fresh card with these settings, its ports opened at the link's base as
  // the upload does before its first exchange, and a fresh link there.
  void Start(const SimSettings& settings, uint16_t base = 0x300) {
    card_ = std::make_unique<SimCard>(settings);
    card_->OpenPorts(base);
    link_ = Link{};
    link_.ports = card_.get();
    link_.DATA_REG = base;
  }
  // HeadByte and ExcByte on link_: the byte they give, with *answered (when
  // asked for) set to their result.
  uint8_t Head(uint8_t c, bool* answered = nullptr) {
    uint8_t answer = 0;
    const bool got = HeadByte(&link_, c, &answer);
    if (answered != nullptr) *answered = got;
    return answer;
  }
  uint8_t Exc(uint8_t c, bool* answered = nullptr) {
    uint8_t answer = 0;
    const bool got = ExcByte(&link_, c, &answer);
    if (answered != nullptr) *answered = got;
    return answer;
  }
  static SimSettings Card(uint32_t busy_reads) {
    SimSettings settings;
    settings.busy_reads = busy_reads;
    return settings;
  }
  static SimSettings Silent() {
    SimSettings settings;
    settings.deaf_writes = kSimForever;
    return settings;
  }
  // The bytes written to the data register, in order.
  std::string Written() const {
    std::string bytes;
    for (const SimAccess& access : card_->Trace()) {
      if (access.kind == 'W') bytes += static_cast<char>(access.byte);
    }
    return bytes;
  }

  std::unique_ptr<SimCard> card_;
  Link link_;
  std::ostringstream out_;
  std::streambuf* saved_ = nullptr;
};

TEST_F(Exchange, HeadByteReadsTheAnswerOnceReadyAndKeepsTheCount) {
  Start(Card(9));
  bool answered = false;
  EXPECT_EQ('d', Head('i', &answered));
  EXPECT_TRUE(answered);
  EXPECT_EQ((Lines{"W 69", "S 10", "R 64"}), card_->TraceLines());
  EXPECT_EQ(10u, link_.TimeOut);
}

// The time-out comes before the status test: the read that brings the count
// to the limit ends the wait even when it shows the answer ready.
TEST_F(Exchange, HeadByteTimesOutAtTheLimitWithoutReadingData) {
  struct Case {
    const char* name;
    SimSettings card;
    bool answered;
    uint8_t want;
    Lines trace;
    uint32_t count;
  };
  // clang-format off
  const Case kCases[] = {
      {"silent", Silent(), false, 0xFF, {"W 69", "S 1048575"}, kPollLimit},
      {"ready at the limit", Card(kPollLimit - 1), false, 0xFF, {"W 69", "S 1048575"},
       kPollLimit},
      {"ready one before", Card(kPollLimit - 2), true, 'd', {"W 69", "S 1048574", "R 64"},
       kPollLimit - 1},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Start(c.card);
    link_.TimeOut = 12345;  // cleared at the start
    bool answered = !c.answered;
    EXPECT_EQ(c.want, Head('i', &answered));
    EXPECT_EQ(c.answered, answered);
    EXPECT_EQ(c.trace, card_->TraceLines());
    EXPECT_EQ(c.count, link_.TimeOut);
  }
}

// The simulated card keeps the bus's time: a time-out, one write and
// 1,048,575 status reads, takes about a second of it, as on the hardware.
TEST_F(Exchange, ATimeOutTakesASecondOfTheCardsClock) {
  struct Case {
    uint32_t port_ns;
    uint64_t clock_ns;
  };
  for (const Case& c : {Case{1000, 1048576000}, Case{250, 262144000}, Case{0, 0}}) {
    SCOPED_TRACE(c.port_ns);
    SimSettings card = Silent();
    card.port_ns = c.port_ns;
    Start(card);
    EXPECT_FALSE(HeadByte(&link_, 'i'));
    EXPECT_EQ((Lines{"W 69", "S 1048575"}), card_->TraceLines());
    EXPECT_EQ(c.clock_ns, card_->ClockNs());
  }
}

// An answered exchange: a write, two status reads and a data read.
TEST_F(Exchange, EachPortAccessAdvancesTheClockOnce) {
  EXPECT_EQ(0u, card_->ClockNs());
  EXPECT_TRUE(ExcByte(&link_, 0x09));
  EXPECT_EQ((Lines{"W 09", "S 2", "R 09"}), card_->TraceLines());
  EXPECT_EQ(4000u, card_->ClockNs());
}

TEST_F(Exchange, ExcByteClearsTheCountAfterAnAnswer) {
  Start(Card(2));
  link_.TimeOut = 7;
  bool answered = false;
  EXPECT_EQ(0x09, Exc(0x09, &answered));
  EXPECT_TRUE(answered);
  EXPECT_EQ((Lines{"W 09", "S 3", "R 09"}), card_->TraceLines());
  EXPECT_EQ(0u, link_.TimeOut);
}

// The first exchange after the handshake goes on counting from the last
// HeadByte's 10 status reads; once timed out, ExcByte touches no port.
TEST_F(Exchange, ExcByteAfterHandshakeTimesOutOnTheCountLeftThere) {
  SimSettings card = Card(9);
  card.drop_after = 0;
  Start(card);
  DoHead(&link_);
  ASSERT_EQ(10u, link_.TimeOut);
  bool answered = true;
  EXPECT_EQ(0xFF, Exc(0x09, &answered));
  EXPECT_FALSE(answered);
  EXPECT_EQ(kPollLimit, link_.TimeOut);
  const Lines want = {"W 69", "W 69", "S 10", "R 64", "W 6e", "S 10", "R 6f", "W 09", "S 1048565"};
  EXPECT_EQ(want, card_->TraceLines());

  EXPECT_FALSE(ExcByte(&link_, 0x00));
  EXPECT_FALSE(SendLong(&link_, 0x80070000));
  link_.AtEnd = true;  // the skip does not depend on AtEnd
  EXPECT_EQ(0xFF, Exc(0x0D, &answered));
  EXPECT_FALSE(answered);
  EXPECT_EQ(want, card_->TraceLines());
  EXPECT_EQ("", out_.str());
}

TEST_F(Exchange, NothingTimesOutOnceAtEndIsSet) {
  for (int head = 0; head < 2; ++head) {
    SCOPED_TRACE(head ? "HeadByte" : "ExcByte");
    Start(Card(2000000));
    link_.AtEnd = true;
    bool answered = false;
    EXPECT_EQ(0x0D, head ? Head(0x0D, &answered) : Exc(0x0D, &answered));
    EXPECT_TRUE(answered);
    EXPECT_EQ((Lines{"W 0d", "S 2000001", "R 0d"}), card_->TraceLines());
  }
}

TEST_F(Exchange, SendLongWritesMostSignificantByteFirst) {
  EXPECT_TRUE(SendLong(&link_, 0x80070000));
  EXPECT_EQ(std::string("\x80\x07\x00\x00", 4), Written());
  Start(SimSettings{});
  EXPECT_TRUE(SendLong(&link_, 0x12345678));
  EXPECT_EQ("\x12\x34\x56\x78", Written());
  EXPECT_EQ(0u, link_.TimeOut);
}

// SendLong stops at the first byte that gets no answer: here the third,
// after which the fourth is not sent.
TEST_F(Exchange, SendLongFailsAtTheFirstUnansweredByte) {
  SimSettings card;
  card.drop_after = 2;
  Start(card);
  DoHead(&link_);
  EXPECT_FALSE(SendLong(&link_, 0x12345678));
  EXPECT_EQ("iin\x12\x34\x56", Written());
  EXPECT_EQ(kPollLimit, link_.TimeOut);
}

TEST_F(Exchange, DoHeadWritesIThenAsksForDAndO) {
  DoHead(&link_);
  EXPECT_EQ((Lines{"W 69", "W 69", "S 2", "R 64", "W 6e", "S 2", "R 6f"}), card_->TraceLines());
  EXPECT_EQ("", out_.str());
  EXPECT_EQ(2u, link_.TimeOut);
}

// A wrong answer starts the next attempt with "i" at once, without a message;
// a genuine 0xFF to "i" counts as a wrong answer, not as a time-out.
TEST_F(Exchange, DoHeadRetriesAfterAWrongAnswer) {
  struct Case {
    uint8_t wrong_for, wrong_byte;
    uint32_t times;
    const char* written;
  };
  // clang-format off
  const Case kCases[] = {
      {'i', 'x', 2, "i" "i" "i" "in"},
      {'i', 0xFF, 1, "i" "i" "in"},
      {'n', 'x', 1, "i" "in" "in"},
      {'n', 'd', 2, "i" "in" "in" "in"},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.written);
    SimSettings card;
    card.wrong_for = c.wrong_for;
    card.wrong_byte = c.wrong_byte;
    card.wrong_answers = c.times;
    Start(card);
    DoHead(&link_);
    EXPECT_EQ(c.written, Written());
    EXPECT_EQ("", out_.str());
  }
}

// Each timed-out attempt reads the status 1,048,575 times, never the data,
// and writes the message once; the plain "i" comes once per DoHead.
TEST_F(Exchange, DoHeadOnASilentCardWritesTheMessageAfterEachAttempt) {
  SimSettings card;
  card.deaf_writes = 3;  // the plain "i" and two attempts get no answer
  Start(card);
  DoHead(&link_);
  EXPECT_EQ((Lines{"W 69", "W 69", "S 1048575", "W 69", "S 1048575", "W 69", "S 2", "R 64", "W 6e",
                   "S 2", "R 6f"}),
            card_->TraceLines());
  EXPECT_EQ(std::string(kTimeOutMessage) + kTimeOutMessage, out_.str());
  EXPECT_EQ(2u, link_.TimeOut);
}

TEST_F(Exchange, DoHeadAfterAtEndPrintsNothingAtTheLimit) {
  Start(Card(kPollLimit - 1));
  link_.AtEnd = true;
  DoHead(&link_);
  EXPECT_EQ(kPollLimit, link_.TimeOut);
  EXPECT_EQ("", out_.str());
  EXPECT_EQ("iin", Written());
}

TEST_F(Exchange, RelPsxCommsHandshakesThenSends0D) {
  link_.AtEnd = true;
  RelPsxComms(&link_);
  EXPECT_EQ((Lines{"W 69", "W 69", "S 2", "R 64", "W 6e", "S 2", "R 6f", "W 0d", "S 2", "R 0d"}),
            card_->TraceLines());
  EXPECT_EQ("", out_.str());
}

// Every access goes to the link's base: data at base, status at base + 2.
// A card at another base answers nothing.
TEST_F(Exchange, PortsFollowTheLinksBase) {
  for (uint16_t base : {0x300, 0x310, 0x320, 0x330}) {
    SCOPED_TRACE(base);
    SimSettings card;
    card.base = base;
    Start(card, base);
    EXPECT_EQ(base + 2, StatusReg(link_));
    DoHead(&link_);
    EXPECT_TRUE(SendLong(&link_, 0x80070000));
    for (const SimAccess& access : card_->Trace()) {
      EXPECT_EQ(access.kind == 'S' ? base + 2 : base, access.port) << SimLine(access);
      EXPECT_TRUE(access.known) << SimLine(access);
    }
    EXPECT_EQ(0u, link_.TimeOut);

    card.base = base == 0x330 ? 0x300 : 0x330;
    Start(card, base);
    bool answered = true;
    EXPECT_EQ(0xFF, Head('i', &answered));
    EXPECT_FALSE(answered);
    EXPECT_EQ((Lines{"W 69", "S 1048575"}), card_->TraceLines());
  }
}

}  // namespace
