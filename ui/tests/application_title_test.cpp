// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The caption of the boxes, from the program file's path.
#include <QTest>

#include "ui/application_title.h"

namespace vormalon::test {

class ApplicationTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void title_data();
  void title();
};

void ApplicationTitleTest::title_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");
  QTest::newRow("Windows path, cut at the first dot") << R"(C:\APPS\ABC.V2.EXE)" << "Abc";
  QTest::newRow("first character kept as it is") << R"(C:\Vormalon.exe)" << "Vormalon";
  QTest::newRow("Linux program") << "/usr/bin/vormalon" << "vormalon";
  QTest::newRow("dots in the directory") << "/opt/v1.2/Mix.Tool" << "Mix";
  QTest::newRow("mixed separators") << R"(D:/tools\sub/CALC)" << "Calc";
  QTest::newRow("drive without a separator") << "C:PROG.EXE" << "Prog";
  QTest::newRow("no directory") << "Etsbad" << "Etsbad";
  QTest::newRow("letters beyond ASCII") << "/x/ÉTAT.EXE" << "État";
  QTest::newRow("name starting with a dot") << "/home/u/.hidden" << "";
  QTest::newRow("empty") << "" << "";
}

void ApplicationTitleTest::title() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  QCOMPARE(ApplicationTitle(path), title);
}

}  // namespace vormalon::test

QTEST_APPLESS_MAIN(vormalon::test::ApplicationTitleTest)

#include "application_title_test.moc"
