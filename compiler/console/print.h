// compiler/console/print.h - writes tallix2's console texts: texts and
// numbers in a row, Print(console, "Line ", 12, ":\n"), to the console that
// the caller hands in.
//
// The console of a run is standard output: the C library's standard output
// carries the texts, buffered as it buffers them (a line at a time on a
// terminal); ReadKey flushes it before it waits. The C++ streams are left out
// on purpose: setting up their locales is a good part of a short run of
// tallix2. A test or the fuzz harness hands in a console that gathers the
// texts in a string instead.
#ifndef COMPILER_CONSOLE_PRINT_H_
#define COMPILER_CONSOLE_PRINT_H_

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

// Where a run's console texts go: a value that names standard output or a
// string, which stays the caller's and must outlive every copy.
class Console {
 public:
  Console() = default;  // standard output
  explicit Console(std::string& text) : text_(&text) {}

  void Put(std::string_view text) const {
    if (text_ != nullptr) {
      text_->append(text);
    } else {
      std::fwrite(text.data(), 1, text.size(), stdout);
    }
  }
  void Put(char c) const {
    if (text_ != nullptr) {
      text_->push_back(c);
    } else {
      std::putchar(static_cast<unsigned char>(c));
    }
  }

 private:
  std::string* text_ = nullptr;
};

namespace print_detail {

inline void Put(const Console& console, std::string_view text) { console.Put(text); }
inline void Put(const Console& console, char c) { console.Put(c); }

// A whole number in decimal. Byte-sized types are characters, as in the
// streams: a uint8_t is widened to be printed as a number.
template <typename Number,
          std::enable_if_t<std::is_integral_v<Number> && (sizeof(Number) > 1), int> = 0>
void Put(const Console& console, Number n) {
  char digits[24];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, n);
  console.Put(std::string_view(digits, static_cast<size_t>(end.ptr - digits)));
}

}  // namespace print_detail

// Writes each part in turn to `console`: texts (a literal, a std::string or
// a view), single characters and whole numbers.
template <typename... Parts>
void Print(const Console& console, const Parts&... parts) {
  (print_detail::Put(console, parts), ...);
}

#endif  // COMPILER_CONSOLE_PRINT_H_
