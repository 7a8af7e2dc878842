// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/checked_arithmetic.h"

#include <cmath>

#include "calc/arithmetic_fault.h"

namespace vormalon::checked {
namespace {

// Operands are always finite here (every earlier result passed this check),
// so a NaN result is an invalid operation and an infinite one an overflow.
double Checked(double result) {
  if (std::isnan(result)) throw ArithmeticFault(kInvalidOperation);
  if (std::isinf(result)) throw ArithmeticFault(kOverflow);
  return result;
}

}  // namespace

double Add(double a, double b) { return Checked(a + b); }
double Sub(double a, double b) { return Checked(a - b); }
double Mul(double a, double b) { return Checked(a * b); }

double Div(double a, double b) {
  if (b == 0) throw ArithmeticFault(a == 0 ? kInvalidOperation : kDivisionByZero);
  return Checked(a / b);
}

}  // namespace vormalon::checked
