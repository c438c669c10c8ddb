// test_support/emulator_cores.h - how a front end reads a key = value cheat
// file, and how two widely used emulator cores behind such front ends read
// the codes it hands them: for the tests, to see whether a code that a
// list exports does there what the list says. Written from what the cores
// are known to do, apart from the export's own rules.
#ifndef TEST_SUPPORT_EMULATOR_CORES_H_
#define TEST_SUPPORT_EMULATOR_CORES_H_

#include <cstdint>
#include <string>
#include <vector>

// One code of a cheat file as the front end reads it.
struct FrontEndCode {
  std::string description;  // from its opening quote up to the next quote
  std::string value;        // the code, likewise
  bool enabled = false;
};

// The codes of a key = value file, in the order of K; "" and false for a
// key that is missing.
std::vector<FrontEndCode> ReadFrontEnd(const std::string& file);

// The two cores.
enum class Core {
  kJoining,  // cuts at most 64 runs of digits, joins 8 and 4 into one line
  kPairing,  // takes runs in pairs, drops empty lines, and after a code it
             // refuses leaves every later code off
};

struct CoreLine {
  uint32_t address;
  uint16_t value;
  bool operator==(const CoreLine& o) const { return address == o.address && value == o.value; }
};

// What a core makes of one code.
struct CoreCode {
  bool runs = false;            // false: refused, or left off after a refusal
  std::vector<CoreLine> lines;  // the lines it applies when it runs
};

// What `core` makes of each code of a file, in order.
std::vector<CoreCode> ReadWithCore(Core core, const std::vector<FrontEndCode>& codes);

#endif  // TEST_SUPPORT_EMULATOR_CORES_H_
