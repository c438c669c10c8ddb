// compiler/console/print.h - writes tallix2's console texts to standard
// output: texts and numbers in a row, Print("Line ", 12, ":\n").
//
// The C library's standard output carries them, buffered as it buffers them
// (a line at a time on a terminal); ReadKey flushes it before it waits. The
// C++ streams are left out on purpose: setting up their locales is a good
// part of a short run of tallix2.
#ifndef COMPILER_CONSOLE_PRINT_H_
#define COMPILER_CONSOLE_PRINT_H_

#include <charconv>
#include <cstdio>
#include <string_view>
#include <type_traits>

namespace print_detail {

inline void Put(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }
inline void Put(char c) { std::putchar(static_cast<unsigned char>(c)); }

// A whole number in decimal. Byte-sized types are characters, as in the
// streams: a uint8_t is widened to be printed as a number.
template <typename Number,
          std::enable_if_t<std::is_integral_v<Number> && (sizeof(Number) > 1), int> = 0>
void Put(Number n) {
  char digits[24];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, n);
  Put(std::string_view(digits, static_cast<size_t>(end.ptr - digits)));
}

}  // namespace print_detail

// Writes each part in turn: texts (a literal, a std::string or a view), single
// characters and whole numbers.
template <typename... Parts>
void Print(const Parts&... parts) {
  (print_detail::Put(parts), ...);
}

#endif  // COMPILER_CONSOLE_PRINT_H_
