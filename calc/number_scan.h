// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vormalon {

// The syntax of a number text, scanned once: where the longest leading
// number lies, its digits as far as a quick conversion needs them, and where
// the whole text stopped fitting. Offsets are 0-based into the text.
struct NumberScan {
  int status = 0;             // 0, or the 1-based position where the text stopped fitting
  std::size_t begin = 0;      // first character after the leading blanks
  std::size_t end = 0;        // end of the longest leading number; == begin when there is none
  bool negative = false;      // a "-" sign starts the longest leading number
  std::size_t digits = 0;     // how many digits the mantissa has, leading zeros included
  std::uint64_t leading = 0;  // its first 19 digits as a whole number
  // The power of ten of the mantissa's last digit: the written exponent
  // (saturated far beyond the double range) less the number of decimals.
  std::int64_t exponent = 0;
};

NumberScan ScanNumber(std::string_view text);

// The value of the longest leading number that `scan` found in `text`,
// correctly rounded; 0 when there is none. Throws ArithmeticFault for a
// nonzero value beyond the double range, whatever the length of its exponent.
double NumberValue(std::string_view text, const NumberScan& scan);

}  // namespace vormalon
