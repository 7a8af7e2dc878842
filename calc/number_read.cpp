// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a number text: its syntax in one pass, then its value. Both live
// in this one file so that the scan inlines into ReadNumber. A text too long
// for the quick conversion is read by the standard conversion alone, which
// then scans the syntax as well.
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <system_error>

#include "calc/arithmetic_fault.h"
#include "calc/checked_arithmetic.h"
#include "calc/number_scan.h"
#include "calc/number_text.h"

namespace vormalon {
namespace {

constexpr std::size_t kLeadingDigits = 19;  // all fit a uint64_t
// Any exponent past this decides the value alone (overflow or zero) whatever
// the digits; saturating keeps the arithmetic exact for exponents of any length.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Eight characters at once, the first in the lowest byte.
std::uint64_t LoadEight(const char* p) {
  std::uint64_t chunk;
  std::memcpy(&chunk, p, sizeof chunk);
  return chunk;
}

bool AllDigits(std::uint64_t chunk) {
  constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
  constexpr std::uint64_t kZeros = 0x3030303030303030;  // "00000000"
  // Both tests: each byte is 0x30..0x3F, and adding 6 keeps it there.
  return (chunk & kHighNibbles) == kZeros &&
         ((chunk + 0x0606060606060606) & kHighNibbles) == kZeros;
}

// The eight digits as a whole number: pairs, then fours, then all eight.
std::uint64_t EightDigitsValue(std::uint64_t chunk) {
  chunk -= 0x3030303030303030;
  chunk = (chunk * 10 + (chunk >> 8)) & 0x00FF00FF00FF00FF;
  chunk = (chunk * 100 + (chunk >> 16)) & 0x0000FFFF0000FFFF;
  return (chunk & 0xFFFF) * 10000 + (chunk >> 32);
}

// A run of digits, taken eight at a time where it can, and the mantissa's
// leading digits with it. Those only count while the mantissa has at most
// 19 digits, so wrapping around past them does no harm. Passed by value,
// they stay in registers.
struct Digits {
  const char* end;
  std::uint64_t leading;
};

inline Digits TakeDigits(const char* p, const char* last, std::uint64_t leading) {
  if constexpr (std::endian::native == std::endian::little) {
    while (last - p >= 8 && AllDigits(LoadEight(p))) {
      leading = leading * 100'000'000 + EightDigitsValue(LoadEight(p));
      p += 8;
    }
  }
  for (; p != last && IsDigit(*p); ++p)
    leading = leading * 10 + static_cast<std::uint64_t>(*p - '0');
  return {p, leading};
}

// The mantissa: digits, then optionally a "." and more digits.
struct Mantissa {
  const char* end;
  std::uint64_t leading = 0;
  std::size_t digits = 0;
  std::int64_t decimals = 0;
};

inline Mantissa TakeMantissa(const char* p, const char* last) {
  const Digits whole = TakeDigits(p, last, 0);
  const auto whole_digits = static_cast<std::size_t>(whole.end - p);
  if (whole.end == last || *whole.end != '.') return {whole.end, whole.leading, whole_digits};
  const char* const decimals = whole.end + 1;
  const Digits fraction = TakeDigits(decimals, last, whole.leading);
  const auto decimal_digits = fraction.end - decimals;
  return {fraction.end, fraction.leading, whole_digits + static_cast<std::size_t>(decimal_digits),
          decimal_digits};
}

// "e" or "E", an optional sign and at least one digit. False when the text
// breaks off before a digit, with `p` then marking where.
bool TakeExponent(const char*& p, const char* last, std::int64_t& exponent) {
  const char* q = p + 1;
  bool negative = false;
  if (q != last && (*q == '+' || *q == '-')) negative = *q++ == '-';
  p = q;
  if (q == last || !IsDigit(*q)) return false;
  std::int64_t value = 0;
  for (; q != last && IsDigit(*q); ++q) {
    if (value < kExponentCap) value = value * 10 + (*q - '0');
  }
  p = q;
  exponent = negative ? -value : value;
  return true;
}

// Every power of ten up to 1e22 is an exact double.
constexpr std::array<double, 23> kExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kExactIntegers = std::uint64_t{1} << 53;

// With an exact mantissa and an exact power of ten the value is one
// correctly rounded multiplication or division, as the text denotes it.
bool ExactQuickly(const NumberScan& scan, double& magnitude) {
  constexpr auto kMaxPower = static_cast<std::int64_t>(kExactPowersOfTen.size()) - 1;
  if (scan.digits > kLeadingDigits || scan.leading > kExactIntegers) return false;
  if (scan.leading == 0) {
    magnitude = 0;
    return true;
  }
  if (scan.exponent < -kMaxPower || scan.exponent > kMaxPower) return false;
  const auto leading = static_cast<double>(scan.leading);
  magnitude = scan.exponent >= 0
                  ? leading * kExactPowersOfTen[static_cast<std::size_t>(scan.exponent)]
                  : leading / kExactPowersOfTen[static_cast<std::size_t>(-scan.exponent)];
  return true;
}

// The power of ten of the first nonzero digit: its sign tells an overflow
// from an underflow.
std::int64_t LeadingPowerOfTen(std::string_view number, const NumberScan& scan) {
  std::int64_t after_it = static_cast<std::int64_t>(scan.digits);
  for (const char c : number) {
    if (c >= '1' && c <= '9') break;
    if (c == '0') --after_it;
  }
  return scan.exponent + after_it - 1;
}

// Any other value: the standard conversion, correctly rounded. It reports
// overflow and underflow alike as out of range and then leaves the value be.
double Converted(std::string_view text, const NumberScan& scan) {
  std::string_view number(text.data() + scan.begin, scan.end - scan.begin);
  if (number.front() == '+') number.remove_prefix(1);  // from_chars takes a "-" but no "+"
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (LeadingPowerOfTen(number, scan) > 0) throw ArithmeticFault(checked::kOverflow);
    return scan.negative ? -0.0 : 0.0;
  }
  return value;
}

// The scan, kept apart from its exported name and marked inline (as are its
// helpers) so that it inlines into ReadNumber: measured, the calls cost a
// short text more than its conversion.
inline NumberScan Scan(std::string_view text) {
  const char* const first = text.data();
  const char* const last = first + text.size();
  const char* p = first;
  while (p != last && *p == ' ') ++p;
  const auto begin = static_cast<std::size_t>(p - first);

  bool negative = false;
  if (p != last && (*p == '+' || *p == '-')) negative = *p++ == '-';
  const char* const mantissa = p;
  Mantissa taken{p};
  bool broke_off = p == last;  // after the sign at least one character must follow
  if (!broke_off) {
    taken = TakeMantissa(p, last);
    p = taken.end;
  }
  std::int64_t exponent = -taken.decimals;
  const char* end = p == mantissa ? first + begin : p;
  if (!broke_off && p != last && (*p == 'e' || *p == 'E')) {
    std::int64_t written = 0;
    broke_off = !TakeExponent(p, last, written);
    if (!broke_off) {
      exponent += written;
      end = p;
    }
  }
  const int status = p == last && !broke_off ? 0 : static_cast<int>(p - first) + 1;
  const auto end_offset = static_cast<std::size_t>(end - first);
  if (end_offset == begin) return {status, begin, begin};
  return {status, begin, end_offset, negative, taken.digits, taken.leading, exponent};
}

// The longest text that the quick conversion can take whole: 19 digits and
// a point. A longer one has more digits than it takes, or more than the
// number, and is cheaper read by the standard conversion alone.
constexpr std::size_t kQuickTextLength = kLeadingDigits + 1;

// After the blanks and the sign, std::from_chars takes the same number as the
// scan whenever the mantissa starts with a digit, or with a point and a digit:
// digits with at most one point, then an exponent if it is whole. It then
// reads the syntax and the value in one pass, where the scan and the
// conversion would read every digit twice. Kept out of line: inlined into
// ReadNumber, it cost every short text more registers to save (measured).
[[gnu::noinline]] NumberRead ReadLong(std::string_view text) {
  const char* const first = text.data();
  const char* const last = first + text.size();
  const char* p = first;
  while (p != last && *p == ' ') ++p;
  bool negative = false;
  if (p != last && (*p == '+' || *p == '-')) negative = *p++ == '-';
  const bool digit_first =
      p != last && (IsDigit(*p) || (*p == '.' && last - p > 1 && IsDigit(p[1])));
  if (digit_first) {
    double magnitude = 0;
    const auto [stop, error] = std::from_chars(p, last, magnitude);
    // An "e" where it stopped opens an exponent that breaks off, or follows
    // one it took ("1e5e5"): only the scan tells where the text stops fitting.
    const bool at_e = stop != last && (*stop == 'e' || *stop == 'E');
    if (error == std::errc{} && !at_e) {
      return {negative ? -magnitude : magnitude,
              stop == last ? 0 : static_cast<int>(stop - first) + 1};
    }
  }
  // Whatever from_chars would read otherwise ("inf", a second sign), and a
  // value out of range, whose overflow only the scan tells from an underflow.
  const NumberScan scan = Scan(text);
  return {NumberValue(text, scan), scan.status};
}

}  // namespace

NumberScan ScanNumber(std::string_view text) { return Scan(text); }

double NumberValue(std::string_view text, const NumberScan& scan) {
  // No digits at all ("." or "e5") is a zero that the standard conversion
  // would reject.
  double magnitude = 0;
  if (scan.digits != 0 && !ExactQuickly(scan, magnitude)) return Converted(text, scan);
  return scan.negative ? -magnitude : magnitude;
}

NumberRead ReadNumber(std::string_view text) {
  if (text.size() > kQuickTextLength) return ReadLong(text);
  const NumberScan scan = Scan(text);
  return {NumberValue(text, scan), scan.status};
}

}  // namespace vormalon
