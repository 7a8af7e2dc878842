// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QLineEdit;
class QMenu;

namespace vormalon::test {

// The entries of a line field's context menu in Qt's Dutch translation,
// each with its mnemonic, in order.
extern const QStringList kDutchFieldMenu;

// Right-clicks `edit` as a user would and returns the context menu that
// comes up, or null.
QMenu* RightClickMenu(QLineEdit& edit);

// The captions of the menu's entries, without their shortcuts and
// separators.
QStringList Captions(const QMenu& menu);

}  // namespace vormalon::test
