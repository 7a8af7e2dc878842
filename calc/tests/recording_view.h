// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "calc/arithmetic_fault.h"
#include "calc/mixture.h"

namespace vormalon::testing {

// A window stand-in that records every write and message in order, so a
// test can check the exact sequence a press produced.
class RecordingView : public CalculatorView {
 public:
  explicit RecordingView(std::array<std::string, 9> fields) : fields_(std::move(fields)) {}

  std::string FieldText(Field field) const override { return fields_[Index(field)]; }
  void SetFieldText(Field field, const std::string& text) override {
    fields_[Index(field)] = text;
    events_.push_back("Edit" + std::to_string(Index(field) + 1) + "=" + text);
  }
  void ShowMessage(const std::string& text) override { events_.push_back("message: " + text); }

  // Runs one press; a fault is recorded as the last event.
  const std::vector<std::string>& Press() {
    try {
      Button1Click(*this);
    } catch (const ArithmeticFault& fault) {
      events_.push_back(std::string("fault: ") + fault.what());
    }
    return events_;
  }

  const std::vector<std::string>& events() const { return events_; }
  const std::string& field(Field field) const { return fields_[Index(field)]; }

 private:
  static std::size_t Index(Field field) { return static_cast<std::size_t>(field) - 1; }

  std::array<std::string, 9> fields_;
  std::vector<std::string> events_;
};

}  // namespace vormalon::testing
