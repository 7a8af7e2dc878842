// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace vormalon {

// Edit1..Edit5 are the inputs, Edit6..Edit9 the results.
enum class Field { Edit1 = 1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9 };

// What one press needs of the window.
class CalculatorView {
 public:
  virtual ~CalculatorView() = default;
  virtual std::string FieldText(Field field) const = 0;                 // read an input field
  virtual void SetFieldText(Field field, const std::string& text) = 0;  // replace a result field
  virtual void ShowMessage(const std::string& text) = 0;                // returns when closed
};

// One press of "Bereken". An ArithmeticFault leaves it with exactly the
// writes made before the faulting operation standing.
void Button1Click(CalculatorView& view);

}  // namespace vormalon
