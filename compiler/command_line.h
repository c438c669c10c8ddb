// compiler/command_line.h - what tallix2 makes of its command line: the run
// settings, the ROM type, and the direction of the conversion.
#ifndef COMPILER_COMMAND_LINE_H_
#define COMPILER_COMMAND_LINE_H_

// Direction of a conversion, from the names of the two files.
constexpr int kNoDirection = 0;
constexpr int kTxtToBin = 1;  // a compile
constexpr int kBinToTxt = 2;  // a conversion to text
constexpr int kChtToTxt = 3;  // an import of a cheat file

// Classifies pass[1] to pass[arg - 1] and sets File1, File2, CaseSens and
// CheckOnly: an argument of one character is the ROM type, one starting with
// "/" and holding no other "/" a switch ("CASE" anywhere in it, in any case,
// sets CaseSens, "CHECK" CheckOnly; "/home/me/codes.txt" is a file name), the first other one the
// source and the last other one the destination. A later ROM
// type replaces an earlier one. Returns the ROM type (its character minus
// "0"), or 0 when none was given.
int ReadArguments(int arg, char** pass);

// The direction from the last three characters of File1 and File2, compared
// without regard to case: kTxtToBin for "txt" then "bin", kBinToTxt for
// "bin" then "txt", kChtToTxt for "cht" then "txt", else kNoDirection (a
// name missing or shorter than three characters included). No dot is needed.
int ConvertType();

// 1 when the named file can be opened for reading, else 0. A named pipe
// is not opened, only its permission looked at.
int FileExists(const char* fname);

// True when both names are one file (the same device and inode: a hard
// link, or a symbolic link to the other).
bool SameFile(const char* a, const char* b);

#endif  // COMPILER_COMMAND_LINE_H_
