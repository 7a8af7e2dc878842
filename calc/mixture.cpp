// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/mixture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/checked_arithmetic.h"
#include "calc/number_scan.h"
#include "calc/number_text.h"

namespace vormalon {
namespace {

using checked::Add;
using checked::Div;
using checked::Mul;
using checked::Sub;

struct InputField {
  Field field;
  const char* empty_message;
  const char* subject;  // names the field in the not-a-number warning
};

// The typo in the last message is the program's own text.
constexpr std::array<InputField, 5> kInputs{{
    {Field::Edit1, "% HCL niet ingevuld", "% HCL"},
    {Field::Edit2, "% H2O2 niet ingevuld", "% H2O2"},
    {Field::Edit3, "gewenst totaal aantal ml niet ingevuld", "gewenst totaal aantal ml"},
    {Field::Edit4, "gewenste hoeveelheid HCL niet ingevuld", "gewenste hoeveelheid HCL"},
    {Field::Edit5, "gewenste hoeveelheid HH2O2 niet ingevuld", "gewenste hoeveelheid H2O2"},
}};

constexpr const char* kNotANumber = " is geen geldig getal (gebruik een punt als decimaalteken)";
constexpr const char* kTooWeak = "concentraties toe tevoegen middelen te klein";

// A water volume this close to zero, relative to the volumes it was worked
// out from, is rounding left over from a recipe that needs no water at all.
constexpr double kNoWaterTolerance = 1e-12;

struct Inputs {
  std::array<double, 5> value{};
  int not_a_number = -1;  // index of the first field that is not a number
};

void WarnEmptyFields(CalculatorView& view) {
  for (const InputField& input : kInputs) {
    if (view.FieldText(input.field).empty()) view.ShowMessage(input.empty_message);
  }
}

// All five are read before any is judged, so an overflow in a later field
// still faults ahead of a text that is not a number in an earlier one.
Inputs ReadInputs(const CalculatorView& view) {
  Inputs in;
  for (std::size_t i = 0; i < kInputs.size(); ++i) {
    const std::string text = view.FieldText(kInputs[i].field);
    const NumberScan scan = ScanNumber(text);
    in.value[i] = NumberValue(text, scan);
    const bool only_blanks_follow =
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(scan.end), text.end(),
                    [](char c) { return c == ' '; });
    if (!only_blanks_follow && in.not_a_number < 0) in.not_a_number = static_cast<int>(i);
  }
  return in;
}

// The warning that stops the press before any result is written, if any.
std::string InputWarning(const Inputs& in) {
  if (in.not_a_number >= 0) {
    return std::string(kInputs[static_cast<std::size_t>(in.not_a_number)].subject) + kNotANumber;
  }
  [[maybe_unused]] const auto [pHCl, pH2O2, V, dHCl, dH2O2] = in.value;
  if (pHCl > 100) return "concentratie toe te voegen HCL > 100%";
  if (pH2O2 > 100) return "concentratie toe te voegen H2O2 > 100%";
  // Compared as it comes out: a sum that overflows still compares the right way.
  if (dHCl + dH2O2 > 100)
    return "gewenste hoeveelheid HCL + gewenste hoeveelheid H2O2 is groter dan 100%";
  return {};
}

// Writes the water share and the three volumes; returns the water to add.
double WriteRecipe(CalculatorView& view, const Inputs& in) {
  const auto [pHCl, pH2O2, V, dHCl, dH2O2] = in.value;
  const double W = Sub(100, Add(dHCl, dH2O2));
  view.SetFieldText(Field::Edit6, FormatFixed(W, 3, 1));

  const double mlHCl = Mul(Div(Mul(Div(dHCl, 100), V), pHCl), 100);
  double waterTotal = Mul(Div(Sub(100, pHCl), 100), mlHCl);
  const double mlH2O2 = Mul(Div(Mul(Div(dH2O2, 100), V), pH2O2), 100);
  waterTotal = Add(Mul(Div(Sub(100, pH2O2), 100), mlH2O2), waterTotal);
  waterTotal = Sub(Mul(Div(W, 100), V), waterTotal);

  const double scale = std::max({std::fabs(V), std::fabs(mlHCl), std::fabs(mlH2O2)});
  if (std::fabs(waterTotal) <= kNoWaterTolerance * scale) waterTotal = 0.0;

  view.SetFieldText(Field::Edit7, FormatFixed(waterTotal, 4, 1));
  view.SetFieldText(Field::Edit8, FormatFixed(mlHCl, 4, 1));
  view.SetFieldText(Field::Edit9, FormatFixed(mlH2O2, 4, 1));
  return waterTotal;
}

}  // namespace

void Button1Click(CalculatorView& view) {
  WarnEmptyFields(view);
  const Inputs in = ReadInputs(view);
  double waterTotal = 0;
  if (const std::string warning = InputWarning(in); !warning.empty()) {
    view.ShowMessage(warning);
  } else {
    waterTotal = WriteRecipe(view, in);
  }
  if (waterTotal < 0) view.ShowMessage(kTooWeak);
}

}  // namespace vormalon
