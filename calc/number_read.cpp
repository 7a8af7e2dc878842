#include <charconv>
#include <system_error>

#include "calc/arithmetic_fault.h"
#include "calc/checked_arithmetic.h"
#include "calc/number_scan.h"
#include "calc/number_text.h"

namespace vormalon {
namespace {

// Decimal exponent of the leading nonzero digit; only its sign is needed, to
// tell an overflow from an underflow once the conversion says out of range.
std::int64_t LeadingExponent(const NumberScan& scan, std::size_t first) {
  const auto before_point = static_cast<std::int64_t>(scan.point) - static_cast<std::int64_t>(first);
  return scan.exponent + (first < scan.point ? before_point - 1 : before_point);
}

std::size_t FirstNonzeroDigit(std::string_view text, const NumberScan& scan) {
  for (std::size_t i = scan.digits_begin; i < scan.digits_end; ++i) {
    if (text[i] >= '1' && text[i] <= '9') return i;
  }
  return scan.digits_end;
}

}  // namespace

double NumberValue(std::string_view text, const NumberScan& scan) {
  const double zero = scan.negative ? -0.0 : 0.0;
  const std::size_t first = FirstNonzeroDigit(text, scan);
  // Also covers mantissas without digits ("." or "e5"), which the standard
  // conversion would reject: their value is 0 whatever the exponent.
  if (first == scan.digits_end) return zero;

  // from_chars takes a "-" but no "+", and no leading blanks.
  const char* begin = text.data() + scan.begin;
  if (*begin == '+') ++begin;
  const char* end = text.data() + scan.end;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec == std::errc::result_out_of_range) {
    if (LeadingExponent(scan, first) > 0) throw ArithmeticFault(checked::kOverflow);
    return zero;
  }
  return value;
}

NumberRead ReadNumber(std::string_view text) {
  const NumberScan scan = ScanNumber(text);
  return {NumberValue(text, scan), scan.status};
}

}  // namespace vormalon
