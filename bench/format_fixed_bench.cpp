// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FormatFixed(v, 4, 1), the call every result field gets, against snprintf
// with "%4.1f" and std::to_chars(fixed, 1) on the same values. The 18-digit
// text that FormatFixed judges halves on is std::to_chars(scientific, 17),
// measured as well to show what an exact path on every value would cost.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/number_text.h"

namespace {

// Log-uniform over 1e-3 .. 1e6 from a fixed seed, so that every run and every
// machine times the same values and all magnitudes count alike.
std::vector<double> MakeValues() {
  std::vector<double> values;
  std::uint64_t state = 0x2545F4914F6CDD1DULL;
  for (int i = 0; i < 1000; ++i) {
    // splitmix64: standard, tiny, and the same everywhere.
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    const double unit = static_cast<double>(z >> 11) * 0x1p-53;
    values.push_back(std::pow(10.0, -3.0 + 9.0 * unit));
  }
  return values;
}

const std::vector<double> kValues = MakeValues();

// A fast wrong answer measures nothing: every text must read back within half
// a unit of its last decimal before anything is timed.
bool RoundsToOneDecimal(benchmark::State& state) {
  for (double value : kValues) {
    const std::string text = vormalon::FormatFixed(value, 4, 1);
    const std::size_t start = text.find_first_not_of(' ');
    double back = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), back);
    if (error != std::errc{} || end != text.data() + text.size() || text.size() < 4 ||
        std::fabs(back - value) > 0.05 * (1 + 1e-9)) {
      state.SkipWithError(
          ("FormatFixed gives \"" + text + "\" for " + std::to_string(value)).c_str());
      return false;
    }
  }
  return true;
}

void SetValuesProcessed(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}

void FormatFixedOneDecimal(benchmark::State& state) {
  if (!RoundsToOneDecimal(state)) return;
  for (auto _ : state) {
    for (double value : kValues) {
      std::string text = vormalon::FormatFixed(value, 4, 1);
      benchmark::DoNotOptimize(text);
    }
  }
  SetValuesProcessed(state);
}

void SnprintfOneDecimal(benchmark::State& state) {
  for (auto _ : state) {
    for (double value : kValues) {
      char text[32];
      int length = std::snprintf(text, sizeof text, "%4.1f", value);
      benchmark::DoNotOptimize(length);
      benchmark::DoNotOptimize(text);
    }
  }
  SetValuesProcessed(state);
}

void ToCharsFixedOneDecimal(benchmark::State& state) {
  for (auto _ : state) {
    for (double value : kValues) {
      char text[32];
      auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
      benchmark::DoNotOptimize(result);
      benchmark::DoNotOptimize(text);
    }
  }
  SetValuesProcessed(state);
}

void ToChars18Digits(benchmark::State& state) {
  for (auto _ : state) {
    for (double value : kValues) {
      char text[32];
      auto result =
          std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17);
      benchmark::DoNotOptimize(result);
      benchmark::DoNotOptimize(text);
    }
  }
  SetValuesProcessed(state);
}

BENCHMARK(FormatFixedOneDecimal);
BENCHMARK(SnprintfOneDecimal);
BENCHMARK(ToCharsFixedOneDecimal);
BENCHMARK(ToChars18Digits);

}  // namespace
