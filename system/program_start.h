// system/program_start.h - what both programs do first: their arguments
// and standard streams as the rest of the program expects them on every
// system.
#ifndef SYSTEM_PROGRAM_START_H_
#define SYSTEM_PROGRAM_START_H_

#include <string>
#include <vector>

// The program's arguments, in UTF-8, with the standard streams set up. On
// Linux these are main's own, as the shell gave them. On Windows they are
// read from the wide command line, and an argument that holds * or ? in
// its last name is the names of the files it matches, sorted, as a shell
// gives them (left as typed when it matches none); standard input, output
// and error pass every byte as it is, and the console shows UTF-8 until the
// value goes, which puts the console's code page back.
class ProgramArguments {
 public:
  ProgramArguments(int arg, char** pass);
  ~ProgramArguments();
  ProgramArguments(const ProgramArguments&) = delete;
  ProgramArguments& operator=(const ProgramArguments&) = delete;

  int count() const { return count_; }
  char** values() { return values_; }

 private:
  int count_;
  char** values_;
  std::vector<std::string> held_;  // the texts that values_ points to
  std::vector<char*> pointers_;
  unsigned console_code_page_ = 0;  // Windows: the one before, or 0
};

#endif  // SYSTEM_PROGRAM_START_H_
