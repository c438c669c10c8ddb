#include "compiler/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "compiler/globals.h"

namespace {

// Classes of the command-line arguments.
constexpr int kSource = 1;
constexpr int kDestination = 2;
constexpr int kRomType = 3;
constexpr int kSwitch = 4;

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool Holds(const char* sw, const char* word) {
  std::string upper(sw);
  for (char& c : upper) c = Upper(c);
  return upper.find(word) != std::string::npos;
}

// 3 for a name ending in "bin", 6 for one ending in "txt"; any other name
// scores something else, or 0 when it cannot be scored at all.
int Score(const char* name) {
  if (name == nullptr) return 0;
  size_t length = std::strlen(name);
  if (length < 3) return 0;
  const char* tail = name + length - 3;
  const char bin[] = "BIN";
  const char txt[] = "TXT";
  int score = 0;
  for (int i = 0; i < 3; ++i) {
    char c = Upper(tail[i]);
    if (c == bin[i]) {
      score += 1;
    } else if (c == txt[i]) {
      score += 2;
    } else {
      return 0;
    }
  }
  return score;
}

// True for a cheat file's name, one ending in "cht".
bool IsChtName(const char* name) {
  if (name == nullptr) return false;
  size_t length = std::strlen(name);
  return length >= 3 && Upper(name[length - 3]) == 'C' && Upper(name[length - 2]) == 'H' &&
         Upper(name[length - 1]) == 'T';
}

}  // namespace

int ReadArguments(int arg, char** pass) {
  int RomType = 0;
  bool FirstSet = false;
  for (int i = 1; i < arg; ++i) {
    const char* a = pass[i];
    int type;
    if (std::strlen(a) == 1) {
      type = kRomType;
    } else if (a[0] == '/' && std::strchr(a + 1, '/') == nullptr) {
      type = kSwitch;
    } else if (!FirstSet) {
      type = kSource;
      FirstSet = true;
    } else {
      type = kDestination;
    }
    switch (type) {
      case kSource: File1 = a; break;
      case kDestination: File2 = a; break;
      case kRomType: RomType = a[0] - '0'; break;
      case kSwitch:
        if (Holds(a, "CASE")) CaseSens = 1;
        if (Holds(a, "CHECK")) CheckOnly = 1;
        break;
    }
  }
  return RomType;
}

int ConvertType() {
  int from = Score(File1);
  int to = Score(File2);
  if (from == 3 && to == 6) return kBinToTxt;
  if (from == 6 && to == 3) return kTxtToBin;
  if (IsChtName(File1) && to == 6) return kChtToTxt;
  return kNoDirection;
}

int FileExists(const char* fname) {
  // Opening a pipe would let the program that waits to write into it go
  // on, and find no reader once it is closed again.
  struct stat info;
  if (stat(fname, &info) == 0 && S_ISFIFO(info.st_mode)) return access(fname, R_OK) == 0 ? 1 : 0;
  int handle = open(fname, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) return 0;
  close(handle);
  return 1;
}

bool SameFile(const char* a, const char* b) {
  struct stat first, second;
  return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}
