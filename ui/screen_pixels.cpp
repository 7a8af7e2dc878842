// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/screen_pixels.h"

#include <cmath>

namespace vormalon {

namespace {

// The half is taken off before rounding outward, so ties shrink: 138.5 gives ceil(138.0) = 138 and
// -3.5 gives floor(-3.0) = -3, where std::round gives 139 and -4.
int RoundHalfTowardZero(qreal value) {
  return static_cast<int>(value < 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5));
}

}  // namespace

QPoint FromScreenPixels(QPoint screen_pixels, qreal device_pixel_ratio) {
  return {RoundHalfTowardZero(screen_pixels.x() / device_pixel_ratio),
          RoundHalfTowardZero(screen_pixels.y() / device_pixel_ratio)};
}

}  // namespace vormalon
