// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ReadNumber against std::from_chars on the same texts. Every text is wholly
// a number in a form that both accept, so both do the same conversion and the
// ratio is what scanning the syntax and working out the status costs.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.h"

namespace {

using Corpus = std::vector<std::string_view>;

// What users type: volumes and percentages.
const Corpus kShort = {"35", "1000", "12.5", "30", "10", "3", "0.5", "100", "-2.5", "87.0"};

// More digits than a double holds, which forces the slow, exact path of a
// correctly rounded conversion in some of them.
const Corpus kLongMantissa = {
    "3.14159265358979323846264338327950288",
    "0.000123456789012345678901234",
    "12345678901234567890123",
    "2.718281828459045235360287471352662497757",
    "0.1000000000000000055511151231257827021181583404541015625",
    "9007199254740993",
    "333.33333333333333333333",
    "85.714285714285714285714",
};

const Corpus kExponent = {
    "1.5e3",
    "6.02214076e23",
    "1e-5",
    "2.2250738585072014e-308",
    "1.7976931348623157e308",
    "4.9e-324",
    "-8.314E+0",
    "1e22",
    "2.5E-3",
    "7e+10",
};

// A benchmark of a conversion that gives wrong values measures nothing: both
// must agree on every text before anything is timed.
bool AgreeOnCorpus(benchmark::State& state, const Corpus& corpus) {
  for (std::string_view text : corpus) {
    double expected = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    const vormalon::NumberRead read = vormalon::ReadNumber(text);
    if (error != std::errc{} || end != text.data() + text.size() || read.status != 0 ||
        read.value != expected) {
      state.SkipWithError(
          ("ReadNumber and std::from_chars disagree on \"" + std::string(text) + "\"").c_str());
      return false;
    }
  }
  return true;
}

void ReadNumberOn(benchmark::State& state, const Corpus* corpus) {
  if (!AgreeOnCorpus(state, *corpus)) return;
  for (auto _ : state) {
    for (std::string_view text : *corpus) {
      vormalon::NumberRead read = vormalon::ReadNumber(text);
      benchmark::DoNotOptimize(read);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corpus->size()));
}

void FromCharsOn(benchmark::State& state, const Corpus* corpus) {
  if (!AgreeOnCorpus(state, *corpus)) return;
  for (auto _ : state) {
    for (std::string_view text : *corpus) {
      double value;
      auto result = std::from_chars(text.data(), text.data() + text.size(), value);
      benchmark::DoNotOptimize(value);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corpus->size()));
}

BENCHMARK_CAPTURE(ReadNumberOn, short, &kShort);
BENCHMARK_CAPTURE(FromCharsOn, short, &kShort);
BENCHMARK_CAPTURE(ReadNumberOn, long_mantissa, &kLongMantissa);
BENCHMARK_CAPTURE(FromCharsOn, long_mantissa, &kLongMantissa);
BENCHMARK_CAPTURE(ReadNumberOn, exponent, &kExponent);
BENCHMARK_CAPTURE(FromCharsOn, exponent, &kExponent);

}  // namespace
