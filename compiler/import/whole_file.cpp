/*
 * Loads a file into memory and swaps new contents into File2. WriteWholeFile first resolves links,
 * then sends anything that exists but is not regular to WriteInPlace; the rest goes through a
 * temporary file and a rename. While that runs, SignalGuard routes signals to a handler that finds
 * the temporary file through temp_name and temp_exists, globals that allow one such write at a
 * time.
 */
#include "compiler/import/whole_file.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "compiler/globals.h"
#include "compiler/text/messages.h"

namespace {

constexpr int kMaxLinks = 40;  // links followed to the file they name

// The temporary file being written, removed if a signal ends the program.
char temp_name[PATH_MAX + 32];
volatile sig_atomic_t temp_exists = 0;

void RemoveTempAndDie(int sig) {
  if (temp_exists) unlink(temp_name);
  // With the default action back, the raised signal ends the program as that signal, which its
  // parent can see.
  signal(sig, SIG_DFL);
  raise(sig);
}

// Holds the signals that end a program on RemoveTempAndDie while alive.
class SignalGuard {
 public:
  SignalGuard() {
    struct sigaction action = {};
    action.sa_handler = RemoveTempAndDie;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kCount; ++i) sigaction(kSignals[i], &action, &old_[i]);
  }
  ~SignalGuard() {
    for (int i = 0; i < kCount; ++i) sigaction(kSignals[i], &old_[i], nullptr);
  }
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

 private:
  static constexpr int kCount = 3;
  static constexpr int kSignals[kCount] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction old_[kCount];
};

// The file that `name` stands for: the end of its chain of symbolic links,
// which need not exist yet.
std::string FollowLinks(std::string name) {
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st;
    if (lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    char target[PATH_MAX];
    ssize_t length = readlink(name.c_str(), target, sizeof target - 1);
    if (length < 0) break;
    std::string to(target, static_cast<size_t>(length));
    size_t slash = name.rfind('/');
    // A relative target counts from the link's own folder: "a/b" pointing to "c" gives "a/c".
    name = (to[0] == '/' || slash == std::string::npos) ? to : name.substr(0, slash + 1) + to;
  }
  return name;
}

int WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return 1;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// A device or a FIFO takes the bytes where it is.
int WriteInPlace(const std::string& name, const std::string& bytes) {
  // O_NONBLOCK makes opening a FIFO without a reader fail instead of waiting.
  int fd = open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return FileError("Cannot Create", File2);
  // Writes must block again, or a full pipe would give EAGAIN, which WriteAll takes as failure.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  int failed = WriteAll(fd, bytes);
  if (close(fd) != 0) failed = 1;
  return failed ? FileError("Cannot Write To", File2) : 0;
}

}  // namespace

// Appends, so bytes keeps what it held before and, after a read error, the part already read.
int ReadWholeFile(const char* name, std::string& bytes) {
  std::FILE* in = std::fopen(name, "rb");
  if (in == nullptr) return 1;
  char block[1 << 16];
  size_t n;
  while ((n = std::fread(block, 1, sizeof block, in)) > 0) bytes.append(block, n);
  bool failed = std::ferror(in) != 0;
  std::fclose(in);
  return failed ? 1 : 0;
}

int SameFile() {
  struct stat from, to;
  if (stat(File1, &from) != 0 || stat(File2, &to) != 0) return 0;
  return from.st_dev == to.st_dev && from.st_ino == to.st_ino ? 1 : 0;
}

int WriteWholeFile(const std::string& bytes) {
  std::string name = FollowLinks(File2);
  struct stat st;
  bool exists = stat(name.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return WriteInPlace(name, bytes);
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once; 022 gives mode 0644.
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }

  size_t slash = name.rfind('/');
  std::string folder = slash == std::string::npos ? "." : name.substr(0, slash + 1);
  // The same folder keeps the rename within one file system, which it cannot cross.
  std::string pattern = folder + (slash == std::string::npos ? "/" : "") + ".tallix2-XXXXXX";
  if (pattern.size() >= sizeof temp_name) return FileError("Cannot Create", File2);
  SignalGuard guard;
  std::memcpy(temp_name, pattern.c_str(), pattern.size() + 1);
  int fd = mkstemp(temp_name);
  if (fd < 0) return FileError("Cannot Create", File2);
  temp_exists = 1;
  int failed = WriteAll(fd, bytes);
  // mkstemp creates the file with owner-only access, so the mode is set before the rename shows
  // it.
  if (fchmod(fd, mode) != 0) failed = 1;
  // A close can report a late write error, so it too must succeed before File2 is replaced.
  if (close(fd) != 0) failed = 1;
  if (failed) {
    unlink(temp_name);
    temp_exists = 0;
    return FileError("Cannot Write To", File2);
  }
  if (rename(temp_name, name.c_str()) != 0) {
    unlink(temp_name);
    temp_exists = 0;
    return FileError("Cannot Create", File2);
  }
  temp_exists = 0;
  return 0;
}
