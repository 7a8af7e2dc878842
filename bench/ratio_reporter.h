// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace vormalon::bench {

// Shows the runs as the console reporter does and keeps their times, so that
// each of ours can be set against its standard-library twin once all have
// run. Medians, because a machine that is busy now and then only ever makes
// a run slower.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // Median real time of one iteration in seconds, or of one item where the
  // benchmark counts items; 0 when it did not run.
  double MedianIterationSeconds(const std::string& name) const;
  double MedianItemSeconds(const std::string& name) const;

  bool AnyFailed() const { return failed_; }

 private:
  std::map<std::string, std::vector<double>> iteration_seconds_;
  std::map<std::string, std::vector<double>> item_seconds_;
  bool failed_ = false;
};

}  // namespace vormalon::bench
