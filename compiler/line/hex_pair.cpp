/*
 * Writes a byte's two table digits unformatted, ignoring stream width.
 */
#include "compiler/line/hex_pair.h"

void MakeUpper(std::ostream& Put, uint8_t ch) { Put.write(kHexPairs.pair[ch], 2); }
