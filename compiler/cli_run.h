// compiler/cli_run.h - for the tests that run the built tallix2 as a user
// does: a fresh folder per case, standard input from a file, standard output
// and standard error captured apart, and the files' bytes read back.
#ifndef COMPILER_CLI_RUN_H_
#define COMPILER_CLI_RUN_H_

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

// A temporary folder, removed with everything in it when the value goes.
class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/tallix2_test_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    path_ = made != nullptr ? made : "/nonexistent";
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
  }
  // The file's bytes, or "<missing>" when it does not exist.
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool Exists(const std::string& name) const { return std::ifstream(File(name)).good(); }

 private:
  std::string path_;
};

struct RunResult {
  int status;       // the exit status, or -1 when the program did not exit
  std::string out;  // everything written to standard output
  std::string err;  // everything written to standard error
  bool hung;        // not done (output still open) after a minute: killed
};

// The words of `line`, split on blanks. A word or part of one may be put in
// single quotes to hold blanks ('my codes.txt'), and '' is an empty word;
// nothing else is special (no double quotes, backslashes or globs). An
// unclosed quote fails the test.
inline std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  for (char c : line) {
    if (quoted) {
      if (c == '\'') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == '\'') {
      quoted = true;
      in_word = true;
    } else if (c == ' ' || c == '\t') {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (quoted) ADD_FAILURE() << "unclosed quote in the arguments: " << line;
  if (in_word) words.push_back(word);
  return words;
}

// Runs tallix2 with exactly the arguments `args` in `dir`, with `input` as
// its standard input (a file: after its bytes the program meets the end of
// input). The program is killed when it still runs after a minute. tallix2
// writes only to standard output, so every run also checks that its standard
// error stays empty and that it ended in time.
inline RunResult RunTallix2(const TempDir& dir, const std::vector<std::string>& args,
                            const std::string& input = "") {
  RunResult result{-1, "", "", false};
  std::string shown = "tallix2";
  for (const std::string& a : args) shown += " [" + a + "]";

  // Standard input: an unlinked temporary file holding `input`.
  char in_name[] = "/tmp/tallix2_stdin_XXXXXX";
  const int in_fd = mkostemp(in_name, O_CLOEXEC);
  if (in_fd < 0) {
    ADD_FAILURE() << "mkostemp: " << std::strerror(errno);
    return result;
  }
  unlink(in_name);
  for (size_t done = 0; done < input.size();) {
    const ssize_t n = write(in_fd, input.data() + done, input.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ADD_FAILURE() << "writing standard input: " << std::strerror(errno);
      close(in_fd);
      return result;
    }
    done += static_cast<size_t>(n);
  }
  lseek(in_fd, 0, SEEK_SET);

  // Everything the child needs, made before the fork.
  std::vector<std::string> arg_text = {TALLIX2_BIN};
  arg_text.insert(arg_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : arg_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string& folder = dir.path();

  int out_pipe[2], err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    close(in_fd);
    return result;
  }
  if (pipe2(err_pipe, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    close(in_fd);
    close(out_pipe[0]);
    close(out_pipe[1]);
    return result;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here on; the dup2'd descriptors lose
    // O_CLOEXEC, every other one closes at the exec. A process group of its
    // own lets the deadline kill whatever the program started too.
    setpgid(0, 0);
    if (dup2(in_fd, 0) < 0 || dup2(out_pipe[1], 1) < 0 || dup2(err_pipe[1], 2) < 0) _exit(125);
    if (chdir(folder.c_str()) != 0) {
      const char note[] = "cli_run: cannot enter the test folder\n";
      ssize_t ignored = write(2, note, sizeof note - 1);
      (void)ignored;
      _exit(126);
    }
    execv(argv[0], argv.data());
    const char note[] = "cli_run: cannot start " TALLIX2_BIN "\n";
    ssize_t ignored = write(2, note, sizeof note - 1);
    (void)ignored;
    _exit(127);
  }
  if (pid > 0) setpgid(pid, pid);  // also here, so that no kill comes before it
  close(in_fd);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    close(out_pipe[0]);
    close(err_pipe[0]);
    return result;
  }

  // Read both pipes until both are closed. At the deadline kill the
  // program's process group and read on what it wrote until then, for a few
  // seconds at most (in case something outside the group holds a pipe).
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::seconds(60);
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_pipes = 2;
  while (open_pipes > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      if (result.hung) break;  // killed, and the pipes still not closed
      result.hung = true;
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      deadline = Clock::now() + std::chrono::seconds(5);
      continue;
    }
    const int ready = poll(fds, 2, static_cast<int>(left < 1000 ? left : 1000));
    if (ready < 0) {
      if (errno == EINTR) continue;
      ADD_FAILURE() << "poll: " << std::strerror(errno);
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_pipes;
      } else {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      }
    }
  }
  for (const pollfd& p : fds) {
    if (p.fd >= 0) close(p.fd);
  }
  int raw = 0;
  while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
  }
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;

  EXPECT_EQ("", result.err) << "standard error of " << shown;
  EXPECT_FALSE(result.hung) << shown << " still ran after a minute";
  return result;
}

// The same with `args` as a word list (see Words).
inline RunResult RunTallix2(const TempDir& dir, const std::string& args,
                            const std::string& input = "") {
  return RunTallix2(dir, Words(args), input);
}

// The banner that every run of tallix2 prints first.
constexpr const char* kBanner =
    " <KALDRI Psx Code Compiler 2.10>\n"
    " <TALLIX2 - www.kaldri-psx.example.org>\n"
    " <By Orrin Valemont - orrin@kaldri-psx.example.org>\n\n";

// The converters' opening lines for a run from `from` to `to`.
inline std::string Opening(const std::string& from, const std::string& to) {
  return "100% Working - No Known Bugs\n\nConverting " + from + " to " + to +
         " ... Please Wait...\n";
}

// The block a compile prints for a syntax error: `message` follows the line
// number after a blank.
inline std::string ErrorReport(int line, const std::string& message, int type) {
  return "Syntax Error:  Fatal Error!!\n  Line " + std::to_string(line) + " " + message +
         "\nError Type #" + std::to_string(type) + "\n";
}

#endif  // COMPILER_CLI_RUN_H_
