// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vormalon {

// status 0: the whole text is a number; otherwise the 1-based position where
// the text stopped fitting the number syntax (one past the end when it ended
// too early). value is the longest leading number of the text.
struct NumberRead {
  double value;
  int status;
};

// Reads a field's text as a number, "." always being the decimal point.
// Throws ArithmeticFault("Floating point overflow") for a value beyond the
// double range.
NumberRead ReadNumber(std::string_view text);

// Writes value with `decimals` digits after the point, halves away from zero,
// padded on the left with spaces to at least `width` characters.
std::string FormatFixed(double value, int width, int decimals);

}  // namespace vormalon
