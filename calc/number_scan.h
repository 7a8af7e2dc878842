#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vormalon {

// The syntax of a number text, scanned once: where the longest leading
// number lies and where the whole text stopped fitting. Offsets are 0-based
// into the text; the value is worked out separately from these spans.
struct NumberScan {
  int status = 0;             // 0, or the 1-based position where the text stopped fitting
  std::size_t begin = 0;      // first character after the leading blanks
  std::size_t end = 0;        // end of the longest leading number; == begin when there is none
  bool negative = false;      // a "-" sign starts the longest leading number
  std::size_t digits_begin = 0;   // mantissa: [digits_begin, point) and (point, digits_end)
  std::size_t point = 0;          // position of the ".", or digits_end when there is none
  std::size_t digits_end = 0;
  std::int64_t exponent = 0;  // the exponent as written, saturated far beyond the double range
};

NumberScan ScanNumber(std::string_view text);

// The value of the longest leading number that `scan` found in `text`,
// correctly rounded; 0 when there is none. Throws ArithmeticFault for a
// nonzero value beyond the double range, whatever the length of its exponent.
double NumberValue(std::string_view text, const NumberScan& scan);

}  // namespace vormalon
