// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui_automation/report.h"

#include <cstdio>

namespace {

// In UTF-8, which a terminal on Linux under Wine and a log file both take.
void Print(const std::wstring& line) {
  std::wstring text = line + L"\n";
  // The first call has no output buffer and only returns the number of bytes needed; the second
  // fills a string of that size. Passing the length rather than -1 keeps the closing null out of
  // the count and so out of the output.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  // Flushed at every line, so that nothing said is still in the buffer if the process is ended
  // abruptly.
  std::fflush(stdout);
}

}  // namespace

// The event is manual-reset and starts unset. The thread starts in the body, once every member it
// uses is initialized.
Report::Report(std::chrono::seconds limit) : done_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  watch_ = std::thread([this, limit] { WatchTheClock(limit); });
}

Report::~Report() { Finish(); }

// Runs from wmain and again from the destructor; finished_ makes the second call return at once,
// so the thread is joined and the handle closed once. The lock is let go before the join, because
// the watch takes the same mutex when the limit passes and the two would otherwise wait for each
// other.
void Report::Finish() {
  {
    const std::lock_guard lock(mutex_);
    if (finished_) return;
    finished_ = true;
  }
  SetEvent(done_);
  watch_.join();
  CloseHandle(done_);
}

// Runs on the watch's thread. A limit of 180 s waits 180000 ms; the event being set before that is
// the ordinary end.
void Report::WatchTheClock(std::chrono::seconds limit) {
  const DWORD milliseconds = static_cast<DWORD>(limit.count() * 1000);
  if (WaitForSingleObject(done_, milliseconds) == WAIT_OBJECT_0) return;
  // Copied under the lock, since the main thread may be setting a new step meanwhile.
  std::wstring step;
  {
    const std::lock_guard lock(mutex_);
    step = step_;
  }
  Print(L"FAIL: no end within " + std::to_wstring(limit.count()) + L" s, in " + step);
  // The main thread may never return from its call, so its destructors cannot be counted on: the
  // job is ended here, then this process, with the status of a failed check.
  if (job_ != nullptr) TerminateJobObject(job_, 1);
  ExitProcess(1);
}

void Report::Say(const std::wstring& line) {
  const std::lock_guard lock(mutex_);
  Print(line);
}

void Report::Step(const std::wstring& step) {
  const std::lock_guard lock(mutex_);
  step_ = step;
}

// failed_ is never set back, so one failed check decides the run's status however many hold after
// it.
bool Report::Expect(bool holds, const std::wstring& failure) {
  if (holds) return true;
  const std::lock_guard lock(mutex_);
  failed_ = true;
  Print(L"FAIL: " + failure);
  return false;
}

std::wstring WineVersion() {
  using GetVersion = const char*(__cdecl*)();
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  const auto get = ntdll != nullptr ? reinterpret_cast<GetVersion>(reinterpret_cast<void*>(
                                          GetProcAddress(ntdll, "wine_get_version")))
                                    : nullptr;
  // Only Wine's ntdll exports this function. An empty result therefore means Windows, and Run
  // chooses by it whether to skip and whether to try the patterns.
  if (get == nullptr) return {};
  const std::string version = get();
  return {version.begin(), version.end()};
}

std::wstring WindowsVersion() {
  // RtlGetVersion tells the version as it is, whatever this program's
  // manifest says it was written for.
  using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  const auto get = ntdll != nullptr ? reinterpret_cast<GetVersion>(reinterpret_cast<void*>(
                                          GetProcAddress(ntdll, "RtlGetVersion")))
                                    : nullptr;
  OSVERSIONINFOW version{};
  // RtlGetVersion needs the size filled in before the call.
  version.dwOSVersionInfoSize = sizeof version;
  if (get == nullptr || get(&version) != 0) return L"an unknown Windows";
  return L"Windows " + std::to_wstring(version.dwMajorVersion) + L"." +
         std::to_wstring(version.dwMinorVersion) + L"." + std::to_wstring(version.dwBuildNumber);
}

std::wstring Hex(HRESULT result) {
  wchar_t text[16];
  swprintf(text, 16, L"0x%08lx", static_cast<unsigned long>(result));
  return text;
}

// From C:\tests\check.exe, the name vormalon.exe gives C:\tests\vormalon.exe: the cut at slash + 1
// keeps the separator.
std::wstring ProgramBesideThis(const std::wstring& name) {
  std::wstring path(MAX_PATH, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  const size_t slash = path.find_last_of(L"\\/");
  return (slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1)) + name;
}
