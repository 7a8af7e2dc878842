// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program_icon.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <QtGlobal>

namespace vormalon {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 128}) {
    // The pixels are stored uncompressed, so this is the program's own
    // bytes, not a copy; a pixmap over them needs no image decoder.
    const QByteArray pixels =
        QResource(QStringLiteral(":/vormalon/vormalon-%1.rgba").arg(size)).uncompressedData();
    const qsizetype row = qsizetype{size} * 4;
    if (pixels.size() != row * size) {
      qWarning("the %dx%d icon is missing or damaged", size, size);
      continue;
    }
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size, row,
                       QImage::Format_RGBA8888);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace vormalon
