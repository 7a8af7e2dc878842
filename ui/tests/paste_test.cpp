// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text pasted into the window's fields through the real clipboard, on every
// way a desktop pastes; and typed text, which is taken as it comes.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/pasted_text_line_edit.h"
#include "ui/tests/modal_box_closer.h"

namespace vormalon::test {

namespace {

enum class Path { kCtrlV, kShiftInsert, kContextMenu, kDrop, kMiddleButton, kCtrlShiftInsert };

QLineEdit* Edit(const QWidget& window, int number) {
  auto* edit = window.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
  if (edit == nullptr) qFatal("the window has no Edit%d", number);
  return edit;
}

bool PastesSelection(Path path) {
  return path == Path::kMiddleButton || path == Path::kCtrlShiftInsert;
}

void TriggerMenuPaste(QLineEdit& edit) {
  QContextMenuEvent event(QContextMenuEvent::Keyboard, edit.rect().center(),
                          edit.mapToGlobal(edit.rect().center()));
  QCoreApplication::sendEvent(&edit, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) qFatal("no context menu came up");
  // Found by the caption the field gives it, in whatever language.
  for (QAction* action : menu->actions()) {
    if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) action->trigger();
  }
  menu->close();
}

// A drag from another program, as the window system delivers it: it
// enters the field, moves over it and drops its text there.
void Drop(QLineEdit& edit, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at = edit.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&edit, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&edit, &move);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&edit, &drop);
  if (!drop.isAccepted()) qFatal("the field took no drop");
}

// Puts `text` where `path` takes it from, and pastes it into `edit` there.
void PasteBy(Path path, QLineEdit& edit, const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(text, PastesSelection(path) ? QClipboard::Selection : QClipboard::Clipboard);
  switch (path) {
    case Path::kCtrlV:
      QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
      break;
    case Path::kShiftInsert:
      QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Path::kContextMenu:
      TriggerMenuPaste(edit);
      break;
    case Path::kDrop:
      Drop(edit, text);
      break;
    case Path::kMiddleButton:
      QTest::mouseClick(&edit, Qt::MiddleButton, {}, QPoint(edit.width() - 2, edit.height() / 2));
      break;
    case Path::kCtrlShiftInsert:
      QTest::keyClick(&edit, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
      break;
  }
}

}  // namespace

class PasteTest : public QObject {
  Q_OBJECT

 public:
  explicit PasteTest(Application& application) : application_(application) {}

 private slots:
  void everyFieldTakesPastedTextAsOneLine();
  void pastedText_data();
  void pastedText();
  void paths_data();
  void paths();
  void pasteIntoText_data();
  void pasteIntoText();
  void pasteIsAnUndoStepOfItsOwn();
  void typedTextIsTakenAsItComes();
  void pressWithPastedNumbers();

 private:
  std::unique_ptr<TForm1> ShowWindow() {
    auto form = std::make_unique<TForm1>(application_);
    form->show();
    // With no window manager, as under Xvfb here, nothing else activates it.
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) qFatal("the window never became active");
    return form;
  }

  Application& application_;
};

void PasteTest::everyFieldTakesPastedTextAsOneLine() {
  auto form = ShowWindow();
  for (int number = 1; number <= 9; ++number)
    QVERIFY(qobject_cast<PastedTextLineEdit*>(Edit(*form, number)) != nullptr);
}

void PasteTest::pastedText_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("field");

  // From a spreadsheet cell, a table, a web page: kept out at the ends.
  QTest::newRow("line break after") << "1000\n" << "1000";
  QTest::newRow("CR LF after") << "1000\r\n" << "1000";
  QTest::newRow("CR after") << "12.5\r" << "12.5";
  QTest::newRow("tabs around") << "\t35\t" << "35";
  QTest::newRow("no-break spaces around") << "\u00A01000\u00A0" << "1000";
  QTest::newRow("narrow no-break spaces around") << "\u202F10\u202F" << "10";
  QTest::newRow("figure space before") << "\u20073" << "3";
  QTest::newRow("line and paragraph separators") << "\u20281e3\u2029" << "1e3";
  QTest::newRow("vertical tab, form feed, next line") << "\v\f5\u0085" << "5";
  QTest::newRow("line breaks before") << "\n\n\r\n30" << "30";
  QTest::newRow("a blank between stays, as the number reads with it")
      << "\n\t \u00A0-2.5\u00A0 \t\r\n"
      << " -2.5 ";
  QTest::newRow("blanks alone are kept") << "  7 " << "  7 ";
  QTest::newRow("nothing but line breaks and tabs") << "\r\n\t\n" << "";
  // Inside, each becomes a blank: two numbers never run into one.
  QTest::newRow("two cells of a column") << "1000\n2000\n" << "1000 2000";
  QTest::newRow("two cells of a column, CR LF") << "1000\r\n2000\r\n" << "1000 2000";
  QTest::newRow("two cells of a row") << "30\t35" << "30 35";
  QTest::newRow("digits grouped by a no-break space") << "1\u00A0000" << "1 000";
  QTest::newRow("two line breaks inside") << "1\n\n2" << "1  2";
  // Everything else arrives as it is, for the reading to judge.
  QTest::newRow("a comma stays") << "12,5\n" << "12,5";
  QTest::newRow("other wide spaces stay") << "5\u2003" << "5\u2003";
  QTest::newRow("letters beyond the BMP stay") << "\t\U0001D7CF\n" << "\U0001D7CF";
}

