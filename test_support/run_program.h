// test_support/run_program.h - runs a built program as a user runs it, for
// the end-to-end tests: its own folder, arguments and standard input, its
// standard output and standard error captured apart, and a deadline.
#ifndef TEST_SUPPORT_RUN_PROGRAM_H_
#define TEST_SUPPORT_RUN_PROGRAM_H_

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

// How to run a program. The defaults: in the test's own folder, standard
// input an empty file, the test's environment, standard output a pipe, one
// minute to end.
struct RunOptions {
  std::string folder;      // where it runs; empty: the test's own folder
  std::string input;       // standard input: these bytes, as a regular file
  std::string input_file;  // when not empty, standard input is this file instead
  std::vector<std::pair<std::string, std::string>> env;  // variables set (name, value),
                                                         // in place of inherited ones
  std::string env_drop_prefix;  // inherited variables whose names begin so are left out
  bool terminal = false;        // standard output a pseudo-terminal that passes
                                // every byte as written (no CR added before LF)
  bool as_user = false;         // when the test runs as root: run as the
                                // unprivileged user and group 65534 instead
  std::string stop_text;        // when not empty: the program is killed once
  int stop_count = 1;           // its standard output holds stop_text this often
  std::chrono::milliseconds deadline{60000};  // then its process group is killed
  // Limits (resource, value) set with setrlimit before the start, as ulimit
  // sets them.
  std::vector<std::pair<int, rlim_t>> limits;
  // Signals that the program starts with ignored, as nohup starts it.
  std::vector<int> ignored;
  // Standard output a pipe whose reader has closed before the start, as a
  // console piped into a program that has ended: out stays empty.
  bool output_gone = false;
};

// What a run gave.
struct RunResult {
  int status = -1;    // the exit status, 128 + the signal that ended the
                      // program, or -1 when it could not be started
  std::string out;    // everything written to standard output
  std::string err;    // everything written to standard error
  bool hung = false;  // still running at the deadline: killed (status 137)
};

// A program started in the background: the test can feed it (a named pipe)
// or signal it while it runs, then finishes it. The program is `program`
// itself, a path, started by fork and exec (no shell, no search of PATH),
// with exactly the arguments `args` after its own name, in a process group
// of its own. What it cannot start (a missing program, a folder that cannot
// be entered, an input file that cannot be opened) fails the test, naming
// the program and the reason, and the run's status is -1. Until Finish,
// output beyond what a pipe holds (64 KiB) waits in the program. A value
// that goes without Finish kills the program and waits for it.
class StartedProgram {
 public:
  StartedProgram(const std::string& program, const std::vector<std::string>& args,
                 const RunOptions& options = RunOptions{});
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // Sends `signal` to the program (not to what it started), while it has
  // not been finished.
  void Signal(int signal) const;

  // The program's process id while it runs, for a look at it in /proc;
  // -1 when it was not started or has been finished.
  pid_t pid() const { return pid_; }

  // Reads standard output and standard error until the program has closed
  // both and ended, then gives the result; once only. The deadline counts
  // from this call: at it the program's process group is killed and the
  // run is hung; what was written until then is kept. A stop text met
  // kills the group too (status 137, not hung).
  RunResult Finish();

 private:
  pid_t pid_ = -1;  // -1 when not started, or once finished
  int out_ = -1;    // the read ends of standard output and standard error
  int err_ = -1;
  RunOptions options_;
};

// Starts `program` as StartedProgram does and finishes it at once: the
// deadline counts from the start.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const RunOptions& options = RunOptions{});

// True when the programs run are the Windows ones, under Wine: with
// PSX_TEST_WINDOWS set to the folder of their .exe files, a program of a
// name that has a NAME.exe there is run as `wine FOLDER/NAME.exe` with the
// same arguments (PSX_TEST_WINE may name another wine).
bool ProgramsUnderWine();

// Leaves out, under Wine only, a test of what Wine cannot show (a signal, a
// symbolic link, a terminal, a file's permissions): `why` says what.
#define SKIP_UNDER_WINE(why) \
  if (ProgramsUnderWine()) GTEST_SKIP() << "cannot hold under Wine: " << (why)

#endif  // TEST_SUPPORT_RUN_PROGRAM_H_
