/*
 * Keeps main's own arguments and leaves streams and console untouched.
 */
#include "system/program_start.h"

ProgramArguments::ProgramArguments(int arg, char** pass) : count_(arg), values_(pass) {}

ProgramArguments::~ProgramArguments() = default;
