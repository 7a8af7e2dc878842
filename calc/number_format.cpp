// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace vormalon {
namespace {

constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 255;
constexpr int kSignificantDigits = 18;
// From this magnitude on the text takes the scientific form.
constexpr double kScientificFrom = 0x1p120;

// A text built in place: the longest is a sign, 37 integer digits, a carry
// digit, the point and kMaxDecimals decimals.
class Text {
 public:
  void Put(char c) { buf_[size_++] = c; }
  void Put(std::string_view s) {
    std::memcpy(buf_.data() + size_, s.data(), s.size());
    size_ += s.size();
  }
  void Fill(char c, std::size_t n) {
    std::memset(buf_.data() + size_, c, n);
    size_ += n;
  }
  std::string_view view() const { return {buf_.data(), size_}; }

 private:
  std::array<char, 320> buf_;
  std::size_t size_ = 0;
};

// A magnitude as digits with the decimal point after the first `int_digits`
// of them; digits past `size` are zeros.
struct Digits {
  std::array<char, 320> digit;
  std::size_t size = 0;
  int int_digits = 0;
};

// The magnitude to 18 significant digits (to 17 decimal places below 10):
// halves are judged on these digits, not on the exact binary value.
Digits EighteenDigits(double magnitude) {
  Digits d;
  char* out = d.digit.data();
  if (magnitude < 10) {
    const auto r = std::to_chars(out, out + 64, magnitude, std::chars_format::fixed, 17);
    std::memmove(out + 1, out + 2, static_cast<std::size_t>(r.ptr - out - 2));  // drop the "."
    d.size = static_cast<std::size_t>(r.ptr - out - 1);
    d.int_digits = 1;
    return d;
  }
  const auto r = std::to_chars(out, out + 64, magnitude, std::chars_format::scientific,
                               kSignificantDigits - 1);
  const std::string_view text(out, static_cast<std::size_t>(r.ptr - out));
  const std::size_t e = text.find('e');
  int exponent = 0;
  std::from_chars(out + e + 1 + (text[e + 1] == '+'), r.ptr, exponent);
  std::memmove(out + 1, out + 2, e - 2);
  d.size = e - 1;
  d.int_digits = exponent + 1;
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the next
// one; a carry out of the first digit adds a leading "1".
void RoundTo(Digits& d, std::size_t keep) {
  if (keep >= d.size) {
    std::memset(d.digit.data() + d.size, '0', keep - d.size);
    d.size = keep;
    return;
  }
  const bool up = d.digit[keep] >= '5';
  d.size = keep;
  if (!up) return;
  for (std::size_t i = keep; i-- > 0;) {
    if (d.digit[i] != '9') {
      ++d.digit[i];
      return;
    }
    d.digit[i] = '0';
  }
  std::memmove(d.digit.data() + 1, d.digit.data(), d.size);
  d.digit[0] = '1';
  ++d.size;
  ++d.int_digits;
}

// Writes integer digits and `decimals` decimals: at least one integer digit,
// no leading zeros.
void PutFixed(Text& text, std::string_view digits, std::size_t decimals) {
  std::size_t lead = 0;
  while (lead + decimals + 1 < digits.size() && digits[lead] == '0') ++lead;
  text.Put(digits.substr(lead, digits.size() - decimals - lead));
  if (decimals > 0) {
    text.Put('.');
    text.Put(digits.substr(digits.size() - decimals));
  }
}

// Most values lie nowhere near a half at `decimals` places. Then rounding to
// the nearest is the answer whichever rule judges halves, and the 18-digit
// text is not needed. The margin covers the error of the scaling below and
// the distance between the 18-digit text and the exact value.
bool PutFixedFast(Text& text, double magnitude, int decimals) {
  static constexpr std::array<double, 10> kPow10{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (decimals >= static_cast<int>(kPow10.size())) return false;
  const double scaled = magnitude * kPow10[static_cast<std::size_t>(decimals)];
  if (!(scaled < 0x1p50)) return false;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) <= 1e-7 + scaled * 1e-15) return false;

  const auto rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  char digits[32];
  const auto dec = static_cast<std::size_t>(decimals);
  std::memset(digits, '0', dec + 1);
  char* end = std::to_chars(digits + dec + 1, digits + sizeof digits, rounded).ptr;
  // Shift the number right against the zeros so it has at least dec + 1 digits.
  const auto n = static_cast<std::size_t>(end - (digits + dec + 1));
  const std::size_t total = std::max(n, dec + 1);
  std::memmove(digits + total - n, digits + dec + 1, n);
  PutFixed(text, std::string_view(digits, total), dec);
  return true;
}

void PutFixedExact(Text& text, double magnitude, int decimals) {
  Digits d = EighteenDigits(magnitude);
  RoundTo(d, static_cast<std::size_t>(d.int_digits) + static_cast<std::size_t>(decimals));
  PutFixed(text, std::string_view(d.digit.data(), d.size), static_cast<std::size_t>(decimals));
}

// " d.dddE+dddd": `width` - 8 significant digits, at least 2 and at most 18.
void PutScientific(Text& text, double value, int width) {
  const int digits = std::clamp(width - 8, 2, kSignificantDigits);
  Digits d = EighteenDigits(std::fabs(value));
  RoundTo(d, static_cast<std::size_t>(digits));
  const int exponent = d.int_digits - 1;
  text.Put(std::signbit(value) ? '-' : ' ');
  text.Put(d.digit[0]);
  text.Put('.');
  text.Put(std::string_view(d.digit.data() + 1, static_cast<std::size_t>(digits - 1)));
  text.Put(exponent < 0 ? "E-" : "E+");
  char e[8];
  const char* e_end = std::to_chars(e, e + sizeof e, std::abs(exponent)).ptr;
  text.Fill('0', 4 - std::min<std::size_t>(4, static_cast<std::size_t>(e_end - e)));
  text.Put(std::string_view(e, static_cast<std::size_t>(e_end - e)));
}

void PutBody(Text& text, double value, int width, int decimals) {
  if (std::isnan(value)) return text.Put("Nan");
  if (std::isinf(value)) return text.Put(value > 0 ? "+Inf" : "-Inf");
  const double magnitude = std::fabs(value);
  if (magnitude >= kScientificFrom) return PutScientific(text, value, width);
  if (std::signbit(value)) text.Put('-');
  if (!PutFixedFast(text, magnitude, decimals)) PutFixedExact(text, magnitude, decimals);
}

}  // namespace

std::string FormatFixed(double value, int width, int decimals) {
  width = std::clamp(width, 0, kMaxWidth);
  Text body;
  PutBody(body, value, width, std::clamp(decimals, 0, kMaxDecimals));
  const std::size_t pad = static_cast<std::size_t>(width) -
                          std::min(static_cast<std::size_t>(width), body.view().size());
  std::string result(pad, ' ');
  result += body.view();
  return result;
}

}  // namespace vormalon
