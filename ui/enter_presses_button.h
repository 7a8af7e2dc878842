// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QAbstractButton;

namespace vormalon {

// Lets Enter press a button that has the focus, as Space already does. A
// plain Qt push button outside a dialog ignores Enter, and an auto-default
// one also takes Shift+Enter; here only Enter without Shift, Ctrl or Alt
// presses it, and the button stays no default button for the other fields.
class EnterPressesButton : public QObject {
  Q_OBJECT

 public:
  explicit EnterPressesButton(QAbstractButton& button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractButton& button_;
};

}  // namespace vormalon
