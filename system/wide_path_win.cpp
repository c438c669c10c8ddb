/*
 * Converts names between UTF-8 and UTF-16 and builds extended-length paths. Both converters call
 * the system twice, first for the length and then for the text. WidePath starts from Wide and has
 * the system complete the path before it adds a prefix.
 */
#include <windows.h>

#include "system/wide_path.h"

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return std::wstring();
  const int size = static_cast<int>(utf8.size());
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, &wide[0], n);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, &utf8[0], n, nullptr, nullptr);
  return utf8;
}

std::wstring WidePath(const std::string& name) {
  std::wstring path = Wide(name);
  if (path.empty()) return path;
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  if (path.compare(0, 4, L"\\\\?\\") == 0) return path;
  // The whole path: the system's own rules for ".", ".." and a relative
  // name, before "\\?\" turns them off.
  DWORD n = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (n == 0) return path;
  std::wstring whole(n, L'\0');
  n = GetFullPathNameW(path.c_str(), n, &whole[0], nullptr);
  // The first call's count includes the terminating null and the second's does not, so this drops
  // it.
  whole.resize(n);
  if (whole.compare(0, 4, L"\\\\.\\") == 0) return whole;  // a device
  // A share's two leading backslashes give way to the prefix: \\server\share\a.txt becomes
  // \\?\UNC\server\share\a.txt.
  if (whole.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + whole.substr(2);
  return L"\\\\?\\" + whole;
}
