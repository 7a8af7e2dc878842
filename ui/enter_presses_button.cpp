// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/enter_presses_button.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace vormalon {

namespace {

bool IsPlainEnter(const QKeyEvent& key) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers held =
      key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  return enter && held == Qt::NoModifier;
}

}  // namespace

EnterPressesButton::EnterPressesButton(QAbstractButton& button)
    : QObject(&button), button_(button) {
  button_.installEventFilter(this);
}

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &button_ && event->type() == QEvent::KeyPress &&
      IsPlainEnter(*static_cast<QKeyEvent*>(event))) {
    button_.click();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vormalon
