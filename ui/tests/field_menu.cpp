// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tests/field_menu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace vormalon::test {

const QStringList kDutchFieldMenu{"&Ongedaan maken", "Opnie&uw",    "Kni&ppen",        "&Kopiëren",
                                  "P&lakken",        "Verwijderen", "Alles selecteren"};

QMenu* RightClickMenu(QLineEdit& edit) {
  // Through the window, as the platform's own clicks come: Qt turns the
  // press (X11, Wayland) or the release (Windows) into the menu's event
  // there, never for a click sent to the field itself.
  QWidget* window = edit.window();
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                    edit.mapTo(window, edit.rect().center()));
  if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 10'000))
    return nullptr;
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList Captions(const QMenu& menu) {
  QStringList captions;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator()) captions << action->text().section(u'\t', 0, 0);
  }
  return captions;
}

}  // namespace vormalon::test
