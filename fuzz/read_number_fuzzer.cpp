// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ReadNumber on any bytes, against the plain reading of the syntax in
// number_syntax.h for the status and against the standard library's correctly
// rounded conversions for the value of the longest leading number.
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/arithmetic_fault.h"
#include "calc/number_text.h"
#include "check.h"
#include "number_syntax.h"

namespace {

using vormalon::fuzz::Fail;

std::string In(std::string_view text) { return "ReadNumber(" + vormalon::fuzz::Quoted(text) + ")"; }

struct Expected {
  bool overflow;
  double value;
};

// std::from_chars gives the correctly rounded value, but reports overflow and
// underflow alike as result_out_of_range and then leaves the value alone;
// strtod on the same digits tells the two apart (infinity for an overflow)
// and gives the denormal or zero that an underflow must read as.
Expected ExpectedFor(const vormalon::fuzz::SyntaxMatch& match, std::string_view text) {
  if (!match.has_number) return {false, 0};
  const std::string form = vormalon::fuzz::ConvertibleForm(text.substr(0, match.number_end));
  double value = 0;
  const auto [end, error] = std::from_chars(form.data(), form.data() + form.size(), value);
  if (error == std::errc{} && end == form.data() + form.size()) return {false, value};
  if (error != std::errc::result_out_of_range) {
    Fail("the reference form is not a number to std::from_chars", In(text) + ": \"" + form + "\"");
  }
  errno = 0;
  const double clamped = std::strtod(form.c_str(), nullptr);
  return {std::isinf(clamped), clamped};
}

std::string Describe(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (bits %016llx)", value,
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vormalon::fuzz::SyntaxMatch match = vormalon::fuzz::MatchNumber(text);
  const Expected expected = ExpectedFor(match, text);

  vormalon::NumberRead read{};
  try {
    read = vormalon::ReadNumber(text);
  } catch (const vormalon::ArithmeticFault& fault) {
    if (!expected.overflow)
      Fail("a fault for a value within range", In(text) + ": " + fault.what());
    if (std::string_view(fault.what()) != "Floating point overflow") {
      Fail("an overflow with the wrong message", In(text) + ": " + fault.what());
    }
    return 0;
  }
  if (expected.overflow)
    Fail("no fault for a value beyond the double range", In(text) + ": " + Describe(read.value));

  if (read.status < 0 || static_cast<std::size_t>(read.status) > size + 1) {
    Fail("status outside 0..length+1", In(text) + ": " + std::to_string(read.status));
  }
  if (read.status != match.status) {
    Fail("status differs from the syntax", In(text) + ": got " + std::to_string(read.status) +
                                               ", expected " + std::to_string(match.status));
  }
  // Without a leading number the value is zero, of either sign; with one it is
  // the correctly rounded double, sign of a zero included.
  const bool same = match.has_number ? std::bit_cast<std::uint64_t>(read.value) ==
                                           std::bit_cast<std::uint64_t>(expected.value)
                                     : read.value == 0;
  if (!same) {
    Fail("value differs from the correctly rounded one",
         In(text) + ": got " + Describe(read.value) + ", expected " + Describe(expected.value) +
             " from " + vormalon::fuzz::Quoted(text.substr(0, match.number_end)));
  }
  return 0;
}
