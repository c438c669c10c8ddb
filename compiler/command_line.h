// compiler/command_line.h - what tallix2 makes of its command line: the run
// it is asked for.
#ifndef COMPILER_COMMAND_LINE_H_
#define COMPILER_COMMAND_LINE_H_

#include <string>

#include "compiler/run_settings.h"

// Classifies pass[1] to pass[arg - 1]: an argument of one character is the
// ROM type, one starting with "/" and holding no other "/" a switch ("CASE"
// anywhere in it, in any case, sets case_sensitive, "CHECK" check_only, /Y
// or /y alone yes; the first switch that is none of these is unknown_switch;
// "/home/me/codes.txt" is a file name), the first other one the source and
// the last other one the destination. A later ROM type replaces an earlier
// one. The direction is ConvertType's of the two names; for an import every
// file name before the destination is one of its sources.
RunSettings ReadArguments(int arg, char** pass);

// The direction from the last three characters of the two names, compared
// without regard to case: kTxtToBin for "txt" then "bin", kBinToTxt for
// "bin" then "txt", kChtToTxt for "cht" or a folder (a name ending in "/")
// then "txt", kChtToBin for the same then "bin"; from "txt" or "bin"
// to "cht" kTxtToCht or kBinToCht, to a folder (a name ending in "/")
// kTxtToFolder or kBinToFolder; else kNone (a name missing or shorter than
// three characters included). No dot is needed.
Direction ConvertType(const std::string& File1, const std::string& File2);

#endif  // COMPILER_COMMAND_LINE_H_
