// Which installed face the form is drawn in.
#include <QTest>

#include "ui/form_face.h"

namespace vormalon::test {

class FormFaceTest : public QObject {
  Q_OBJECT

 private slots:
  void face_data();
  void face();
};

void FormFaceTest::face_data() {
  QTest::addColumn<QStringList>("installed");
  QTest::addColumn<QString>("face");
  QTest::newRow("the form's own face first") << QStringList{"Liberation Sans", "Arial", "MS Sans Serif"}
                                             << "MS Sans Serif";
  QTest::newRow("its successor on Windows") << QStringList{"Arial", "Microsoft Sans Serif"}
                                            << "Microsoft Sans Serif";
  QTest::newRow("Arial before Liberation Sans") << QStringList{"Liberation Sans", "DejaVu Sans", "Arial"}
                                                << "Arial";
  QTest::newRow("a Debian desktop") << QStringList{"DejaVu Sans", "Liberation Mono", "Liberation Sans"}
                                    << "Liberation Sans";
  // Font families are matched as Qt matches them, whatever their case.
  QTest::newRow("case of the installed name") << QStringList{"liberation sans"} << "Liberation Sans";
  QTest::newRow("a family from two foundries")
      << QStringList{"Liberation Sans [1ASC]", "Liberation Sans [Other]"} << "Liberation Sans";
  QTest::newRow("a name that only starts alike") << QStringList{"Arial Black", "Liberation Sans Narrow", "Arial[x]"}
                                                 << "MS Sans Serif";
  QTest::newRow("none installed: Qt's replacement") << QStringList{"DejaVu Sans"} << "MS Sans Serif";
  QTest::newRow("no fonts at all") << QStringList{} << "MS Sans Serif";
}

void FormFaceTest::face() {
  QFETCH(QStringList, installed);
  QFETCH(QString, face);
  QCOMPARE(FormFace(installed), face);
}

}  // namespace vormalon::test

QTEST_APPLESS_MAIN(vormalon::test::FormFaceTest)

#include "form_face_test.moc"
