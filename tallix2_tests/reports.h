// tallix2_tests/reports.h - what tallix2 prints around every conversion,
// for the tests that run the built program and those that call a
// conversion in the process.
#ifndef TALLIX2_TESTS_REPORTS_H_
#define TALLIX2_TESTS_REPORTS_H_

#include <string>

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

#endif  // TALLIX2_TESTS_REPORTS_H_
