// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratio_reporter.h"

#include <algorithm>
#include <type_traits>

namespace vormalon::bench {
namespace {

double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double MedianOf(const std::map<std::string, std::vector<double>>& samples,
                const std::string& name) {
  const auto found = samples.find(name);
  return found == samples.end() ? 0 : Median(found->second);
}

// A benchmark that refuses a wrong result ends with SkipWithError. Benchmark
// 1.8 folded a run's error_occurred into skipped, which also tells a run
// skipped on purpose; both versions are in use.
template <typename AnyRun>
bool ErrorOccurred(const AnyRun& run) {
  if constexpr (requires { run.skipped; }) {
    // Named through the run's own type: Benchmark 1.7 has no such name.
    using Skipped = std::remove_cvref_t<decltype(run.skipped)>;
    return run.skipped == Skipped::SkippedWithError;
  } else {
    return run.error_occurred;
  }
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (ErrorOccurred(run)) {
      failed_ = true;
      continue;
    }
    // Aggregates are summaries of the repetitions kept below; taking them in
    // as well would count each repetition twice.
    if (run.run_type != Run::RT_Iteration) continue;
    const std::string name = run.run_name.str();
    iteration_seconds_[name].push_back(run.GetAdjustedRealTime() /
                                       benchmark::GetTimeUnitMultiplier(run.time_unit));
    const auto items = run.counters.find("items_per_second");
    if (items != run.counters.end() && items->second.value > 0) {
      item_seconds_[name].push_back(1 / items->second.value);
    }
  }
}

double RatioReporter::MedianIterationSeconds(const std::string& name) const {
  return MedianOf(iteration_seconds_, name);
}

double RatioReporter::MedianItemSeconds(const std::string& name) const {
  return MedianOf(item_seconds_, name);
}

}  // namespace vormalon::bench
