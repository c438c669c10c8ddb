/*
 * Defines the run settings and the error table; a variable added here also needs a line in
 * reset_state to be cleared.
 */
#include "compiler/globals.h"

const char* File1 = nullptr;
const char* File2 = nullptr;
int CaseSens = 0;
int CheckOnly = 0;

int Error = 0;
uint64_t LineNum = 0;
char ER[kMaxErrors] = {};
uint64_t Er[kMaxErrors] = {};

void reset_state() {
  File1 = nullptr;
  File2 = nullptr;
  CaseSens = 0;
  CheckOnly = 0;
  Error = 0;
  LineNum = 0;
  for (int i = 0; i < kMaxErrors; ++i) {
    ER[i] = 0;
    Er[i] = 0;
  }
}
