// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace vormalon {

// A floating-point division by zero, invalid operation or overflow. what() is
// one of "Floating point division by zero", "Invalid floating point operation"
// or "Floating point overflow"; the window shows it followed by ".".
class ArithmeticFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vormalon
