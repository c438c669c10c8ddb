// bench/floor.h - the floor of a run: a static C program that makes the
// same system calls as a traced run of tallix2, in the same order, with the
// same sizes and the same bytes, and does nothing else. A run of tallix2
// measured against its floor leaves only tallix2's own work in the ratio.
//
// The trace is strace's (-xx, whole buffers). The calls that the C library
// makes before main (those of an empty static C program, matched in order)
// are the floor's own start too, and exit_group is its return from main;
// every other call is written out as one statement. The bytes that the run
// wrote come from a file that the floor maps first: that open, mmap and
// close are left out when the floor is checked against the trace.
#ifndef BENCH_FLOOR_H_
#define BENCH_FLOOR_H_

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

// One line of a trace: `name(args) = ret`.
struct Call {
  std::string name;
  std::vector<std::string> args;
  std::string ret;
};

// Starts the program args[0] with `args`, standard input from /dev/null,
// standard output to `out` and standard error to /dev/null, as every
// measured run and every tool run is started. Returns the child's process
// id, or -1 when the fork failed.
inline pid_t StartProgram(const std::vector<std::string>& args, const std::string& out) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open("/dev/null", O_WRONLY);
    if (in < 0 || o < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(o, 1);
    dup2(err, 2);
    for (int fd : {in, o, err}) {
      if (fd > 2) close(fd);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Runs `args` (no shell) with standard input from /dev/null, standard
// output to `out` (removed first) and standard error to /dev/null; its exit
// status, or 128 + the signal.
inline int RunProgram(const std::vector<std::string>& args, const std::string& out) {
  std::remove(out.c_str());
  const pid_t pid = StartProgram(args, out);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The calls of an strace -xx file of one process; false when a line is
// not a finished call (a signal, a call cut in two).
inline bool ReadTrace(const std::string& file, std::vector<Call>& calls, std::string& error) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("+++ ", 0) == 0) continue;
    const size_t open = line.find('(');
    if (open == std::string::npos || line.rfind("--- ", 0) == 0) {
      error = "not a call: " + line.substr(0, 200);
      return false;
    }
    Call call;
    call.name = line.substr(0, open);
    int depth = 0;
    bool quoted = false;
    std::string arg;
    size_t i = open + 1;
    for (; i < line.size(); ++i) {
      const char c = line[i];
      if (quoted) {
        arg += c;
        if (c == '"') quoted = false;
        continue;
      }
      if (c == '"') quoted = true;
      if (depth == 0 && (c == ',' || c == ')')) {
        while (!arg.empty() && arg[0] == ' ') arg.erase(0, 1);
        if (!arg.empty()) call.args.push_back(arg);
        arg.clear();
        if (c == ')') break;
        continue;
      }
      if (c == '(' || c == '{' || c == '[') ++depth;
      if (c == ')' || c == '}' || c == ']') --depth;
      arg += c;
    }
    const size_t eq = line.find(" = ", i);
    if (i == line.size() || eq == std::string::npos) {
      error = "a call without its end: " + line.substr(0, 200);
      return false;
    }
    call.ret = line.substr(eq + 3);
    if (call.ret.find("<unfinished") != std::string::npos) {
      error = "a call without its end: " + line.substr(0, 200);
      return false;
    }
    calls.push_back(call);
  }
  return true;
}

// Which of `calls` are the C library's start: the calls of `start` (the
// names of an empty program's calls, exit_group last) matched in order.
inline std::vector<bool> StartCalls(const std::vector<Call>& calls,
                                    const std::vector<std::string>& start) {
  std::vector<bool> is_start(calls.size(), false);
  size_t s = 0;
  for (size_t i = 0; i < calls.size() && s < start.size(); ++i) {
    if (start[s] == "exit_group") break;
    if (calls[i].name == start[s]) {
      is_start[i] = true;
      ++s;
    }
  }
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].name == "exit_group") is_start[i] = true;
  }
  return is_start;
}

inline unsigned long long Number(const std::string& text) {
  return text == "NULL" ? 0 : std::strtoull(text.c_str(), nullptr, 0);
}

