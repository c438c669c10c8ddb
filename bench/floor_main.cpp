// bench/floor_main.cpp - makes the floor of one run by hand:
//   build/bench_floor NAME DESTINATION PROGRAM ARGS...
// traces PROGRAM ARGS... in the working folder (DESTINATION removed before
// each run), writes NAME.c, NAME.bytes and the static program NAME, runs it
// under strace and checks that it makes the same calls with the same bytes.
// Needs gcc and strace on the path; exits 0 when the floor matches.
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/floor.h"

namespace {

std::string FindProgram(const char* name) {
  const char* path = std::getenv("PATH");
  std::stringstream split(path != nullptr ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(split, dir, ':')) {
    const std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

void Remove(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_floor NAME DESTINATION PROGRAM ARGS...\n");
    return 2;
  }
  const std::string gcc = FindProgram("gcc");
  const std::string strace = FindProgram("strace");
  if (gcc.empty() || strace.empty()) {
    std::fprintf(stderr, "bench_floor: needs gcc and strace\n");
    return 2;
  }
  bench::FloorTools tools;
  std::string error;
  if (!bench::FloorToolsOf(gcc, strace, tools, error)) {
    std::fprintf(stderr, "bench_floor: %s\n", error.c_str());
    return 2;
  }
  const std::vector<std::string> run(argv + 3, argv + argc);
  if (!bench::MakeFloor(tools, run, argv[1], Remove, argv[2], error)) {
    std::fprintf(stderr, "bench_floor: %s\n", error.c_str());
    return 1;
  }
  std::printf("bench_floor: %s makes the calls of the run, with its bytes\n", argv[1]);
  return 0;
}
