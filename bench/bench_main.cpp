// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the benchmarks, then prints each of ours against the standard
// library's twin that ran in the same process on the same inputs: a ratio
// stays meaningful on a machine whose absolute speed varies from run to run.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "ratio_reporter.h"

namespace {

struct Pair {
  const char* label;
  const char* ours;
  const char* theirs;
  const char* unit;  // what one item of the corpus is
  double most;       // the ratio we aim to stay within; 0 for figures kept only to explain others
};

constexpr Pair kPairs[] = {
    {"ReadNumber / from_chars, short texts", "ReadNumberOn/short", "FromCharsOn/short", "text",
     1.3},
    {"ReadNumber / from_chars, long mantissas", "ReadNumberOn/long_mantissa",
     "FromCharsOn/long_mantissa", "text", 1.3},
    {"ReadNumber / from_chars, exponents", "ReadNumberOn/exponent", "FromCharsOn/exponent", "text",
     1.3},
    {"FormatFixed(v,4,1) / to_chars(fixed,1)", "FormatFixedOneDecimal", "ToCharsFixedOneDecimal",
     "value", 1.3},
    {"FormatFixed(v,4,1) / snprintf(\"%4.1f\")", "FormatFixedOneDecimal", "SnprintfOneDecimal",
     "value", 0},
    {"to_chars(scientific,17) / to_chars(fixed,1)", "ToChars18Digits", "ToCharsFixedOneDecimal",
     "value", 0},
};

constexpr double kMostPressMicroseconds = 2;

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  vormalon::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\n== ratios (medians)\n");
  for (const Pair& pair : kPairs) {
    const double ours = reporter.MedianIterationSeconds(pair.ours);
    const double theirs = reporter.MedianIterationSeconds(pair.theirs);
    if (ours <= 0 || theirs <= 0) {
      std::printf("%-46s not run\n", pair.label);
      continue;
    }
    std::printf("%-46s %6.2fx  (%.1f ns vs %.1f ns a %s)", pair.label, ours / theirs,
                reporter.MedianItemSeconds(pair.ours) * 1e9,
                reporter.MedianItemSeconds(pair.theirs) * 1e9, pair.unit);
    if (pair.most > 0) std::printf("  target <= %.2fx", pair.most);
    std::printf("\n");
  }
  const double press = reporter.MedianIterationSeconds("TypicalPress");
  if (press > 0) {
    std::printf("%-46s %6.2f us  target < %.0f us\n", "Button1Click, typical press", press * 1e6,
                kMostPressMicroseconds);
  } else {
    std::printf("%-46s not run\n", "Button1Click, typical press");
  }
  return reporter.AnyFailed() ? 1 : 0;
}
