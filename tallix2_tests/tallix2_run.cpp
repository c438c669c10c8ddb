/*
 * Splits a test's argument line into words and runs the built tallix2 with them in the test's
 * folder. The string form of RunTallix2 only calls Words and passes on to the vector form, so both
 * make the same checks. A failed check is recorded without ending the test, and the caller still
 * gets the result.
 */
#include "tallix2_tests/tallix2_run.h"

#include <gtest/gtest.h>

std::vector<std::string> Words(const std::string& line) {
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
      // Set by the quote itself, not by a character, so that '' still gives a word.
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

RunResult RunTallix2(const TempDir& dir, const std::vector<std::string>& args,
                     const std::string& input) {
  RunOptions options;
  options.folder = dir.path();
  options.input = input;
  RunResult result = RunProgram(TALLIX2_BIN, args, options);
  std::string shown = "tallix2";
  for (const std::string& a : args) shown += " [" + a + "]";
  EXPECT_EQ("", result.err) << "standard error of " << shown;
  EXPECT_FALSE(result.hung) << shown << " still ran after a minute";
  return result;
}

RunResult RunTallix2(const TempDir& dir, const std::string& args, const std::string& input) {
  return RunTallix2(dir, Words(args), input);
}
