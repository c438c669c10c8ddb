/*
 * Splits a byte into its high and low four bits and writes each as a digit, so 0x3C gives '3' then
 * 'C'.
 */
#include "compiler/text/hex_pair.h"

#include "compiler/text/destination.h"

namespace {

char Digit(unsigned t) { return static_cast<char>(t < 10 ? '0' + t : 'A' + t - 10); }

}  // namespace

void MakeUpper(std::ostream& Put, uint8_t ch) {
  Put.put(Digit(ch / 16));
  Put.put(Digit(ch % 16));
}

void MakeUpper(Destination& Put, uint8_t ch) {
  Put.Put(static_cast<uint8_t>(Digit(ch / 16)));
  Put.Put(static_cast<uint8_t>(Digit(ch % 16)));
}
