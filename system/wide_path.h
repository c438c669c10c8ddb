// system/wide_path.h - Windows only: the UTF-8 names that the programs
// work with, as the UTF-16 paths of the system's wide calls, and back.
#ifndef SYSTEM_WIDE_PATH_H_
#define SYSTEM_WIDE_PATH_H_

#include <string>

// `utf8` as UTF-16.
std::wstring Wide(const std::string& utf8);

// `wide` as UTF-8.
std::string Utf8(const std::wstring& wide);

// The path `name` for the wide calls: whole (from the drive or the share
// on, "/" made "\") and marked "\\?\", so that it may be longer than 260
// characters. A device (NUL, CON) stays the device's own name.
std::wstring WidePath(const std::string& name);

#endif  // SYSTEM_WIDE_PATH_H_
