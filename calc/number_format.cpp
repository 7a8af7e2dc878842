#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "calc/number_text.h"

namespace vormalon {
namespace {

constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 255;
constexpr int kSignificantDigits = 18;
// From this magnitude on the text takes the scientific form.
const double kScientificFrom = std::ldexp(1.0, 120);

// A magnitude written out as digits with the decimal point after the first
// `int_digits` of them; digits past the end are zeros.
struct Digits {
  std::string digits;
  int int_digits = 0;
};

// The magnitude to 18 significant digits (to 17 decimal places below 10),
// which is what halves are judged on.
Digits EighteenDigits(double magnitude) {
  char buf[64];
  Digits d;
  if (magnitude < 10) {
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, 17);
    d.digits.assign(buf, r.ptr);
    d.digits.erase(1, 1);  // "d.ddd" -> "dddd"
    d.int_digits = 1;
    return d;
  }
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                               kSignificantDigits - 1);
  const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t e = text.find('e');
  d.digits.assign(text.substr(0, 1));
  d.digits.append(text.substr(2, e - 2));
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
  d.int_digits = exponent + 1;
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the next
// one; a carry out of the first digit adds a leading "1".
void RoundTo(Digits& d, std::size_t keep) {
  if (keep >= d.digits.size()) {
    d.digits.append(keep - d.digits.size(), '0');
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (!up) return;
  for (std::size_t i = keep; i-- > 0;) {
    if (d.digits[i] != '9') {
      ++d.digits[i];
      return;
    }
    d.digits[i] = '0';
  }
  d.digits.insert(d.digits.begin(), '1');
  ++d.int_digits;
}

std::string FixedBody(double value, int decimals) {
  Digits d = EighteenDigits(std::fabs(value));
  RoundTo(d, static_cast<std::size_t>(d.int_digits + decimals));
  std::size_t lead = 0;
  while (lead + 1 < static_cast<std::size_t>(d.int_digits) && d.digits[lead] == '0') ++lead;
  std::string body = std::signbit(value) ? "-" : "";
  body.append(d.digits, lead, static_cast<std::size_t>(d.int_digits) - lead);
  if (decimals > 0) {
    body += '.';
    body.append(d.digits, static_cast<std::size_t>(d.int_digits), std::string::npos);
  }
  return body;
}

// " d.dddE+dddd": `width` - 8 significant digits, at least 2 and at most 18.
std::string ScientificBody(double value, int width) {
  const int digits = std::clamp(width - 8, 2, kSignificantDigits);
  Digits d = EighteenDigits(std::fabs(value));
  RoundTo(d, static_cast<std::size_t>(digits));
  const int exponent = d.int_digits - 1;
  std::string body(1, std::signbit(value) ? '-' : ' ');
  body += d.digits[0];
  body += '.';
  body.append(d.digits, 1, static_cast<std::size_t>(digits - 1));
  body += exponent < 0 ? "E-" : "E+";
  const std::string e = std::to_string(std::abs(exponent));
  body.append(4 - std::min<std::size_t>(4, e.size()), '0');
  body += e;
  return body;
}

std::string Body(double value, int width, int decimals) {
  if (std::isnan(value)) return "Nan";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  if (std::fabs(value) >= kScientificFrom) return ScientificBody(value, width);
  return FixedBody(value, decimals);
}

}  // namespace

std::string FormatFixed(double value, int width, int decimals) {
  width = std::clamp(width, 0, kMaxWidth);
  std::string body = Body(value, width, std::clamp(decimals, 0, kMaxDecimals));
  const auto pad = static_cast<std::size_t>(width);
  if (body.size() < pad) body.insert(0, pad - body.size(), ' ');
  return body;
}

}  // namespace vormalon
