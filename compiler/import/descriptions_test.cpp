#include "compiler/import/descriptions.h"