// The bytes of a string that strace wrote with -xx.
inline std::string Bytes(const std::string& text) {
  std::string bytes;
  for (size_t i = 1; i + 3 < text.size(); i += 4) {
    bytes += static_cast<char>(std::strtoul(text.substr(i + 2, 2).c_str(), nullptr, 16));
  }
  return bytes;
}

// A set of signals as C statements on `set`: "[HUP INT]", "~[RTMIN RT_1]".
inline std::string SignalSet(const std::string& text, const std::string& set) {
  const bool all = text[0] == '~';
  std::string out = all ? "sigfillset(&" + set + ");" : "sigemptyset(&" + set + ");";
  std::stringstream names(text.substr(all ? 2 : 1, text.size() - (all ? 3 : 2)));
  std::string name;
  while (names >> name) {
    std::string sig = name == "RTMIN"             ? "SIGRTMIN"
                      : name.rfind("RT_", 0) == 0 ? "SIGRTMIN+" + name.substr(3)
                                                  : "SIG" + name;
    out += std::string(all ? " sigdelset(&" : " sigaddset(&") + set + ", " + sig + ");";
  }
  return out;
}

// The value of `field=` in a structure that strace wrote.
inline std::string Field(const std::string& text, const std::string& field) {
  size_t at = text.find(field + "=");
  if (at == std::string::npos) return "";
  at += field.size() + 1;
  int depth = 0;
  size_t end = at;
  for (; end < text.size(); ++end) {
    const char c = text[end];
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') {
      if (depth == 0) break;
      --depth;
    }
    if (c == ',' && depth == 0) break;
  }
  return text.substr(at, end - at);
}

