// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui_automation/keyboard.h"

namespace {

// An input and its release, one after the other.
void SendPressAndRelease(INPUT press, DWORD release_flags) {
  INPUT inputs[2] = {press, press};
  if (press.type == INPUT_KEYBOARD) {
    inputs[1].ki.dwFlags = release_flags;
  } else {
    inputs[1].mi.dwFlags = release_flags;
  }
  SendInput(2, inputs, sizeof(INPUT));
}

}  // namespace

namespace uia {

void PressKey(WORD virtual_key) {
  INPUT key{};
  key.type = INPUT_KEYBOARD;
  key.ki.wVk = virtual_key;
  SendPressAndRelease(key, KEYEVENTF_KEYUP);
}

void ClickAt(const RECT& rect) {
  SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  INPUT button{};
  button.type = INPUT_MOUSE;
  button.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  SendPressAndRelease(button, MOUSEEVENTF_LEFTUP);
}

}  // namespace uia
