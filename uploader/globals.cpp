/*
 * Defines the program-wide variables; reset_state repeats their initial values, so a change to one
 * must be made in both places.
 */
#include "uploader/globals.h"

#include <iostream>

int16_t DATA_REG = 0x300;
int16_t STATUS_REG = 0x302;
int16_t AtEnd = 0;
uint32_t TimeOut = 0;
std::string File1;
int16_t OnTerminal = 0;

void reset_state() {
  DATA_REG = 0x300;
  STATUS_REG = 0x302;
  AtEnd = 0;
  TimeOut = 0;
  File1.clear();
  OnTerminal = 0;
  std::cout.flags(std::ios_base::dec | std::ios_base::skipws);
}
