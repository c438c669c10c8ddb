// tallix2_tests/tallix2_run.h - for the tests that run the built tallix2 as a
// user does: the run itself, over the test support library, and (from
// reports.h) the texts that every run prints.
#ifndef TALLIX2_TESTS_TALLIX2_RUN_H_
#define TALLIX2_TESTS_TALLIX2_RUN_H_

#include <string>
#include <vector>

#include "tallix2_tests/reports.h"
#include "test_support/run_program.h"
#include "test_support/temp_dir.h"

// The words of `line`, split on blanks. A word or part of one may be put in
// single quotes to hold blanks ('my codes.txt'), and '' is an empty word;
// nothing else is special (no double quotes, backslashes or globs). An
// unclosed quote fails the test.
std::vector<std::string> Words(const std::string& line);

// Runs the built tallix2 with exactly the arguments `args` in `dir`, with
// `input` as its standard input (a file: after its bytes the program meets
// the end of input), for a minute at most. tallix2 writes only to standard
// output, so every run also checks that its standard error stays empty and
// that it ended in time.
RunResult RunTallix2(const TempDir& dir, const std::vector<std::string>& args,
                     const std::string& input = "");

// The same with `args` as a word list (see Words).
RunResult RunTallix2(const TempDir& dir, const std::string& args, const std::string& input = "");

#endif  // TALLIX2_TESTS_TALLIX2_RUN_H_
