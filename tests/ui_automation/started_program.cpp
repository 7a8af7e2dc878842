// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui_automation/started_program.h"

#include <algorithm>
#include <thread>

namespace {

using namespace std::chrono_literals;

// What Consider needs, handed through the single parameter of EnumWindows. The caption is only
// pointed to, which holds because EnumWindows returns before the caller's string goes.
struct Search {
  DWORD process;
  const std::wstring* caption;
  HWND other;
  HWND found;
};

// TRUE goes on to the next window, FALSE ends the enumeration, so the first match is the one
// found.
BOOL CALLBACK Consider(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<Search*>(parameter);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // The boxes follow one another under the same caption, so the previous one has to be passed over
  // or it could be taken for the next. A null `other` passes over none.
  if (process != search.process || window == search.other || !IsWindowVisible(window)) return TRUE;
  wchar_t caption[256];
  const int length = GetWindowTextW(window, caption, 256);
  if (std::wstring(caption, static_cast<size_t>(std::max(length, 0))) != *search.caption)
    return TRUE;
  search.found = window;
  return FALSE;
}

}  // namespace

// With this limit, closing the last handle to the job ends the processes in it, even when this
// process ends without running its destructors.
StartedProgram::StartedProgram(Report& report)
    : report_(report), job_(CreateJobObjectW(nullptr, nullptr)) {
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  report_.Watch(job_);
}

// The report forgets the job first, so that it does not keep a handle closed below. Without a
// started process there is only the job to close.
StartedProgram::~StartedProgram() {
  report_.Watch(nullptr);
  if (process_.hProcess != nullptr) {
    TerminateJobObject(job_, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  CloseHandle(job_);
}

HWND StartedProgram::Start(const std::wstring& path, const std::wstring& caption,
                           std::chrono::seconds wait) {
  std::wstring program = path;
  std::replace(program.begin(), program.end(), L'/', L'\\');
  // Quoted, so that a path with spaces stays one argument. CreateProcessW may write into the
  // command line, hence a string of its own.
  std::wstring command = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Suspended until it is in the job, so that nothing of it outlives this.
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                      nullptr, nullptr, &startup, &process_)) {
    report_.Say(L"cannot start " + program + L" (error " + std::to_wstring(GetLastError()) + L")");
    // Emptied, so that Close, Settle and the destructor see that there is no process.
    process_ = {};
    return nullptr;
  }
  AssignProcessToJobObject(job_, process_.hProcess);
  ResumeThread(process_.hThread);
  // Stays null when no such window appears in time, and Close then returns false.
  window_ = WaitForWindow(caption, nullptr, wait);
  return window_;
}

HWND StartedProgram::FindWindowOf(const std::wstring& caption, HWND other) const {
  Search search{process_.dwProcessId, &caption, other, nullptr};
  EnumWindows(Consider, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND StartedProgram::WaitForWindow(const std::wstring& caption, HWND other,
                                   std::chrono::seconds wait) const {
  HWND found = nullptr;
  // Each try overwrites `found`, so it is null after a wait that ran out.
  Eventually([&] { return (found = FindWindowOf(caption, other)) != nullptr; }, wait);
  return found;
}

// A window that is only hidden counts as gone, as does one destroyed.
bool StartedProgram::WaitUntilGone(HWND window, std::chrono::seconds wait) const {
  return Eventually([&] { return !IsWindow(window) || !IsWindowVisible(window); }, wait);
}

void StartedProgram::BringToFront(HWND window) const { SetForegroundWindow(window); }

// The condition is tried before the clock is read, so it runs at least once, even with a wait of
// zero, and once more after the last sleep. The time is checked only between tries: a condition
// that blocks can outlast the wait, and then the report's watch is what ends the run.
bool StartedProgram::Eventually(const std::function<bool()>& holds,
                                std::chrono::seconds wait) const {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (!holds()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

void StartedProgram::Settle() const {
  if (process_.hProcess != nullptr) WaitForInputIdle(process_.hProcess, 5000);
  // The focus events of a click come on UI Automation's own thread, after
  // the program has handled it: give them the time to arrive.
  std::this_thread::sleep_for(500ms);
}

bool StartedProgram::Close(std::chrono::seconds wait) {
  if (process_.hProcess == nullptr || window_ == nullptr) return false;
  // Posted rather than sent, so that a program that does not answer cannot block this thread; the
  // wait below sets the limit.
  PostMessageW(window_, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(wait.count() * 1000)) !=
      WAIT_OBJECT_0) {
    return false;
  }
  // Starts as a failure, so that an exit code that cannot be read does not pass for 0.
  DWORD status = 1;
  GetExitCodeProcess(process_.hProcess, &status);
  return status == 0;
}
