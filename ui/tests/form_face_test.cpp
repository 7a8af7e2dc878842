// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which installed face the form is drawn in.
#include <QTest>

#include "ui/form_face.h"

namespace vormalon::test {

// Checks the choice made by FormFace() from made-up font lists: each row of face_data() names the
// installed families, those of them that are bitmaps, and the face expected, so the outcome does
// not depend on the fonts of the machine.
class FormFaceTest : public QObject {
  Q_OBJECT

 private slots:
  void face_data();
  void face();
};

void FormFaceTest::face_data() {
  QTest::addColumn<QStringList>("installed");
  QTest::addColumn<QStringList>("bitmap");  // installed, but not smoothly scalable
  QTest::addColumn<QString>("face");
  const QStringList none;
  QTest::newRow("the form's own face first")
      << QStringList{"Liberation Sans", "Arial", "MS Sans Serif"} << none << "MS Sans Serif";
  QTest::newRow("its successor on Windows")
      << QStringList{"Arial", "Microsoft Sans Serif"} << none << "Microsoft Sans Serif";
  QTest::newRow("Arial before Liberation Sans")
      << QStringList{"Liberation Sans", "DejaVu Sans", "Arial"} << none << "Arial";
  QTest::newRow("a Debian desktop")
      << QStringList{"DejaVu Sans", "Liberation Mono", "Liberation Sans"} << none
      << "Liberation Sans";
  // Windows lists its "MS Sans Serif" as a bitmap face; Wine with Windows'
  // fonts in its prefix has no "Microsoft Sans Serif" and no Arial.
  QTest::newRow("Windows: the bitmap face passed over")
      << QStringList{"MS Sans Serif", "Microsoft Sans Serif", "Tahoma"}
      << QStringList{"MS Sans Serif"} << "Microsoft Sans Serif";
  QTest::newRow("Wine with Windows' fonts")
      << QStringList{"Liberation Sans", "MS Sans Serif", "Tahoma"} << QStringList{"MS Sans Serif"}
      << "Liberation Sans";
  // Being bitmap-only costs any name its turn, not just the first: Arial is passed over here and
  // the next name wins.
  QTest::newRow("a bitmap face of a later name")
      << QStringList{"Arial", "Liberation Sans"} << QStringList{"Arial"} << "Liberation Sans";
  // Font families are matched as Qt matches them, whatever their case.
  QTest::newRow("case of the installed name")
      << QStringList{"liberation sans"} << none << "Liberation Sans";
  // The foundry in brackets is no part of the answer, which is the bare family name.
  QTest::newRow("a family from two foundries")
      << QStringList{"Liberation Sans [1ASC]", "Liberation Sans [Other]"} << none
      << "Liberation Sans";
  // The bitmap list holds the name with its foundry, so the outlines of the other foundry still
  // count and Arial keeps its turn.
  QTest::newRow("one foundry's bitmap, another's outlines")
      << QStringList{"Arial [Bitmaps]", "Arial [Outlines]"} << QStringList{"Arial [Bitmaps]"}
      << "Arial";
  // "Arial[x]" has no blank before its bracket, so it is a different name and not Arial from a
  // foundry "x".
  QTest::newRow("a name that only starts alike")
      << QStringList{"Arial Black", "Liberation Sans Narrow", "Arial[x]"} << none
      << "MS Sans Serif";
  // The first name is the answer of last resort even when it is not installed.
  QTest::newRow("none installed: Qt's replacement")
      << QStringList{"DejaVu Sans"} << none << "MS Sans Serif";
  QTest::newRow("only the bitmap face") << QStringList{"MS Sans Serif", "DejaVu Sans"}
                                        << QStringList{"MS Sans Serif"} << "MS Sans Serif";
  QTest::newRow("no fonts at all") << QStringList{} << none << "MS Sans Serif";
}

void FormFaceTest::face() {
  QFETCH(QStringList, installed);
  QFETCH(QStringList, bitmap);
  QFETCH(QString, face);
  // Compares the whole installed name, foundry and case included, so a row must spell a bitmap
  // face the same way in both lists.
  const auto scalesSmoothly = [&bitmap](const QString& installed) {
    return !bitmap.contains(installed);
  };
  QCOMPARE(FormFace(installed, scalesSmoothly), face);
}

}  // namespace vormalon::test

// No application object is made; FormFace() gets its fonts as arguments here, so the test asks no
// font database for them.
QTEST_APPLESS_MAIN(vormalon::test::FormFaceTest)

#include "form_face_test.moc"
