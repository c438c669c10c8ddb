/*
 * Runs the two setting readers over tables of cases: accepted texts with the fields they set,
 * refused texts with the variable their message begins with, and the full wording for counts that
 * are too large. Each case starts from a fresh SimSettings, so an expected default also shows that
 * the reader left that field alone.
 */
#include "uploader/link/sim_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadSimSettings, AcceptsEachCartridgeAndBase) {
  struct Case {
    const char* sim;
    const char* base;
    uint64_t deaf_writes;
    uint32_t wrong_answers;
    int64_t drop_after;
    uint16_t want_base;
  };
  // A count of 0 is accepted: "drop=0" must give 0, which differs from the default kSimNever (-1).
  const Case kCases[] = {
      {nullptr, nullptr, 0, 0, kSimNever, 0x300},
      {"ok", "300", 0, 0, kSimNever, 0x300},
      {"silent", "310", kSimForever, 0, kSimNever, 0x310},
      {"wrong=3", "320", 0, 3, kSimNever, 0x320},
      {"wrong=0", nullptr, 0, 0, kSimNever, 0x300},
      {"drop=0", "330", 0, 0, 0, 0x330},
      {"drop=4294967295", nullptr, 0, 0, 4294967295, 0x300},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.sim ? c.sim : "(unset)") + " " + (c.base ? c.base : "(unset)"));
    SimSettings settings;
    std::string error;
    // An assertion, since the fields checked below mean nothing after a refusal; it ends the whole
    // test, later cases included.
    ASSERT_EQ(0, ReadSimSettings(c.sim, c.base, &settings, &error)) << error;
    EXPECT_EQ(c.deaf_writes, settings.deaf_writes);
    EXPECT_EQ(c.wrong_answers, settings.wrong_answers);
    EXPECT_EQ('i', settings.wrong_for);
    EXPECT_EQ(c.drop_after, settings.drop_after);
    EXPECT_EQ(c.want_base, settings.base);
  }
}

TEST(ReadSimSettings, RefusesAnythingElseNamingTheVariable) {
  struct Case {
    const char* sim;
    const char* base;
    const char* named;
  };
  // 4294967296 is one past the largest count. "3000" and "31" show that a base must match as a
  // whole, not by its beginning.
  const Case kCases[] = {
      {"", nullptr, "VELTRUP_SIM="},          {"OK", nullptr, "VELTRUP_SIM="},
      {"silent ", nullptr, "VELTRUP_SIM="},   {"wrong=", nullptr, "VELTRUP_SIM="},
      {"wrong=x", nullptr, "VELTRUP_SIM="},   {"wrong=-1", nullptr, "VELTRUP_SIM="},
      {"drop=+2", nullptr, "VELTRUP_SIM="},   {"drop=4294967296", nullptr, "VELTRUP_SIM="},
      {"drop", nullptr, "VELTRUP_SIM="},      {"ok", "", "VELTRUP_SIM_BASE="},
      {"ok", "0x300", "VELTRUP_SIM_BASE="},   {nullptr, "340", "VELTRUP_SIM_BASE="},
      {nullptr, "3000", "VELTRUP_SIM_BASE="}, {nullptr, "31", "VELTRUP_SIM_BASE="},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.sim ? c.sim : "(unset)") + " " + (c.base ? c.base : "(unset)"));
    SimSettings settings;
    std::string error;
    EXPECT_EQ(2, ReadSimSettings(c.sim, c.base, &settings, &error));
    // Position 0 means the message begins with the name. The "=" in it keeps "VELTRUP_SIM=" from
    // matching a message about VELTRUP_SIM_BASE.
    EXPECT_EQ(0u, error.find(c.named)) << error;
  }
}

TEST(ReadSimPortNs, ReadsADecimalCountOfNanoseconds) {
  struct Case {
    const char* text;
    int status;
    uint32_t port_ns;
  };
  // clang-format off
  const Case kCases[] = {
      {nullptr, 0, 1000}, {"0", 0, 0},     {"250", 0, 250},   {"4294967295", 0, 4294967295u},
      {"0004294967295", 0, 4294967295u},
      {"", 2, 1000},      {"1us", 2, 1000}, {"-1", 2, 1000},  {"4294967296", 2, 1000},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text ? c.text : "(unset)");
    SimSettings settings;
    std::string error;
    EXPECT_EQ(c.status, ReadSimPortNs(c.text, &settings, &error));
    // Checked for refused texts too: port_ns must then still be the default 1000.
    EXPECT_EQ(c.port_ns, settings.port_ns);
    if (c.status != 0) {
      EXPECT_EQ(0u, error.find("VELTRUP_SIM_PORT_NS=")) << error;
    }
  }
}

// A count of digits only that is too large says how large it may be.
TEST(ReadSimSettings, SaysHowLargeACountMayBe) {
  struct Case {
    const char* sim;
    const char* port_ns;
    const char* said;
  };
  const Case kCases[] = {
      {"drop=4294967296", nullptr,
       "VELTRUP_SIM=\"drop=4294967296\" is too large: at most 4294967295 for N"},
      {"wrong=99999999999", nullptr,
       "VELTRUP_SIM=\"wrong=99999999999\" is too large: at most 4294967295 for K"},
      {nullptr, "004294967296",
       "VELTRUP_SIM_PORT_NS=\"004294967296\" is too large: at most 4294967295 nanoseconds"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.said);
    SimSettings settings;
    std::string error;
    // Each case leaves one text null, and its reader returns 0 without touching error, so the sum
    // is the status of the other reader.
    EXPECT_EQ(2, ReadSimSettings(c.sim, nullptr, &settings, &error) +
                     ReadSimPortNs(c.port_ns, &settings, &error));
    // The whole message is compared here, which pins the ending: "for N", "for K" or
    // "nanoseconds".
    EXPECT_EQ(c.said, error);
  }
}

}  // namespace
