// bench/compile_bench.cpp - times the compiles and the conversions to text
// on a generated list of the size given in megabytes (default 100):
//   build/compile_bench [megabytes]
// Prints the speed of each. Not a test: the numbers depend on the machine.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "compiler/globals.h"
#include "compiler/gs199/bin_to_txt.h"
#include "compiler/gs199/txt_to_bin.h"
#include "compiler/gs200/bin_to_txt.h"
#include "compiler/gs200/txt_to_bin.h"

namespace {

// Games of ten codes of three lines, and every hundredth game a long run of
// comments, so that the look-aheads cross the reader's buffer.
uint64_t WriteList(const std::string& path, uint64_t bytes) {
  std::ofstream out(path, std::ios::binary);
  uint64_t written = 0;
  for (int game = 0; written < bytes; ++game) {
    std::string text = "\"Bench Game " + std::to_string(game) + "\"\r\n";
    if (game % 100 == 0) {
      for (int i = 0; i < 5000; ++i) text += "# a comment line that the compile passes over\r\n";
    }
    for (int code = 0; code < 10; ++code) {
      text += "\"infinite health " + std::to_string(code) + "\"\r\n";
      for (int line = 0; line < 3; ++line) text += "80012345 FFFF\r\n";
    }
    text += ".end\r\n\r\n";
    out << text;
    written += text.size();
  }
  return written;
}

double Seconds(int (*convert)(), const std::string& from, const std::string& to) {
  reset_state();
  File1 = from.c_str();
  File2 = to.c_str();
  std::streambuf* console = std::cout.rdbuf(nullptr);  // keep the messages out
  auto start = std::chrono::steady_clock::now();
  convert();
  auto end = std::chrono::steady_clock::now();
  std::cout.rdbuf(console);
  return std::chrono::duration<double>(end - start).count();
}

uint64_t Size(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  return static_cast<uint64_t>(in.tellg());
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t megabytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100;
  char folder[] = "/tmp/compile_bench_XXXXXX";
  if (mkdtemp(folder) == nullptr) return 1;
  const std::string txt = std::string(folder) + "/list.txt";
  const std::string bin = std::string(folder) + "/list.bin";
  const std::string back = std::string(folder) + "/back.txt";
  const double mb = static_cast<double>(WriteList(txt, megabytes << 20)) / (1 << 20);

  struct Run {
    const char* name;
    int (*convert)();
  };
  for (const Run& run : {Run{"GS 2.00", Conv_20_Txt_to_Bin}, Run{"GS 1.99", Conv_19_Txt_to_Bin}}) {
    double s = Seconds(run.convert, txt, bin);
    std::printf("%s compile of %.1f MB: %.2f s, %.1f MB/s\n", run.name, mb, s, mb / s);
    const double bin_mb = static_cast<double>(Size(bin)) / (1 << 20);
    int (*to_text)() = run.convert == Conv_20_Txt_to_Bin ? Conv_20_Bin_to_Txt : Conv_19_Bin_to_Txt;
    s = Seconds(to_text, bin, back);
    std::printf("%s conversion to text of %.1f MB: %.2f s, %.1f MB/s\n", run.name, bin_mb, s,
                bin_mb / s);
  }
  std::remove(txt.c_str());
  std::remove(bin.c_str());
  std::remove(back.c_str());
  rmdir(folder);
  return 0;
}
