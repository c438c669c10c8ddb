// What the end-to-end tests never meet: a run that cannot start, a program
// that outlives its deadline, and the settings that only change what a
// program sees (a terminal, its user, its environment).
#include "test_support/run_program.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace {

const char kShell[] = "/bin/sh";

TEST(RunProgram, FailsTheTestWhenTheProgramCannotStart) {
  struct Case {
    const char* program;
    RunOptions options;
    const char* failure;
  };
  RunOptions no_folder;
  no_folder.folder = "/nonexistent/folder";
  RunOptions no_input;
  no_input.input_file = "/nonexistent/input";
  const Case kCases[] = {
      {"/nonexistent/program", {}, "cannot start /nonexistent/program: No such file or directory"},
      {"/", {}, "cannot start /: Permission denied"},
      {kShell, no_folder,
       "cannot enter the folder of /bin/sh (/nonexistent/folder): No such file or directory"},
      {kShell, no_input, "cannot open standard input for /bin/sh: No such file or directory"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.failure);
    RunResult run;
    EXPECT_NONFATAL_FAILURE(run = RunProgram(c.program, {"-c", "echo ran"}, c.options), c.failure);
    EXPECT_EQ(-1, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_FALSE(run.hung);
  }
}

// Whether process `pid` has ended (gone, or a zombie nobody has reaped yet).
bool Ended(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string number, name, state;
  return !(stat >> number >> name >> state) || state == "Z";
}

// The program and what it started are killed at the deadline: the shell's
// background sleep would otherwise hold standard output open for a minute.
TEST(RunProgram, KillsTheProgramsProcessGroupAtTheDeadline) {
  RunOptions options;
  options.deadline = std::chrono::milliseconds(300);
  RunResult run = RunProgram(kShell, {"-c", "sleep 60 & echo $!; printf late >&2; wait"}, options);
  EXPECT_TRUE(run.hung);
  EXPECT_EQ(128 + 9, run.status);
  EXPECT_EQ("late", run.err);
  ASSERT_FALSE(run.out.empty());
  const std::string sleeper = run.out.substr(0, run.out.size() - 1);
  // The kill has been sent; the sleeper ends as soon as the system gets to it.
  for (int i = 0; i < 200 && !Ended(sleeper); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(Ended(sleeper)) << "the program's child " << sleeper << " still runs";
}

// Standard output a terminal that adds no CR; standard error still a pipe.
TEST(RunProgram, GivesStandardOutputATerminalThatPassesBytesAsWritten) {
  RunOptions options;
  options.terminal = true;
  RunResult run = RunProgram(
      kShell, {"-c", "test -t 1 && printf 'a\\nb\\n'; test -t 2 || printf pipe >&2"}, options);
  EXPECT_EQ(0, run.status);
  EXPECT_EQ("a\nb\n", run.out);
  EXPECT_EQ("pipe", run.err);
}

TEST(RunProgram, RunsAsAnUnprivilegedUserWhenRoot) {
  RunOptions options;
  options.as_user = true;
  RunResult run = RunProgram(kShell, {"-c", "id -u; id -g; id -G"}, options);
  EXPECT_EQ(0, run.status);
  const std::string own = std::to_string(geteuid()) + "\n" + std::to_string(getegid()) + "\n";
  if (geteuid() == 0) {
    EXPECT_EQ("65534\n65534\n65534\n", run.out);
  } else {
    EXPECT_EQ(0u, run.out.find(own)) << run.out;
  }
}

TEST(RunProgram, LeavesOutTheDroppedVariablesAndSetsTheGivenOnes) {
  ASSERT_EQ(0, setenv("RUN_PROGRAM_TEST_DROPPED", "1", 1));
  ASSERT_EQ(0, setenv("RUN_PROGRAM_TEST_KEPT", "2", 1));
  RunOptions options;
  options.env_drop_prefix = "RUN_PROGRAM_TEST_D";
  options.env = {{"RUN_PROGRAM_TEST_DONE", "3"}, {"RUN_PROGRAM_TEST_KEPT", "4"}};
  RunResult run = RunProgram("/usr/bin/env", {}, options);
  unsetenv("RUN_PROGRAM_TEST_DROPPED");
  unsetenv("RUN_PROGRAM_TEST_KEPT");
  EXPECT_EQ(0, run.status);
  std::string seen;
  for (size_t at = run.out.find("RUN_PROGRAM_TEST_"); at != std::string::npos;
       at = run.out.find("RUN_PROGRAM_TEST_", at + 1)) {
    seen += run.out.substr(at, run.out.find('\n', at) + 1 - at);
  }
  EXPECT_EQ("RUN_PROGRAM_TEST_DONE=3\nRUN_PROGRAM_TEST_KEPT=4\n", seen);
}

}  // namespace
