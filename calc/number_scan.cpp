#include "calc/number_scan.h"

namespace vormalon {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Any exponent past this decides the value alone (overflow or zero) whatever
// the digits; saturating keeps the arithmetic exact for exponents of any length.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  NumberScan Scan() {
    while (Peek() == ' ') ++pos_;
    scan_.begin = scan_.end = pos_;
    if (Peek() == '+' || Peek() == '-') scan_.negative = text_[pos_++] == '-';
    // After the sign at least one character must follow.
    if (AtEnd()) return Stop();
    const bool has_mantissa = ScanMantissa();
    if (has_mantissa) scan_.end = pos_;
    if (Peek() == 'e' || Peek() == 'E') {
      if (!ScanExponent()) return Stop();
      scan_.end = pos_;
    }
    if (!AtEnd()) return Stop();
    return scan_;
  }

 private:
  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  void SkipDigits() {
    while (IsDigit(Peek())) ++pos_;
  }

  // Digits, then optionally "." and digits; true when anything was taken.
  bool ScanMantissa() {
    scan_.digits_begin = pos_;
    SkipDigits();
    scan_.point = pos_;
    if (Peek() == '.') {
      ++pos_;
      SkipDigits();
    }
    scan_.digits_end = pos_;
    return pos_ != scan_.digits_begin;
  }

  // "e" or "E", an optional sign and at least one digit. On failure the
  // exponent is not part of the number and pos_ marks where it broke off.
  bool ScanExponent() {
    ++pos_;
    bool negative = false;
    if (Peek() == '+' || Peek() == '-') negative = text_[pos_++] == '-';
    if (!IsDigit(Peek())) return false;
    std::int64_t value = 0;
    for (; IsDigit(Peek()); ++pos_) {
      if (value < kExponentCap) value = value * 10 + (text_[pos_] - '0');
    }
    scan_.exponent = negative ? -value : value;
    return true;
  }

  NumberScan Stop() {
    scan_.status = static_cast<int>(pos_ + 1);
    if (scan_.end == scan_.begin) scan_.negative = false;
    return scan_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  NumberScan scan_;
};

}  // namespace

NumberScan ScanNumber(std::string_view text) { return Scanner(text).Scan(); }

}  // namespace vormalon
