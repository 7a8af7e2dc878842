// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui_automation/focus_events.h"

#include <oleauto.h>

namespace uia {

FocusEvents* FocusEvents::Listen(IUIAutomation& automation) {
  auto* events = new FocusEvents(automation);
  // A null result means the registration failed. No cache request is passed, so the handler reads
  // current properties from the element.
  if (FAILED(automation.AddFocusChangedEventHandler(nullptr, events))) return nullptr;
  return events;
}

void FocusEvents::Stop() { automation_.RemoveFocusChangedEventHandler(this); }

std::optional<Focused> FocusEvents::Next(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  // The predicate is tested before sleeping and after each wake-up, so a change already queued
  // returns at once, even with a zero wait.
  if (!arrived_.wait_for(lock, wait, [this] { return !events_.empty(); })) return std::nullopt;
  Focused next = events_.front();
  events_.pop_front();
  return next;
}

// A change still being handled on the other thread can be queued after this.
void FocusEvents::Forget() {
  const std::lock_guard lock(mutex_);
  events_.clear();
}

HRESULT FocusEvents::QueryInterface(REFIID id, void** object) {
  if (id == __uuidof(IUnknown) || id == __uuidof(IUIAutomationFocusChangedEventHandler)) {
    *object = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG FocusEvents::AddRef() { return InterlockedIncrement(&references_); }

// Reaching zero deletes nothing, so a late call still finds the object.
ULONG FocusEvents::Release() { return InterlockedDecrement(&references_); }

// Called on UI Automation's own thread.
HRESULT FocusEvents::HandleFocusChangedEvent(IUIAutomationElement* sender) {
  // Type 0 and an empty name remain when a property cannot be read; the change is queued
  // regardless.
  Focused focused{0, {}};
  if (sender != nullptr) {
    CONTROLTYPEID type = 0;
    if (SUCCEEDED(sender->get_CurrentControlType(&type))) focused.control_type = type;
    BSTR name = nullptr;
    if (SUCCEEDED(sender->get_CurrentName(&name)) && name != nullptr) {
      focused.name.assign(name, SysStringLen(name));
      SysFreeString(name);
    }
  }
  {
    // Locked only after the element's properties are read, so slow queries never block Next.
    const std::lock_guard lock(mutex_);
    events_.push_back(std::move(focused));
  }
  arrived_.notify_all();
  return S_OK;
}

}  // namespace uia
