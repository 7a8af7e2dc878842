// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on Qt's Wayland platform, in a compositor that end_to_end_weston
// starts. The compositor has no keyboard or mouse of its own, so the keys
// and clicks come from Qt Test, through the same windows as a user's would;
// the script reads what the program asked of the compositor from its log.
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/leave_at_once.h"
#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/tests/field_menu.h"
#include "ui/tests/modal_box_closer.h"

namespace vormalon::test {

namespace {

QLineEdit* Edit(const QWidget& window, int number) {
  return window.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
}

void Type(const QWidget& window, int number, const QString& text) {
  QLineEdit* edit = Edit(window, number);
  edit->setFocus();
  QTest::keyClicks(edit, text);
}

void Press(const QWidget& window) {
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
}

// Qt's own title bar centres the caption over the frame and cuts it where
// its three buttons begin, 77 pixels from the right edge.
bool CaptionFits(const SeenBox& box) {
  QFont font = QApplication::font();
  font.setPixelSize(14);
  const int caption = QFontMetrics(font).horizontalAdvance(box.title);
  return box.frame.width() >= caption + 2 * 77;
}

}  // namespace

class WaylandTest : public QObject {
  Q_OBJECT

 public:
  explicit WaylandTest(Application& application) : application_(application) {}

 private slots:
  void onWayland();
  void pressesAndCloses();
  // Run on its own: its menu, with no input serial for a popup, becomes a
  // window of its own, which the checks of the run above would count.
  void fieldMenuInDutch();

 private:
  Application& application_;
};

void WaylandTest::onWayland() {
  QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
  QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("nl.vormalon.Vormalon"));
}

void WaylandTest::pressesAndCloses() {
  TForm1 form(application_);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));

  // Edit1 stays empty: its warning, then the error box.
  Type(form, 2, "35");
  Type(form, 3, "1000");
  Type(form, 4, "10");
  Type(form, 5, "3");
  {
    const ModalBoxCloser closer(Qt::Key_Return, true);
    Press(form);
    QCOMPARE(closer.Texts(),
             (QStringList{"% HCL niet ingevuld", "error: Floating point division by zero."}));
    for (const SeenBox& box : closer.Boxes()) {
      QCOMPARE(box.parent, &form);
      QCOMPARE(box.transient_parent, form.windowHandle());
      QVERIFY(box.application_modal);
      QVERIFY(box.closed_by_key);
      // Qt draws the frame here, so it knows it.
      QVERIFY(!box.frame_margins.isNull());
      QVERIFY2(CaptionFits(box),
               qPrintable(QStringLiteral("%1 pixels wide").arg(box.frame.width())));
    }
  }

  Type(form, 1, "30");
  const ModalBoxCloser closer(Qt::Key_Return, true);
  Press(form);
  QVERIFY(closer.Boxes().isEmpty());
  QStringList results;
  for (int number = 6; number <= 9; ++number) results << Edit(form, number)->text();
  QCOMPARE(results, (QStringList{"87.0", "581.0", "333.3", "85.7"}));

  // Closing the window, the last one, ends the event loop with status 0.
  QTimer::singleShot(0, &form, &QWidget::close);
  QTimer guard;
  guard.setSingleShot(true);
  connect(&guard, &QTimer::timeout, &application_, [this] { application_.exit(1); });
  guard.start(30'000);
  QCOMPARE(application_.exec(), 0);
}

void WaylandTest::fieldMenuInDutch() {
  TForm1 form(application_);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  Type(form, 1, "30");
  const QPointer<QMenu> menu = RightClickMenu(*Edit(form, 1));
  QVERIFY(menu != nullptr);
  QCOMPARE(Captions(*menu), kDutchFieldMenu);
  // Its Dutch mnemonic: "o" undoes what was typed.
  QTest::keyClick(menu, Qt::Key_O);
  QVERIFY(QTest::qWaitFor([&] { return menu == nullptr || !menu->isVisible(); }));
  QCOMPARE(Edit(form, 1)->text(), QString());
}

}  // namespace vormalon::test

int main(int argc, char* argv[]) {
  vormalon::Application application(argc, argv);
  vormalon::test::WaylandTest test(application);
  // The program's own way out, which Qt's teardown would otherwise make
  // hang now and then.
  const int status = QTest::qExec(&test, argc, argv);
  vormalon::LeaveAtOnceUnderWayland(status);
  return status;
}

#include "wayland_test.moc"
