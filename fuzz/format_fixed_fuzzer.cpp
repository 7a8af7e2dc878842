// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FormatFixed on any double, width 0..300 and decimals 0..20. The input is
// eight bytes of a double (in memory order), two bytes for the width (low
// first), one for the number of decimals and one for how to take the eight
// bytes; missing bytes count as zero. With the low bit of the last byte clear
// the eight bytes are the double itself; with it set, their low 53 bits are
// an integer N and the value is -N or N over 10^k for k from the next five
// bits, possibly one step up or down: the decimal values that people type,
// where halves and near-halves abound.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/number_text.h"
#include "check.h"
#include "fixed_reference.h"

namespace {

using vormalon::fuzz::Fail;

struct Case {
  double value;
  int width;
  int decimals;
};

Case Decode(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[12] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  Case decoded{};
  std::memcpy(&decoded.value, bytes, sizeof decoded.value);
  decoded.width = (bytes[8] | bytes[9] << 8) % 301;
  decoded.decimals = bytes[10] % 21;
  const std::uint8_t how = bytes[11];
  if (how & 1) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, bytes, sizeof bits);
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Both exact, so the quotient is the double nearest to N / 10^k.
    const auto whole = static_cast<double>(bits & ((std::uint64_t{1} << 53) - 1));
    decoded.value = (bits >> 63 ? -whole : whole) / kPow10[(how >> 1 & 31) % 23];
    if (how >> 6 == 1) decoded.value = std::nextafter(decoded.value, INFINITY);
    if (how >> 6 == 2) decoded.value = std::nextafter(decoded.value, -INFINITY);
  }
  return decoded;
}

std::string Describe(const Case& c) {
  char text[96];
  std::snprintf(text, sizeof text, "FormatFixed(%.17g [bits %016llx], %d, %d)", c.value,
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(c.value)), c.width,
                c.decimals);
  return text;
}

std::string Shown(const std::string& context, const std::string& got) {
  return context + " gave " + vormalon::fuzz::Quoted(got);
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

double Parse(std::string_view text, const std::string& context, const std::string& got) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size())
    Fail("result does not read back", Shown(context, got));
  return value;
}

void CheckFixed(const Case& c, std::size_t width, const std::string& got,
                const std::string& context) {
  const double magnitude = std::fabs(c.value);
  const vormalon::fuzz::Digits18 digits = vormalon::fuzz::EighteenDigits(magnitude);
  const std::string expected = Padded(vormalon::fuzz::ReferenceFixed(c.value, c.decimals), width);
  if (got != expected)
    Fail("differs from the 18-digit rounding",
         Shown(context, got) + ", expected \"" + expected + "\"");

  // Held against the standard library as well, so that a slip shared by the
  // reference above and FormatFixed still shows.
  const std::string body = got.substr(got.find_first_not_of(' '));
  const std::string eighteen = digits.integer + "." + digits.fraction;
  const double back = std::fabs(Parse(body, context, got));
  const double exact18 = Parse(eighteen, context, got);
  const double half_unit = 0.5 * std::pow(10.0, -c.decimals);
  const double slack = 4 * std::max(std::nextafter(back, INFINITY) - back,
                                    std::nextafter(exact18, INFINITY) - exact18);
  if (std::fabs(back - exact18) > half_unit * (1 + 1e-12) + slack) {
    Fail("reads back further than half a unit from the 18-digit value",
         Shown(context, got) + ", 18 digits " + eighteen);
  }
  if ((body[0] == '-') != std::signbit(c.value)) Fail("sign", Shown(context, got));

  // printf rounds the exact binary value to nearest; the two rules agree
  // unless the 18 digits end before the rounding place or are exactly half-way.
  if (magnitude < 0x1p53 && static_cast<std::size_t>(c.decimals) < digits.fraction.size() &&
      !vormalon::fuzz::IsHalfway(digits, c.decimals)) {
    char printed[512];
    std::snprintf(printed, sizeof printed, "%*.*f", static_cast<int>(width), c.decimals, c.value);
    if (got != printed)
      Fail("differs from printf", Shown(context, got) + ", printf gives \"" + printed + "\"");
  }
}

// " d.ddE+dddd" for magnitudes of 2^120 and more: width - 8 significant digits,
// at least 2 and at most 18, the exponent in four digits.
void CheckScientific(const Case& c, std::size_t width, const std::string& got,
                     const std::string& context) {
  const std::size_t significant = std::clamp<std::size_t>(width, 10, 26) - 8;
  const std::size_t length = significant + 8;
  if (got.size() != std::max(width, length))
    Fail("scientific form of the wrong length", Shown(context, got));
  const std::string_view form = std::string_view(got).substr(got.size() - length);
  if (got.find_first_not_of(' ') < got.size() - length)
    Fail("scientific form padded with other than blanks", Shown(context, got));
  bool shaped = form[0] == (std::signbit(c.value) ? '-' : ' ') && form[1] >= '1' &&
                form[1] <= '9' && form[2] == '.' && form[length - 6] == 'E' &&
                (form[length - 5] == '+' || form[length - 5] == '-');
  for (std::size_t i = 3; i < length; ++i) {
    if (i != length - 6 && i != length - 5) shaped = shaped && form[i] >= '0' && form[i] <= '9';
  }
  if (!shaped) Fail("not of the scientific form", Shown(context, got));

  // Rounded to few digits the form may lie beyond the largest double
  // ("1.8E+0308"): read it back in long double, whose range is wider.
  const std::string digits(form.substr(1));
  long double back = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), back);
  if (error != std::errc{} || end != digits.data() + digits.size())
    Fail("result does not read back", Shown(context, got));
  const long double magnitude = std::fabs(static_cast<long double>(c.value));
  const long double unit =
      std::pow(10.0L, std::floor(std::log10(back)) - static_cast<long double>(significant - 1));
  // Rounding the 18-digit text rather than the exact value may add up to half
  // a unit of the 18th digit.
  const long double allowed = unit / 2 + magnitude * 1e-17L;
  if (std::fabs(back - magnitude) > allowed)
    Fail("scientific form further than half a unit away", Shown(context, got));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Case c = Decode(data, size);
  const std::string got = vormalon::FormatFixed(c.value, c.width, c.decimals);
  const std::string context = Describe(c);
  const auto width = static_cast<std::size_t>(std::min(c.width, 255));
  if (got.size() < width) Fail("shorter than the width", Shown(context, got));

  if (std::isnan(c.value)) {
    if (got != Padded("Nan", width)) Fail("not a number", Shown(context, got));
  } else if (std::isinf(c.value)) {
    if (got != Padded(c.value > 0 ? "+Inf" : "-Inf", width)) Fail("infinity", Shown(context, got));
  } else if (std::fabs(c.value) < 0x1p120) {
    CheckFixed(c, width, got, context);
  } else {
    CheckScientific(c, width, got, context);
  }
  return 0;
}
