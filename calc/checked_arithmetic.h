// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The four operations of the mixture formulas, each checked as it happens:
// the first one without a defined finite result throws ArithmeticFault, so a
// press stops exactly at the faulting operation. Checks are explicit rather
// than hardware traps, which are process-wide and would not survive a window
// toolkit's event loop. Underflow and inexact results pass silently.
namespace vormalon::checked {

inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kOverflow = "Floating point overflow";

double Add(double a, double b);
double Sub(double a, double b);
double Mul(double a, double b);
double Div(double a, double b);

}  // namespace vormalon::checked
