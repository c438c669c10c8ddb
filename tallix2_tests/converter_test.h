// tallix2_tests/converter_test.h - the fixture of the tests that call one ROM
// type's two converters directly: each test its own pair of files, and the
// console gathered in a string.
#ifndef TALLIX2_TESTS_CONVERTER_TEST_H_
#define TALLIX2_TESTS_CONVERTER_TEST_H_

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "compiler/run_settings.h"
#include "tallix2_tests/reports.h"
#include "test_support/temp_dir.h"

// A ROM type's two converters.
struct Converters {
  char rom;  // '1' or '2'
  int (*txt_to_bin)(const RunSettings&);
  int (*bin_to_txt)(const RunSettings&);
};

class ConverterTest : public testing::Test {
 protected:
  explicit ConverterTest(const Converters& converters) : converters_(converters) {}

  // ctest may run the tests side by side, and several builds too: each
  // test its own folder, removed with its files.
  void SetUp() override {
    txt_ = dir_.File("list.txt");
    bin_ = dir_.File("list.bin");
  }

  static void Write(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(WriteFile(path, bytes)) << path;
  }
  static std::string Read(const std::string& path) { return ReadFile(path); }

  // Compiles `text`; the binary written is in bin(), the console in out_.
  int Compile(const std::string& text, int case_sens = 0) {
    Write(txt_, text);
    return Convert(converters_.txt_to_bin, txt_, bin_, case_sens);
  }
  // Converts `bytes` to text, into a new file: the text written is in
  // txt(), the console in out_.
  int ToText(const std::string& bytes) {
    Write(bin_, bytes);
    std::remove(txt_.c_str());
    return Convert(converters_.bin_to_txt, bin_, txt_);
  }
  std::string bin() const { return Read(bin_); }
  std::string txt() const { return Read(txt_); }
  // The converters' opening lines, for the files of the last run.
  std::string Opening() const { return ::Opening(run_.source, run_.destination); }

  // Runs `convert` from `from` to `to`, the console in out_.
  int Convert(int (*convert)(const RunSettings&), const std::string& from, const std::string& to,
              int case_sens = 0) {
    run_ = RunSettings{};
    run_.source = from;
    run_.destination = to;
    run_.case_sensitive = case_sens != 0;
    out_.clear();
    run_.console = Console(out_);
    return convert(run_);
  }

  Converters converters_;
  TempDir dir_;
  std::string txt_, bin_, out_;
  RunSettings run_;  // the last run's
};

#endif  // TALLIX2_TESTS_CONVERTER_TEST_H_
