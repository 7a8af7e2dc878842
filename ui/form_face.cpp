// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form_face.h"

#include <QFontDatabase>
#include <array>

namespace vormalon {

namespace {

constexpr std::array kFacesInTurn = {u"MS Sans Serif", u"Microsoft Sans Serif", u"Arial",
                                     u"Liberation Sans"};

// Qt lists a family that more than one foundry makes once per foundry, as
// "Family [Foundry]", and never by its name alone.
bool IsFamily(const QString& installed, const QString& name) {
  if (!installed.startsWith(name, Qt::CaseInsensitive)) return false;
  const QStringView rest = QStringView(installed).sliced(name.size());
  return rest.isEmpty() || (rest.startsWith(u" [") && rest.endsWith(u']'));
}

}  // namespace

// Chosen here rather than through Qt's font substitutions: Qt asks the
// system for fallback faces of a requested face that is missing before it
// tries the substitutes, a search of every installed font that changes
// nothing drawn.
QString FormFace(const QStringList& installedFamilies,
                 const std::function<bool(const QString& installed)>& scalesSmoothly) {
  for (const char16_t* face : kFacesInTurn) {
    const QString name = QString::fromUtf16(face);
    for (const QString& installed : installedFamilies) {
      if (IsFamily(installed, name) && scalesSmoothly(installed)) return name;
    }
  }
  return QString::fromUtf16(kFacesInTurn.front());
}

QString FormFace() {
  return FormFace(QFontDatabase::families(), [](const QString& installed) {
    return QFontDatabase::isSmoothlyScalable(installed);
  });
}

}  // namespace vormalon