// Writes the floor of `calls` (a whole trace) as C to `c_file`, the bytes
// that it writes to `bytes_file` (an absolute path, mapped by the floor).
inline bool WriteFloor(const std::vector<Call>& calls, const std::vector<bool>& is_start,
                       const std::string& c_file, const std::string& bytes_file,
                       std::string& error) {
  std::string bytes, body;
  unsigned long long brk_base = 0, read_max = 1;
  struct Mapping {
    unsigned long long addr, size;
    int n;
  };
  std::vector<Mapping> maps;
  int next_map = 0;
  // A traced address of a mapping as the floor's expression.
  auto mapped = [&maps](const std::string& text, std::string& expr) {
    const unsigned long long addr = Number(text);
    for (const Mapping& m : maps) {
      if (addr >= m.addr && addr < m.addr + m.size) {
        expr = "(char*)m" + std::to_string(m.n) + " + " + std::to_string(addr - m.addr);
        return true;
      }
    }
    return false;
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    const Call& c = calls[i];
    const std::vector<std::string>& a = c.args;
    if (is_start[i]) {
      if (c.name == "brk") brk_base = Number(c.ret);
      continue;
    }
    auto join = [&a](size_t from) {
      std::string s;
      for (size_t k = from; k < a.size(); ++k) s += ", " + a[k];
      return s;
    };
    std::string s;
    std::string expr;
    if (c.name == "read" || c.name == "pread64") {
      read_max = std::max(read_max, Number(a[2]));
      s = "syscall(SYS_" + c.name + ", " + a[0] + ", rbuf" + join(2) + ");";
    } else if (c.name == "write" || c.name == "pwrite64") {
      const std::string b = Bytes(a[1]);
      if (b.size() != Number(a[2])) {
        error = "a write whose bytes the trace does not hold whole";
        return false;
      }
      s = "syscall(SYS_" + c.name + ", " + a[0] + ", bytes + " + std::to_string(bytes.size()) +
          join(2) + ");";
      bytes += b;
    } else if (c.name == "brk") {
      s = a[0] == "NULL"
              ? "syscall(SYS_brk, 0);"
              : "syscall(SYS_brk, base + " +
                    std::to_string(static_cast<long long>(Number(a[0]) - brk_base)) + "LL);";
    } else if (c.name == "mmap") {
      if (a[0] != "NULL" && !mapped(a[0], expr)) {
        error = "an mmap at an address that the floor does not know";
        return false;
      }
      const int n = next_map++;
      maps.push_back(Mapping{Number(c.ret), Number(a[1]), n});
      s = "m" + std::to_string(n) + " = (void*)syscall(SYS_mmap, " + (a[0] == "NULL" ? "0" : expr) +
          join(1) + ");";
      body += "  void* m" + std::to_string(n) + ";\n";
    } else if (c.name == "munmap" || c.name == "mprotect" || c.name == "madvise" ||
               c.name == "mremap") {
      if (!mapped(a[0], expr)) {
        error = "a " + c.name + " of memory that the floor does not know";
        return false;
      }
      if (c.name == "mremap") {
        const int n = next_map++;
        maps.push_back(Mapping{Number(c.ret), Number(a[2]), n});
        body += "  void* m" + std::to_string(n) + ";\n";
        s = "m" + std::to_string(n) + " = (void*)syscall(SYS_mremap, " + expr + join(1) + ");";
      } else {
        s = "syscall(SYS_" + c.name + ", " + expr + join(1) + ");";
      }
    } else if (c.name == "newfstatat") {
      s = "syscall(SYS_newfstatat, " + a[0] + ", " + a[1] + ", &st, " + a[3] + ");";
    } else if (c.name == "fstat") {
      s = "syscall(SYS_fstat, " + a[0] + ", &st);";
    } else if (c.name == "getrandom") {
      if (Number(a[1]) > 256) {
        error = "a getrandom of more than 256 bytes";
        return false;
      }
      s = "syscall(SYS_getrandom, rnd" + join(1) + ");";
    } else if (c.name == "getdents64") {
      read_max = std::max(read_max, Number(a[2]));
      s = "syscall(SYS_getdents64, " + a[0] + ", rbuf, " + a[2] + ");";
    } else if (c.name == "readlink") {
      read_max = std::max(read_max, Number(a[2]));
      s = "syscall(SYS_readlink, " + a[0] + ", rbuf, " + a[2] + ");";
    } else if (c.name == "rt_sigaction") {
      s = "{ struct sigaction act, old;";
      if (a[1] != "NULL") {
        const std::string handler = Field(a[1], "sa_handler");
        std::string flags = Field(a[1], "sa_flags");
        for (const char* drop : {"SA_RESTORER|", "|SA_RESTORER", "SA_RESTORER"}) {
          const size_t at = flags.find(drop);
          if (at != std::string::npos) flags.erase(at, std::strlen(drop));
        }
        if (flags.empty()) flags = "0";
        s += " memset(&act, 0, sizeof act); act.sa_handler = " +
             std::string(handler == "SIG_DFL" || handler == "SIG_IGN" ? handler : "Handler") +
             "; act.sa_flags = " + flags + "; " + SignalSet(Field(a[1], "sa_mask"), "act.sa_mask");
      }
      s += " sigaction(" + a[0] + ", " + (a[1] == "NULL" ? "0" : "&act") + ", " +
           (a[2] == "NULL" ? "0" : "&old") + "); }";
    } else if (c.name == "rt_sigprocmask") {
      s = "{ sigset_t set, old; ";
      if (a[1] != "NULL") s += SignalSet(a[1], "set");
      s += " syscall(SYS_rt_sigprocmask, " + a[0] + ", " + (a[1] == "NULL" ? "0" : "&set") + ", " +
           (a[2] == "NULL" ? "0" : "&old") + ", 8); }";
    } else if (c.name == "openat" || c.name == "close" || c.name == "umask" || c.name == "fchmod" ||
               c.name == "fchmodat" || c.name == "fcntl" || c.name == "renameat" ||
               c.name == "renameat2" || c.name == "mkdirat" || c.name == "unlinkat" ||
               c.name == "lseek" || c.name == "ftruncate" || c.name == "fsync" ||
               c.name == "fdatasync" || c.name == "dup" || c.name == "dup2" || c.name == "dup3" ||
               c.name == "faccessat" || c.name == "faccessat2" || c.name == "getpid" ||
               c.name == "getuid" || c.name == "geteuid" || c.name == "getgid" ||
               c.name == "getegid") {
      s = "syscall(SYS_" + c.name + join(0) + ");";
    } else {
      error = "a call the floor cannot make yet: " + c.name;
      return false;
    }
    body += "  " + s + "\n";
  }
  std::string exit_status = "0";
  for (const Call& c : calls) {
    if (c.name == "exit_group") exit_status = c.args.at(0);
  }
  std::ofstream bin(bytes_file, std::ios::binary);
  bin.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::ofstream out(c_file);
  out << "// The floor of a traced run, made by bench/floor.h.\n"
         "#define _GNU_SOURCE\n#include <fcntl.h>\n#include <signal.h>\n#include <string.h>\n"
         "#include <sys/mman.h>\n#include <sys/random.h>\n#include <sys/stat.h>\n"
         "#include <sys/syscall.h>\n#include <unistd.h>\n"
      << "static char rbuf[" << read_max << "];\nstatic char rnd[256];\nstatic struct stat st;\n"
      << "static void Handler(int sig) { (void)sig; }\n"
      << "int main(void) {\n  char* base = sbrk(0);\n  (void)base; (void)rnd; (void)rbuf;\n"
      << "  (void)st; (void)Handler;\n  const char* bytes = 0;\n";
  if (!bytes.empty()) {
    out << "  int fd = open(\"" << bytes_file << "\", O_RDONLY);\n"
        << "  bytes = mmap(0, " << bytes.size() << ", PROT_READ, MAP_PRIVATE, fd, 0);\n"
        << "  close(fd);\n";
  }
  out << "  (void)bytes;\n" << body << "  return " << exit_status << ";\n}\n";
  out.close();
  bin.close();
  if (out.fail() || bin.fail()) {
    error = "cannot write " + (out.fail() ? c_file : bytes_file) + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// A call as the floor's check compares it: addresses, random bytes and the
// break (as its distance from `brk_base`) made alike.
inline std::string Compared(const Call& c, unsigned long long brk_base) {
  if (c.name == "brk") {
    return "brk(" + (c.args[0] == "NULL" ? "NULL" : std::to_string(Number(c.args[0]) - brk_base)) +
           ") = " + std::to_string(Number(c.ret) - brk_base);
  }
  std::string text = c.name + "(";
  for (size_t k = 0; k < c.args.size(); ++k) {
    text += (k ? ", " : "") + (c.name == "getrandom" && k == 0 ? "R" : c.args[k]);
  }
  text += ") = " + c.ret;
  std::string out;
  for (size_t i = 0; i < text.size();) {  // 0x and 8 or more digits: an address
    size_t j = i + 2;
    if (text.compare(i, 2, "0x") == 0) {
      while (j < text.size() && std::isxdigit(static_cast<unsigned char>(text[j]))) ++j;
      if (j - i >= 10) {
        out += "ADDR";
        i = j;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// The calls of a trace after the C library's start, as compared; `skip`
// leaves out as many of the first ones (the floor's mapping of its bytes).
inline std::vector<std::string> ComparedCalls(const std::vector<Call>& calls,
                                              const std::vector<bool>& is_start, size_t skip) {
  std::vector<std::string> out;
  unsigned long long brk_base = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (is_start[i]) {
      if (calls[i].name == "brk") brk_base = Number(calls[i].ret);
      continue;
    }
    if (skip > 0) {
      --skip;
      continue;
    }
    out.push_back(Compared(calls[i], brk_base));
  }
  return out;
}

// Copies the program `from` to `to` (mode 0755) in one write of all its
// bytes, as an install copies it, and returns whether it could. A program
// just linked sits in the page cache in the small pieces that the linker
// wrote, and each of its starts then takes more page faults than the same
// program installed, or read back from the disk: 20 to 70 us more on a run
// of half a millisecond, which would be counted as the program's own work.
// Every program measured here, and each floor, runs from such a copy.
inline bool CopyAsInstalled(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  const std::string bytes = read.str();
  const std::string temporary = to + ".copying";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
  if (!in || bytes.empty() || fd < 0) {
    if (fd >= 0) close(fd);
    return false;
  }
  const bool whole = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  return close(fd) == 0 && whole && rename(temporary.c_str(), to.c_str()) == 0;
}

// The names of the calls of an empty static C program, linked with `link`
// (-static-pie or -static): the C library's start.
inline bool StartOfC(const std::string& gcc, const std::string& strace, const std::string& link,
                     std::vector<std::string>& names, std::string& error) {
  {
    std::ofstream c("floor_empty.c");
    c << "int main(void) { return 0; }\n";
  }
  if (RunProgram({gcc, "-O2", link, "-o", "floor_empty", "floor_empty.c"}, "floor.out") != 0 ||
      RunProgram({strace, "-xx", "-o", "floor_empty.trace", "./floor_empty"}, "floor.out") != 0) {
    error = "cannot build or trace an empty C program";
    return false;
  }
  std::vector<Call> calls;
  if (!ReadTrace("floor_empty.trace", calls, error)) return false;
  for (const Call& c : calls) names.push_back(c.name);
  return true;
}

// What makes a floor: the tools, how the floor is linked, the start of an
// empty C program.
struct FloorTools {
  std::string gcc, strace, link;
  std::vector<std::string> start;
};

inline bool FloorToolsOf(const std::string& gcc, const std::string& strace, FloorTools& tools,
                         std::string& error) {
  tools.gcc = gcc;
  tools.strace = strace;
  for (const char* link : {"-static-pie", "-static"}) {
    tools.start.clear();
    if (StartOfC(gcc, strace, link, tools.start, error)) {
      tools.link = link;
      return true;
    }
  }
  return false;
}

// Traces `run` (a full command line, run in the working folder) and makes
// its floor, the program `name` (in the working folder; `name`.c its
// source, `name`.bytes what it writes). `clean` removes the run's
// destination; it is called before each traced run. Then runs the floor
// under strace and checks that it made the same calls with the same bytes.
// False, with the reason, when a step fails or the calls differ.
inline bool MakeFloor(const FloorTools& tools, const std::vector<std::string>& run,
                      const std::string& name, void (*clean)(const std::string&),
                      const std::string& destination, std::string& error) {
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd) == nullptr) return false;
  const std::string bytes_file = std::string(cwd) + "/" + name + ".bytes";
  std::vector<std::string> traced = {tools.strace, "-xx", "-s",
                                     "1000000000", "-o",  name + ".trace"};
  traced.insert(traced.end(), run.begin(), run.end());
  clean(destination);
  RunProgram(traced, name + ".out");
  std::vector<Call> calls;
  if (!ReadTrace(name + ".trace", calls, error)) return false;
  const std::vector<bool> is_start = StartCalls(calls, tools.start);
  if (!WriteFloor(calls, is_start, name + ".c", bytes_file, error)) return false;
  if (RunProgram({tools.gcc, "-O1", "-w", tools.link, "-o", name, name + ".c"}, name + ".out") !=
          0 ||
      !CopyAsInstalled(name, name)) {
    error = "gcc cannot build " + name + ".c";
    return false;
  }
  clean(destination);
  RunProgram({tools.strace, "-xx", "-s", "1000000000", "-o", name + ".floor.trace", "./" + name},
             name + ".out");
  std::vector<Call> floor_calls;
  if (!ReadTrace(name + ".floor.trace", floor_calls, error)) return false;
  std::ifstream bytes(bytes_file, std::ios::binary | std::ios::ate);
  const bool mapped = bytes.tellg() > 0;
  const std::vector<std::string> want = ComparedCalls(calls, is_start, 0);
  const std::vector<std::string> got =
      ComparedCalls(floor_calls, StartCalls(floor_calls, tools.start), mapped ? 3 : 0);
  for (size_t i = 0; i < want.size() || i < got.size(); ++i) {
    if (i >= want.size() || i >= got.size() || want[i] != got[i]) {
      error = "the floor's call " + std::to_string(i + 1) +
              " differs:\n  run:   " + (i < want.size() ? want[i].substr(0, 300) : "(none)") +
              "\n  floor: " + (i < got.size() ? got[i].substr(0, 300) : "(none)");
      return false;
    }
  }
  return true;
}

}  // namespace bench

#endif  // BENCH_FLOOR_H_
