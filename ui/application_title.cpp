// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application_title.h"

namespace vormalon {

QString ApplicationTitle(QStringView program_path) {
  // Both separators and a drive colon count, so a Windows path gives the same
  // title wherever the function runs.
  qsizetype name_start = 0;
  for (qsizetype i = 0; i < program_path.size(); ++i) {
    const QChar c = program_path[i];
    if (c == u'/' || c == u'\\' || c == u':') name_start = i + 1;
  }
  QStringView name = program_path.mid(name_start);
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0) name = name.left(dot);
  if (name.isEmpty()) return {};
  return name.left(1).toString() + name.mid(1).toString().toLower();
}

}  // namespace vormalon
