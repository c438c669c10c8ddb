#include "compiler/gs199/bin_to_txt.h"

int Conv_19_Bin_to_Txt() { return 1; }
