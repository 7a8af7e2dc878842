// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/mixture.h"

namespace vormalon::fuzz {

// Everything a press does to the window, in order.
struct Event {
  enum class Kind { kWrite, kMessage };
  Kind kind;
  Field field;  // for a write
  std::string text;

  bool operator==(const Event&) const = default;
};

inline Event Write(Field field, std::string text) {
  return {Event::Kind::kWrite, field, std::move(text)};
}
inline Event Message(std::string text) {
  return {Event::Kind::kMessage, Field::Edit1, std::move(text)};
}

// Five typed inputs; records every write and message.
class RecordingView final : public CalculatorView {
 public:
  explicit RecordingView(std::array<std::string, 5> inputs) : inputs_(std::move(inputs)) {}

  std::string FieldText(Field field) const override {
    const auto index = static_cast<std::size_t>(field) - 1;
    if (index >= inputs_.size()) {
      read_a_result_ = true;
      return "";
    }
    return inputs_[index];
  }
  void SetFieldText(Field field, const std::string& text) override {
    events_.push_back(Write(field, text));
  }
  void ShowMessage(const std::string& text) override { events_.push_back(Message(text)); }

  const std::vector<Event>& events() const { return events_; }
  // What the user types into a result field must never matter.
  bool read_a_result() const { return read_a_result_; }

 private:
  std::array<std::string, 5> inputs_;
  std::vector<Event> events_;
  mutable bool read_a_result_ = false;
};

}  // namespace vormalon::fuzz
