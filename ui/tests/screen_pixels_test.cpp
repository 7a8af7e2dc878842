// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's place in the screen's own pixels, at the scales desktops use.
#include <QTest>
#include <cmath>

#include "ui/screen_pixels.h"

namespace vormalon::test {

class ScreenPixelsTest : public QObject {
  Q_OBJECT

 private slots:
  void place_data();
  void place();
};

void ScreenPixelsTest::place_data() {
  QTest::addColumn<double>("ratio");
  QTest::addColumn<QPoint>("place");  // in device-independent pixels
  QTest::newRow("100 %") << 1.0 << QPoint(277, -7);
  QTest::newRow("125 %") << 1.25 << QPoint(222, -6);
  QTest::newRow("150 %") << 1.5 << QPoint(185, -5);
  QTest::newRow("200 %, halves toward 0") << 2.0 << QPoint(138, -3);
  QTest::newRow("300 %") << 3.0 << QPoint(92, -2);
}

void ScreenPixelsTest::place() {
  QFETCH(double, ratio);
  QFETCH(QPoint, place);
  const QPoint screen_pixels(277, -7);
  const QPoint got = FromScreenPixels(screen_pixels, ratio);
  QCOMPARE(got, place);
  // Qt rounds back to whole device pixels: never more than a pixel off.
  const auto device = [ratio](int independent) {
    return static_cast<int>(std::lround(independent * ratio));
  };
  QVERIFY(std::abs(device(got.x()) - screen_pixels.x()) <= 1);
  QVERIFY(std::abs(device(got.y()) - screen_pixels.y()) <= 1);
}

}  // namespace vormalon::test

QTEST_APPLESS_MAIN(vormalon::test::ScreenPixelsTest)

#include "screen_pixels_test.moc"
