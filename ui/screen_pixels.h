// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QtGlobal>

namespace vormalon {

// The place, in Qt's device-independent pixels, of a point given in the
// screen's own pixels on a screen of `device_pixel_ratio` (2 at 200 %): the
// nearest that Qt can reach, since it places windows at whole
// device-independent pixels. A half goes toward 0, which keeps a window
// above the screen's top edge a pixel more on the screen.
QPoint FromScreenPixels(QPoint screen_pixels, qreal device_pixel_ratio);

}  // namespace vormalon