void PasteTest::pastedText() {
  QFETCH(QString, pasted);
  QFETCH(QString, field);
  auto form = ShowWindow();
  QLineEdit* edit = Edit(*form, 3);
  edit->setFocus();
  PasteBy(Path::kCtrlV, *edit, pasted);
  QCOMPARE(edit->text(), field);
}

void PasteTest::paths_data() {
  QTest::addColumn<int>("path_number");
  QTest::newRow("Ctrl+V") << int(Path::kCtrlV);
  QTest::newRow("Shift+Insert") << int(Path::kShiftInsert);
  QTest::newRow("the context menu") << int(Path::kContextMenu);
  QTest::newRow("drop from elsewhere") << int(Path::kDrop);
  QTest::newRow("middle button, the X11 selection") << int(Path::kMiddleButton);
  QTest::newRow("Ctrl+Shift+Insert, the X11 selection") << int(Path::kCtrlShiftInsert);
}

void PasteTest::paths() {
  QFETCH(int, path_number);
  const auto path = static_cast<Path>(path_number);
  if (PastesSelection(path) && !QGuiApplication::clipboard()->supportsSelection())
    QSKIP("this platform has no selection to paste; the run under Xvfb has");
  auto form = ShowWindow();
  QLineEdit* edit = Edit(*form, 1);
  edit->setFocus();
  QTest::keyClicks(edit, "2");
  PasteBy(path, *edit, "\t1000\r\n2000\u00A0\n");
  QCOMPARE(edit->text(), QStringLiteral("21000 2000"));
}

void PasteTest::pasteIntoText_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<bool>("selectAll");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("after");
  QTest::addColumn<int>("cursorAfter");
  QTest::newRow("replaces the selection") << "999" << 3 << true << "1000\n" << "1000" << 4;
  QTest::newRow("nothing but a line break takes the selection away") << "999" << 3 << true << "\n"
                                                                     << "" << 0;
  QTest::newRow("at the cursor, inside") << "10" << 1 << false << "\t5\t" << "150" << 2;
  QTest::newRow("at the start") << "00" << 0 << false << "\u00A01" << "100" << 1;
  QTest::newRow("an empty clipboard changes nothing") << "12" << 1 << false << "" << "12" << 1;
}

void PasteTest::pasteIntoText() {
  QFETCH(QString, before);
  QFETCH(int, cursor);
  QFETCH(bool, selectAll);
  QFETCH(QString, pasted);
  QFETCH(QString, after);
  QFETCH(int, cursorAfter);
  auto form = ShowWindow();
  QLineEdit* edit = Edit(*form, 5);
  edit->setFocus();
  QTest::keyClicks(edit, before);
  edit->setCursorPosition(cursor);
  if (selectAll) edit->selectAll();
  PasteBy(Path::kCtrlV, *edit, pasted);
  QCOMPARE(edit->text(), after);
  QCOMPARE(edit->cursorPosition(), cursorAfter);
}

void PasteTest::pasteIsAnUndoStepOfItsOwn() {
  auto form = ShowWindow();
  QLineEdit* edit = Edit(*form, 2);
  edit->setFocus();
  QTest::keyClicks(edit, "12");
  PasteBy(Path::kCtrlV, *edit, "34\n");
  QTest::keyClicks(edit, "5");
  QCOMPARE(edit->text(), QStringLiteral("12345"));
  const QStringList steps{"1234", "12", ""};
  for (const QString& step : steps) {
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), step);
  }
}

void PasteTest::typedTextIsTakenAsItComes() {
  auto form = ShowWindow();
  QLineEdit* edit = Edit(*form, 3);
  edit->setFocus();
  // A no-break space is typed with AltGr+Space on many layouts; a tab can
  // come from an input method.
  QTest::keyClicks(edit, "1000");
  QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_nobreakspace, QStringLiteral("\u00A0"),
                      Qt::NoModifier);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("\t"));
  QCoreApplication::sendEvent(edit, &commit);
  QCOMPARE(edit->text(), QStringLiteral("1000\u00A0\t"));

  // And read as it stands: neither is a blank.
  const QStringList others{"30", "35", "", "10", "3"};
  for (int number : {1, 2, 4, 5}) Edit(*form, number)->setText(others[number - 1]);
  const ModalBoxCloser closer;
  QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  QCOMPARE(closer.Texts(), QStringList{"gewenst totaal aantal ml is geen geldig getal "
                                       "(gebruik een punt als decimaalteken)"});
}

void PasteTest::pressWithPastedNumbers() {
  // Each number copied with what a spreadsheet, a table or a web page adds.
  const QStringList pasted{"30\n", "35\t", "1000\u00A0", "\u202F10", "3\r\n"};
  auto form = ShowWindow();
  for (int number = 1; number <= 5; ++number) {
    QLineEdit* edit = Edit(*form, number);
    edit->setFocus();
    PasteBy(Path::kCtrlV, *edit, pasted[number - 1]);
  }
  const ModalBoxCloser closer;
  QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  QCOMPARE(closer.Texts(), QStringList());
  QStringList results;
  for (int number = 6; number <= 9; ++number) results << Edit(*form, number)->text();
  QCOMPARE(results, (QStringList{"87.0", "581.0", "333.3", "85.7"}));
}

}  // namespace vormalon::test

int main(int argc, char* argv[]) {
  vormalon::Application application(argc, argv);
  vormalon::test::PasteTest test(application);
  return QTest::qExec(&test, argc, argv);
}

#include "paste_test.moc"
