// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace vormalon::fuzz {

// The digits of a magnitude as the half-judgement sees them: 18 significant
// digits, or 17 decimal places below 10, written out in full as an integer
// part and a fraction part.
struct Digits18 {
  std::string integer;
  std::string fraction;
};

// For magnitudes below 2^120, where the fixed form holds.
inline Digits18 EighteenDigits(double magnitude) {
  char text[64];
  if (magnitude < 10) {
    const auto end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, 17).ptr;
    const std::string written(text, end);
    const std::size_t point = written.find('.');
    return {written.substr(0, point), written.substr(point + 1)};
  }
  // "d.ddddddddddddddddde+XX": one digit, the point, 17 digits, the exponent.
  const auto end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17).ptr;
  const std::string written(text, end);
  const std::string digits = written.substr(0, 1) + written.substr(2, 17);
  const auto integer_digits = static_cast<std::size_t>(std::stoi(written.substr(20))) + 1;
  if (integer_digits >= digits.size()) {
    return {digits + std::string(integer_digits - digits.size(), '0'), ""};
  }
  return {digits.substr(0, integer_digits), digits.substr(integer_digits)};
}

// FormatFixed's fixed form worked out the slow way, on decimal digit strings
// and without padding: round the 18-digit magnitude half away from zero at
// `decimals`, carry, zeros after the 18th digit, "-" for any negative sign.
inline std::string ReferenceFixed(double value, int decimals) {
  const auto kept_decimals = static_cast<std::size_t>(decimals);
  Digits18 digits = EighteenDigits(std::fabs(value));
  digits.fraction.resize(std::max(digits.fraction.size(), kept_decimals + 1), '0');
  std::string kept = digits.integer + digits.fraction.substr(0, kept_decimals);
  if (digits.fraction[kept_decimals] >= '5') {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  std::string integer = kept.substr(0, kept.size() - kept_decimals);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  std::string text = std::signbit(value) ? "-" : "";
  text += integer;
  if (decimals > 0) text += "." + kept.substr(kept.size() - kept_decimals);
  return text;
}

// Whether the 18-digit value's dropped part is exactly a half: there the
// half-away rule and a correctly rounded printf may part ways.
inline bool IsHalfway(const Digits18& digits, int decimals) {
  const auto at = static_cast<std::size_t>(decimals);
  if (at >= digits.fraction.size() || digits.fraction[at] != '5') return false;
  return digits.fraction.find_first_not_of('0', at + 1) == std::string::npos;
}

}  // namespace vormalon::fuzz
