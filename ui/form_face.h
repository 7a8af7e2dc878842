// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vormalon {

// The face the form is drawn in: "MS Sans Serif", or where Qt cannot draw
// it at the form's size the first installed face with nearly its widths, so
// that every caption still fits its place. A face counts only where it
// scales smoothly: the form's face grows with the screen's resolution,
// which a bitmap face cannot, and Qt on Windows draws a bitmap face's size
// one size too large (it lists each size by its cell height and asks Windows
// for that as a character height). Windows' own "MS Sans Serif" is such a
// bitmap face; its TrueType successor, "Microsoft Sans Serif", has the same
// widths. With none of them it stays "MS Sans Serif", which Qt replaces with
// the platform's sans serif (usually wider).
QString FormFace(const QStringList& installedFamilies,
                 const std::function<bool(const QString& installed)>& scalesSmoothly);

// The same, for the faces in Qt's font database.
QString FormFace();

}  // namespace vormalon
