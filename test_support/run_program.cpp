#include "test_support/run_program.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How long a killed program's pipes may stay open (held by something that
// left its process group) before the run stops reading them.
constexpr std::chrono::seconds kAfterKill(5);

// What the child reports through the exec pipe when it cannot start the
// program: the step that failed and its errno. Nothing comes when the exec
// succeeds, as the pipe closes with it.
enum Step : int { kLimits, kInput, kOutput, kFolder, kUser, kExec };
struct ChildFailure {
  int step;
  int error;
};

const char* StepText(int step) {
  switch (step) {
    case kLimits: return "set the limits of";
    case kInput: return "set up standard input for";
    case kOutput: return "set up standard output and error for";
    case kFolder: return "enter the folder of";
    case kUser: return "become the unprivileged user for";
    default: return "start";
  }
}

void CloseIf(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Standard input for the child, a descriptor closed at any exec: the named
// file, or an unnamed regular file holding `bytes`, read from its start.
int OpenInput(const RunOptions& options) {
  if (!options.input_file.empty()) return open(options.input_file.c_str(), O_RDONLY | O_CLOEXEC);
  const int fd = memfd_create("run_program_input", MFD_CLOEXEC);
  if (fd < 0) return -1;
  for (size_t done = 0; done < options.input.size();) {
    const ssize_t n = write(fd, options.input.data() + done, options.input.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      return -1;
    }
    done += static_cast<size_t>(n);
  }
  if (lseek(fd, 0, SEEK_SET) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// A pseudo-terminal as out[0] (the test's end) and out[1] (the program's),
// both closed at any exec, that passes the program's bytes unchanged.
bool OpenTerminal(int out[2]) {
  if (openpty(&out[0], &out[1], nullptr, nullptr, nullptr) != 0) return false;
  termios mode{};
  const bool ok = fcntl(out[0], F_SETFD, FD_CLOEXEC) == 0 &&
                  fcntl(out[1], F_SETFD, FD_CLOEXEC) == 0 && tcgetattr(out[1], &mode) == 0;
  mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  if (ok && tcsetattr(out[1], TCSANOW, &mode) == 0) return true;
  CloseIf(out[0]);
  CloseIf(out[1]);
  return false;
}

// The environment of the test, less the variables that `drop` begins and
// those that `added` sets, then `added`.
using Variables = std::vector<std::pair<std::string, std::string>>;
std::vector<std::string> Environment(const std::string& drop, const Variables& added) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool left_out = !drop.empty() && name.compare(0, drop.size(), drop) == 0;
    for (const auto& variable : added) left_out = left_out || variable.first == name;
    if (!left_out) env.push_back(entry);
  }
  for (const auto& [name, value] : added) env.push_back(name + "=" + value);
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In the forked child: only async-signal-safe calls. The dup2'd descriptors
// lose FD_CLOEXEC; every other one closes at the exec.
[[noreturn]] void BecomeProgram(int input, int out, int err, int report, const RunOptions& options,
                                bool drop_root, char* const argv[], char* const envp[]) {
  ChildFailure failure{kExec, 0};
  setpgid(0, 0);
  const char* folder = options.folder.c_str();
  bool limited = true;
  for (const auto& [resource, limit] : options.limits) {
    const rlimit both = {limit, limit};
    limited = limited && setrlimit(resource, &both) == 0;
  }
  for (int sig : options.ignored) signal(sig, SIG_IGN);
  if (!limited) {
    failure.step = kLimits;
  } else if (dup2(input, 0) < 0) {
    failure.step = kInput;
  } else if (dup2(out, 1) < 0 || dup2(err, 2) < 0) {
    failure.step = kOutput;
  } else if (*folder != '\0' && chdir(folder) != 0) {
    failure.step = kFolder;
  } else if (drop_root &&
             (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
    failure.step = kUser;
  } else {
    execve(argv[0], argv, envp);
  }
  failure.error = errno;
  ssize_t ignored = write(report, &failure, sizeof failure);
  (void)ignored;
  _exit(127);
}

int StatusOf(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

void KillGroup(pid_t pid) {
  kill(-pid, SIGKILL);
  kill(pid, SIGKILL);  // in case it has not reached its own group yet
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

bool ProgramsUnderWine() {
  const char* folder = std::getenv("PSX_TEST_WINDOWS");
  return folder != nullptr && *folder != '\0';
}

namespace {

// The program to run, as the first arguments of execve: `program` itself,
// or with PSX_TEST_WINDOWS set, when the folder it names holds a NAME.exe
// of the program's name, Wine and that .exe.
std::vector<std::string> WindowsProgram(const std::string& program) {
  if (!ProgramsUnderWine()) return {program};
  const std::string exe = std::string(std::getenv("PSX_TEST_WINDOWS")) + "/" +
                          program.substr(program.rfind('/') + 1) + ".exe";
  if (access(exe.c_str(), F_OK) != 0) return {program};
  const char* wine = std::getenv("PSX_TEST_WINE");
  return {wine != nullptr && *wine != '\0' ? wine : "/usr/bin/wine", exe};
}

}  // namespace

StartedProgram::StartedProgram(const std::string& program, const std::vector<std::string>& args,
                               const RunOptions& options)
    : options_(options) {
  // Everything the child needs, made before the fork.
  std::vector<std::string> arg_text = WindowsProgram(program);
  arg_text.insert(arg_text.end(), args.begin(), args.end());
  std::vector<char*> argv = Pointers(arg_text);
  std::vector<std::string> env_text = Environment(options.env_drop_prefix, options.env);
  std::vector<char*> envp = Pointers(env_text);
  const bool drop_root = options.as_user && geteuid() == 0;

  int input = OpenInput(options);
  if (input < 0) {
    ADD_FAILURE() << "cannot open standard input for " << program << ": " << std::strerror(errno);
    return;
  }
  int out[2] = {-1, -1}, err[2] = {-1, -1}, report[2] = {-1, -1};
  auto close_all = [&] {
    for (int* fd : {&input, &out[0], &out[1], &err[0], &err[1], &report[0], &report[1]}) {
      CloseIf(*fd);
    }
  };
  if (!(options.terminal ? OpenTerminal(out) : pipe2(out, O_CLOEXEC) == 0) ||
      pipe2(err, O_CLOEXEC) != 0 || pipe2(report, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "cannot make the outputs of " << program << ": " << std::strerror(errno);
    close_all();
    return;
  }
  if (options.output_gone) CloseIf(out[0]);
  const pid_t pid = fork();
  if (pid == 0) {
    BecomeProgram(input, out[1], err[1], report[1], options, drop_root, argv.data(), envp.data());
  }
  if (pid < 0) {
    ADD_FAILURE() << "cannot fork to run " << program << ": " << std::strerror(errno);
    close_all();
    return;
  }
  setpgid(pid, pid);  // here too, so that no kill can come before it
  CloseIf(input);
  CloseIf(out[1]);
  CloseIf(err[1]);
  CloseIf(report[1]);
  out_ = out[0];
  err_ = err[0];

  // The exec pipe closes at the exec, or brings the reason it failed.
  ChildFailure failure{};
  ssize_t got;
  while ((got = read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof failure)) {
    ADD_FAILURE() << "cannot " << StepText(failure.step) << " " << program
                  << (failure.step == kFolder ? " (" + options.folder + ")" : "") << ": "
                  << std::strerror(failure.error);
    int raw;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    CloseIf(out_);
    CloseIf(err_);
    return;
  }
  pid_ = pid;
}

StartedProgram::~StartedProgram() {
  CloseIf(out_);
  CloseIf(err_);
  if (pid_ > 0) {
    KillGroup(pid_);
    int raw;
    while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
    }
  }
}

void StartedProgram::Signal(int signal) const {
  if (pid_ > 0) kill(pid_, signal);
}

RunResult StartedProgram::Finish() {
  RunResult result;
  if (pid_ <= 0) return result;

  // Read both outputs until both are closed. A kill (at the deadline, or on
  // the stop text) leaves kAfterKill to read what was written until then.
  auto deadline = Clock::now() + options_.deadline;
  bool killed = false;
  auto kill_now = [&] {
    KillGroup(pid_);
    killed = true;
    deadline = std::min(deadline, Clock::now() + kAfterKill);
  };
  pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_outputs = out_ >= 0 ? 2 : 1;
  while (open_outputs > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      if (killed) break;
      result.hung = true;
      kill_now();
      continue;
    }
    if (poll(fds, 2, static_cast<int>(std::min<long long>(left, 1000))) < 0) {
      if (errno == EINTR) continue;
      ADD_FAILURE() << "poll: " << std::strerror(errno);
      kill_now();
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      char block[4096];
      const ssize_t n = read(fds[i].fd, block, sizeof block);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) {  // the end, or EIO: a terminal whose program side is closed
        fds[i].fd = -1;
        --open_outputs;
      } else {
        sinks[i]->append(block, static_cast<size_t>(n));
      }
    }
    if (!killed && !options_.stop_text.empty() &&
        Count(result.out, options_.stop_text) >= static_cast<size_t>(options_.stop_count)) {
      kill_now();
    }
  }
  CloseIf(out_);
  CloseIf(err_);

  // A program may close its outputs and go on: the deadline holds for it too.
  auto nap = std::chrono::microseconds(100);
  for (;;) {
    int raw = 0;
    const pid_t done = waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) {
      result.status = StatusOf(raw);
      break;
    }
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) {
      ADD_FAILURE() << "waitpid: " << std::strerror(errno);
      break;
    }
    if (!killed && Clock::now() >= deadline) {
      result.hung = true;
      kill_now();
    }
    std::this_thread::sleep_for(nap);
    nap = std::min(nap * 2, std::chrono::microseconds(10000));
  }
  pid_ = -1;
  return result;
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const RunOptions& options) {
  RunResult run = StartedProgram(program, args, options).Finish();
  // Under load Wine now and then fails to start a program at all: it ends
  // with status 1 before the program has printed a byte. The programs
  // print to standard output before anything can fail (veltrup-sim's
  // refusal of a setting, on standard error, is the one exception, and a
  // second run gives it again), so such a run is Wine's, and is made once
  // more.
  if (ProgramsUnderWine() && run.status != 0 && run.out.empty() && !run.hung) {
    run = StartedProgram(program, args, options).Finish();
  }
  return run;
}
