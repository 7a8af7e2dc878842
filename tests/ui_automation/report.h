// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the check says, line by line, and a watch on the whole run: UI
// Automation calls that never return (as under some Wines) end the run with
// the step they hung in, rather than hanging whoever waits for it.
#ifndef VORMALON_TESTS_UI_AUTOMATION_REPORT_H_
#define VORMALON_TESTS_UI_AUTOMATION_REPORT_H_

#include <windows.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

class Report {
 public:
  explicit Report(std::chrono::seconds limit);
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  void Say(const std::wstring& line);
  void Step(const std::wstring& step);
  // Says FAIL with `failure` unless `holds`; returns `holds`.
  bool Expect(bool holds, const std::wstring& failure);
  bool Failed() const { return failed_; }
  // The process that the watch ends with this one, if the run hangs.
  void Watch(HANDLE job) { job_ = job; }
  void Finish();

 private:
  void WatchTheClock(std::chrono::seconds limit);

  std::mutex mutex_;
  std::wstring step_;
  bool failed_ = false;
  bool finished_ = false;
  HANDLE job_ = nullptr;
  HANDLE done_;
  std::thread watch_;
};

std::wstring WineVersion();
std::wstring WindowsVersion();
std::wstring Hex(HRESULT result);
std::wstring ProgramBesideThis(const std::wstring& name);

#endif  // VORMALON_TESTS_UI_AUTOMATION_REPORT_H_
