#include "compiler/gs199/txt_to_bin.h"

int Conv_19_Txt_to_Bin() { return 1; }
