// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole press of "Bereken" for the typical recipe (30, 35, 1000, 10, 3):
// five reads, the checks, the volumes and four result texts.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "calc/mixture.h"

namespace {

// Holds the nine texts in place, so that a press costs the view no more than
// an assignment into a string that already has the room.
class StoredView final : public vormalon::CalculatorView {
 public:
  std::string FieldText(vormalon::Field field) const override { return texts_[Index(field)]; }
  void SetFieldText(vormalon::Field field, const std::string& text) override {
    texts_[Index(field)] = text;
  }
  void ShowMessage(const std::string&) override { ++messages_; }

  void Type(vormalon::Field field, std::string text) { texts_[Index(field)] = std::move(text); }
  const std::string& Text(vormalon::Field field) const { return texts_[Index(field)]; }
  int messages() const { return messages_; }

 private:
  static std::size_t Index(vormalon::Field field) { return static_cast<std::size_t>(field) - 1; }

  std::array<std::string, 9> texts_;
  int messages_ = 0;
};

void TypicalPress(benchmark::State& state) {
  using vormalon::Field;
  StoredView view;
  view.Type(Field::Edit1, "30");
  view.Type(Field::Edit2, "35");
  view.Type(Field::Edit3, "1000");
  view.Type(Field::Edit4, "10");
  view.Type(Field::Edit5, "3");

  // Timing a press that goes wrong would time the wrong thing.
  vormalon::Button1Click(view);
  if (view.Text(Field::Edit6) != "87.0" || view.Text(Field::Edit7) != "581.0" ||
      view.Text(Field::Edit8) != "333.3" || view.Text(Field::Edit9) != "85.7" ||
      view.messages() != 0) {
    state.SkipWithError(
        "the typical press does not give 87.0, 581.0, 333.3, 85.7 without a message");
    return;
  }

  for (auto _ : state) {
    vormalon::Button1Click(view);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(TypicalPress);

}  // namespace
