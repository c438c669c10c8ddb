// compiler/cli_run.h - for the tests that run the built tallix2 as a user
// does: a fresh folder per case, standard input from a file, standard output
// and the files' bytes read back.
#ifndef COMPILER_CLI_RUN_H_
#define COMPILER_CLI_RUN_H_

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// A temporary folder, removed with everything in it when the value goes.
class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/tallix2_test_XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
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
};

// Runs tallix2 with `args` (a shell word list) in `dir`, with `input` as its
// standard input.
inline RunResult RunTallix2(const TempDir& dir, const std::string& args,
                            const std::string& input = "") {
  std::string in = dir.path() + ".stdin";
  std::string out = dir.path() + ".stdout";
  std::ofstream(in, std::ios::binary) << input;
  std::string command = "cd '" + dir.path() + "' && '" TALLIX2_BIN "' " + args + " <'" + in +
                        "' >'" + out + "' 2>&1";
  int raw = std::system(command.c_str());
  RunResult result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ""};
  std::ifstream captured(out, std::ios::binary);
  std::ostringstream bytes;
  bytes << captured.rdbuf();
  result.out = bytes.str();
  std::remove(in.c_str());
  std::remove(out.c_str());
  return result;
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

#endif  // COMPILER_CLI_RUN_H_
