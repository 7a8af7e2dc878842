// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The focus changes that UI Automation announces to a screen reader, kept in
// the order they come: the element that took the keyboard focus, as the
// reader names it.
#ifndef VORMALON_TESTS_UI_AUTOMATION_FOCUS_EVENTS_H_
#define VORMALON_TESTS_UI_AUTOMATION_FOCUS_EVENTS_H_

#include <windows.h>

// After windows.h, which it needs.
#include <uiautomation.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace uia {

struct Focused {
  int control_type;
  std::wstring name;
};

class FocusEvents : public IUIAutomationFocusChangedEventHandler {
 public:
  // Listens through `automation` until stopped. The object is never freed:
  // UI Automation's thread may still hold it after it has been removed.
  static FocusEvents* Listen(IUIAutomation& automation);
  void Stop();

  // The next focus change, if one comes within `wait`.
  std::optional<Focused> Next(std::chrono::milliseconds wait);
  void Forget();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override;

 private:
  explicit FocusEvents(IUIAutomation& automation) : automation_(automation) {}
  virtual ~FocusEvents() = default;

  IUIAutomation& automation_;
  LONG references_ = 1;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<Focused> events_;
};

}  // namespace uia

#endif  // VORMALON_TESTS_UI_AUTOMATION_FOCUS_EVENTS_H_
