// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program under test, started by this one in a job that ends it with
// this one, and its top-level windows.
#ifndef VORMALON_TESTS_UI_AUTOMATION_STARTED_PROGRAM_H_
#define VORMALON_TESTS_UI_AUTOMATION_STARTED_PROGRAM_H_

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

#include "tests/ui_automation/report.h"

class StartedProgram {
 public:
  explicit StartedProgram(Report& report);
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // Starts `path` and returns its visible window captioned `caption`.
  HWND Start(const std::wstring& path, const std::wstring& caption, std::chrono::seconds wait);
  // A visible window of the program captioned `caption`, other than `other`.
  HWND WaitForWindow(const std::wstring& caption, HWND other, std::chrono::seconds wait) const;
  bool WaitUntilGone(HWND window, std::chrono::seconds wait) const;
  void BringToFront(HWND window) const;
  bool Eventually(const std::function<bool()>& holds, std::chrono::seconds wait) const;
  // Waits until what the last input set off is over.
  void Settle() const;
  // Closes the main window; true when the program then ends with status 0.
  bool Close(std::chrono::seconds wait);

 private:
  HWND FindWindowOf(const std::wstring& caption, HWND other) const;

  Report& report_;
  HANDLE job_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

#endif  // VORMALON_TESTS_UI_AUTOMATION_STARTED_PROGRAM_H_
