// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator window as the program shows it, driven headless.
#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <clocale>
#include <memory>

#include "app/startup_preparation.h"
#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/form_face.h"
#include "ui/tests/field_menu.h"
#include "ui/tests/modal_box_closer.h"

namespace vormalon::test {

namespace {

const QStringList kTypicalPress{"30", "35", "1000", "10", "3"};
const QStringList kTypicalResults{"87.0", "581.0", "333.3", "85.7"};
// The form's own size, kept where the platform reports no frame.
const QRect kSmallestClientArea{0, 0, 529, 324};
const QSize kOuterSize{537, 351};

// What the outer size leaves inside the frame that the platform reports,
// which may be thicker than the form's (Wine 10's title bar is), and never
// more than the form's own client area.
QRect ClientArea(const QWidget& form) {
  const QMargins frame = form.windowHandle()->frameMargins();
  if (frame.isNull()) return kSmallestClientArea;
  return QRect(QPoint(0, 0), kOuterSize.shrunkBy(frame)).intersected(kSmallestClientArea);
}

// The tests find the controls by the names the form gives them.
template <typename Control>
Control* Find(const QWidget& window, const QString& name) {
  auto* control = window.findChild<Control*>(name);
  if (control == nullptr) qFatal("the window has no %s", qPrintable(name));
  return control;
}

QLineEdit* Edit(const QWidget& window, int number) {
  return Find<QLineEdit>(window, QStringLiteral("Edit%1").arg(number));
}

QPushButton* Button1(const QWidget& window) {
  return Find<QPushButton>(window, QStringLiteral("Button1"));
}

// Types as a user would, key by key, into fields first..first+texts-1.
void TypeInto(const QWidget& window, int first, const QStringList& texts) {
  for (int i = 0; i < texts.size(); ++i) {
    QLineEdit* edit = Edit(window, first + i);
    edit->setFocus();
    QTest::keyClicks(edit, texts[i]);
  }
}

QStringList Results(const QWidget& window) {
  QStringList texts;
  for (int number = 6; number <= 9; ++number) texts << Edit(window, number)->text();
  return texts;
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 public:
  explicit WindowTest(Application& application) : application_(application) {}

 private slots:
  void window();
  void placeInScreenPixels();
  void icon_data();
  void icon();
  void controls_data();
  void controls();
  void formFaceAtItsSize();
  void captionsFitTheWindow();
  void fieldsAreNamedByTheirCaptions_data();
  void fieldsAreNamedByTheirCaptions();
  void tabOrder();
  void keys_data();
  void keys();
  void press_data();
  void press();
  void pressAfterFaultCalculatesAfresh();
  void closingEndsTheProgram_data();
  void closingEndsTheProgram();
  void fieldMenuInDutch();
  void boxesInTheDesktopsFace();
  void windowsOwnControls();
  void decimalMarkOfTheLocale();

 private:
  std::unique_ptr<TForm1> ShowWindow() {
    auto form = std::make_unique<TForm1>(application_);
    form->show();
    // Where no window manager runs (Xvfb, Wine's own X windows), nothing
    // else activates it.
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) qFatal("the window never became active");
    return form;
  }

  Application& application_;
};

void WindowTest::window() {
  auto form = ShowWindow();
  QCOMPARE(form->objectName(), QStringLiteral("Form1"));
  QCOMPARE(form->windowTitle(), QStringLiteral("Vormalon v1.00"));
  // This platform reports a frame, so the outer size is met (its place is
  // checked below).
  QVERIFY(!form->windowHandle()->frameMargins().isNull());
  QCOMPARE(form->frameGeometry().size(), kOuterSize);
  QVERIFY(form->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint));
  // The line fields lay out in the application's face before they take the
  // form's: one face for both, or the start loads two.
  QCOMPARE(QApplication::font(), form->font());

  // Resizable, and the controls keep their places.
  const QRect button = Button1(*form)->geometry();
  form->resize(800, 500);
  QVERIFY(QTest::qWaitFor([&] { return form->size() == QSize(800, 500); }));
  QCOMPARE(Button1(*form)->geometry(), button);
}

void WindowTest::placeInScreenPixels() {
  auto form = ShowWindow();
  // ctest runs this also at QT_SCALE_FACTOR=2, where Qt reaches only even
  // device pixels: 277 becomes 276 there, not the 554 that Qt would make it.
  const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
  const qreal ratio = form->screen()->devicePixelRatio();
  QCOMPARE(ratio, scale.isEmpty() ? 1.0 : scale.toDouble());
  const QPoint place = form->frameGeometry().topLeft() * ratio;
  QCOMPARE(place.x(), ratio == 2.0 ? 276 : 277);
  // This platform nudges a window whose top is above the screen by its
  // frame, so only x is exact; the top stays above the screen.
  QVERIFY2(place.y() >= -7 && place.y() < 0, qPrintable(QString::number(place.y())));
}

void WindowTest::icon_data() {
  QTest::addColumn<int>("size");
  for (const int size : {16, 32, 48, 128})
    QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
}

void WindowTest::icon() {
  QFETCH(int, size);
  auto form = ShowWindow();
  const QIcon icon = form->windowIcon();
  QVERIFY(icon.availableSizes().contains(QSize(size, size)));
  // The program's raw pixels are those of the PNG that the desktop shows.
  const QImage drawn(QStringLiteral(VORMALON_ICON_DIR "/vormalon-%1.png").arg(size));
  QCOMPARE(drawn.size(), QSize(size, size));
  const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
  QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
           drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void WindowTest::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");  // a label's width and height follow its caption
  QTest::addColumn<QString>("caption");

  auto row = [](const char* name, int left, int top, int width, int height, const char* caption) {
    QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height)
                        << QString::fromUtf8(caption);
  };
  row("Label2", 24, 8, 111, 13, "toe te voegen middelen");
  row("Edit1", 24, 40, 97, 21, "");
  row("Label1", 128, 48, 32, 13, "% HCL");
  row("Edit4", 256, 40, 105, 21, "");
  row("Label5", 368, 48, 148, 13, "gewenste  hoeveelheid HCL(%)");
  row("Edit2", 24, 72, 97, 21, "");
  row("Label3", 128, 80, 39, 13, "% H2O2");
  row("Edit5", 256, 72, 105, 21, "");
  row("Label6", 368, 80, 152, 13, "gewenste hoeveelheid H2O2(%)");
  row("Edit3", 24, 112, 97, 21, "");
  row("Label4", 128, 120, 114, 13, "gewenst totaal aantal ml");
  row("Edit6", 256, 112, 105, 21, "");
  row("Label7", 368, 120, 116, 13, "H2O(%)(wordt berekend)");
  row("Button1", 112, 176, 161, 33, "Bereken");
  row("Edit7", 24, 232, 73, 21, "");
  row("Label8", 104, 240, 67, 13, "aantal ml H2O");
  row("Edit8", 24, 264, 73, 21, "");
  row("Label9", 104, 272, 66, 13, "aantal ml HCL");
  row("Edit9", 24, 296, 73, 21, "");
  row("Label10", 104, 304, 73, 13, "aantal ml H2O2");
}

void WindowTest::controls() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  auto form = ShowWindow();
  auto* control = Find<QWidget>(*form, name);
  QCOMPARE(control->parentWidget(), form.get());
  // The face chosen is the face drawn: every machine the tests run on has
  // one of the form's faces, so none is replaced by the platform's own.
  const QString face = FormFace();
  QCOMPARE(control->font().family(), face);
  QCOMPARE(QFontInfo(control->font()).family(), face);
  QCOMPARE(control->font().pointSize(), 8);

  if (auto* label = qobject_cast<QLabel*>(control)) {
    QCOMPARE(label->pos(), geometry.topLeft());
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    QCOMPARE(edit->geometry(), geometry);
    QCOMPARE(edit->text(), QString());
    QVERIFY(!edit->isReadOnly());
    QVERIFY(edit->hasFrame());
  } else {
    auto* button = qobject_cast<QPushButton*>(control);
    QVERIFY(button != nullptr);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->text(), caption);
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
  }
}

void WindowTest::formFaceAtItsSize() {
  // Characters 11 pixels high in lines of at most 13, in pixels at 96 dots
  // per inch, which Qt scales with the screen by the ratio checked here;
  // ctest names it where it is not 1.
  auto form = ShowWindow();
  const QByteArray scale = qgetenv("VORMALON_TEST_SCREEN_SCALE");
  QCOMPARE(form->screen()->devicePixelRatio(), scale.isEmpty() ? 1.0 : scale.toDouble());
  const QFont font = Find<QLabel>(*form, QStringLiteral("Label2"))->font();
  const QFontInfo drawn(font);
  QCOMPARE(drawn.pixelSize(), 11);
  // A bitmap face would keep its pixels whatever the screen.
  QVERIFY2(QFontDatabase::isSmoothlyScalable(drawn.family()), qPrintable(drawn.family()));
  const int line = QFontMetrics(font).height();
  QVERIFY2(line >= 11 && line <= 13, qPrintable(QString::number(line)));
}

void WindowTest::captionsFitTheWindow() {
  auto form = ShowWindow();
  const QRect client_area = ClientArea(*form);
  const QList<QLabel*> labels = form->findChildren<QLabel*>();
  QCOMPARE(labels.size(), 10);
  const QList<QWidget*> controls = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (const QLabel* label : labels) {
    const QFontMetrics metrics(label->font());
    const QRect text =
        metrics.boundingRect(label->contentsRect(), int(label->alignment()), label->text());
    QVERIFY2(label->contentsRect().contains(text),
             qPrintable(label->objectName() + QStringLiteral(" cuts its caption")));
    const QRect place = label->geometry();
    QVERIFY2(client_area.contains(place),
             qPrintable(label->objectName() + QStringLiteral(" leaves the window at %1,%2 %3x%4")
                                                  .arg(place.x())
                                                  .arg(place.y())
                                                  .arg(place.width())
                                                  .arg(place.height())));
    for (const QWidget* other : controls) {
      QVERIFY2(other == label || !other->geometry().intersects(label->geometry()),
               qPrintable(label->objectName() + QStringLiteral(" reaches ") + other->objectName()));
    }
  }
}

void WindowTest::fieldsAreNamedByTheirCaptions_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("caption");
  QTest::newRow("Edit1") << 1 << "% HCL";
  QTest::newRow("Edit2") << 2 << "% H2O2";
  QTest::newRow("Edit3") << 3 << "gewenst totaal aantal ml";
  QTest::newRow("Edit4") << 4 << "gewenste  hoeveelheid HCL(%)";
  QTest::newRow("Edit5") << 5 << "gewenste hoeveelheid H2O2(%)";
  QTest::newRow("Edit6") << 6 << "H2O(%)(wordt berekend)";
  QTest::newRow("Edit7") << 7 << "aantal ml H2O";
  QTest::newRow("Edit8") << 8 << "aantal ml HCL";
  QTest::newRow("Edit9") << 9 << "aantal ml H2O2";
}

void WindowTest::fieldsAreNamedByTheirCaptions() {
  QFETCH(int, field);
  QFETCH(QString, caption);
  auto form = ShowWindow();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Edit(*form, field));
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->text(QAccessible::Name), caption);
}

void WindowTest::tabOrder() {
  auto form = ShowWindow();
  const QStringList order{"Edit1", "Edit2", "Edit3", "Button1", "Edit4", "Edit5",
                          "Edit6", "Edit7", "Edit8", "Edit9",   "Edit1"};
  QStringList visited{QApplication::focusWidget()->objectName()};
  for (int step = 1; step < order.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, order);
}

void WindowTest::keys_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<bool>("presses");

  const Qt::KeyboardModifiers none = Qt::NoModifier;
  QTest::newRow("Enter on the button") << "Button1" << int(Qt::Key_Return) << none << true;
  QTest::newRow("keypad Enter on the button")
      << "Button1" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
  QTest::newRow("Space on the button") << "Button1" << int(Qt::Key_Space) << none << true;
  QTest::newRow("Shift+Enter on the button")
      << "Button1" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
  QTest::newRow("Ctrl+Enter on the button")
      << "Button1" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
  QTest::newRow("Alt+Enter on the button")
      << "Button1" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << false;
  QTest::newRow("Esc on the button") << "Button1" << int(Qt::Key_Escape) << none << false;
  QTest::newRow("Enter in an input field") << "Edit5" << int(Qt::Key_Return) << none << false;
  QTest::newRow("keypad Enter in an input field")
      << "Edit1" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
  QTest::newRow("Enter in a result field") << "Edit6" << int(Qt::Key_Return) << none << false;
  QTest::newRow("Esc in an input field") << "Edit3" << int(Qt::Key_Escape) << none << false;
}

void WindowTest::keys() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(bool, presses);
  auto form = ShowWindow();
  TypeInto(*form, 1, kTypicalPress);
  auto* target = Find<QWidget>(*form, focus);
  target->setFocus();
  QCOMPARE(QApplication::focusWidget(), target);

  const ModalBoxCloser closer;
  QTest::keyClick(target, Qt::Key(key), modifiers);
  QCOMPARE(Results(*form), (presses ? kTypicalResults : QStringList{"", "", "", ""}));
  QVERIFY(closer.Boxes().isEmpty());
}

void WindowTest::press_data() {
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<QStringList>("typedResults");  // typed into Edit6..Edit9 first
  QTest::addColumn<QStringList>("results");
  QTest::addColumn<QStringList>("boxes");  // "error: " marks an error box
  QTest::addColumn<int>("closeKey");

  const QStringList none;
  const QStringList typed{"1", "abc", "-5", "1,5"};
  const int enter = Qt::Key_Return;
  QTest::newRow("typical") << kTypicalPress << none << kTypicalResults << none << enter;
  QTest::newRow("typed results are not read")
      << kTypicalPress << typed << kTypicalResults << none << enter;
  QTest::newRow("decimal point") << QStringList{"30", "35", "1000", "12.5", "3"} << none
                                 << QStringList{"84.5", "497.6", "416.7", "85.7"} << none << enter;
  QTest::newRow("a comma is no decimal point")
      << QStringList{"30", "35", "1000", "12,5", "3"} << typed << typed
      << QStringList{"gewenste hoeveelheid HCL is geen geldig getal "
                     "(gebruik een punt als decimaalteken)"}
      << enter;
  QTest::newRow("small volumes are padded")
      << QStringList{"30", "35", "10", "1", "1"} << none
      << QStringList{"98.0", " 9.4", " 0.3", " 0.3"} << none << enter;
  QTest::newRow("stocks too weak, closed with Esc")
      << QStringList{"10", "3", "100", "10", "3"} << none
      << QStringList{"87.0", "-100.0", "100.0", "100.0"}
      << QStringList{"concentraties toe tevoegen middelen te klein"} << int(Qt::Key_Escape);
  QTest::newRow("HCl stock above 100 changes no field")
      << QStringList{"101", "35", "1000", "10", "3"} << typed << typed
      << QStringList{"concentratie toe te voegen HCL > 100%"} << enter;
  QTest::newRow("all fields empty")
      << QStringList{"", "", "", "", ""} << typed << QStringList{"100.0", "abc", "-5", "1,5"}
      << QStringList{"% HCL niet ingevuld",
                     "% H2O2 niet ingevuld",
                     "gewenst totaal aantal ml niet ingevuld",
                     "gewenste hoeveelheid HCL niet ingevuld",
                     "gewenste hoeveelheid HH2O2 niet ingevuld",
                     "error: Invalid floating point operation."}
      << enter;
  QTest::newRow("HCl stock empty")
      << QStringList{"", "35", "1000", "10", "3"} << typed
      << QStringList{"87.0", "abc", "-5", "1,5"}
      << QStringList{"% HCL niet ingevuld", "error: Floating point division by zero."} << enter;
  QTest::newRow("a field of blanks is not empty")
      << QStringList{" ", "35", "1000", "10", "3"} << typed
      << QStringList{"87.0", "abc", "-5", "1,5"}
      << QStringList{"error: Floating point division by zero."} << enter;
  QTest::newRow("a volume beyond the double range")
      << QStringList{"30", "35", "1e400", "10", "3"} << typed << typed
      << QStringList{"error: Floating point overflow."} << enter;
}

void WindowTest::press() {
  QFETCH(QStringList, inputs);
  QFETCH(QStringList, typedResults);
  QFETCH(QStringList, results);
  QFETCH(QStringList, boxes);
  QFETCH(int, closeKey);
  auto form = ShowWindow();
  TypeInto(*form, 1, inputs);
  TypeInto(*form, 6, typedResults);

  const ModalBoxCloser closer{Qt::Key(closeKey)};
  QTest::mouseClick(Button1(*form), Qt::LeftButton);
  QCOMPARE(closer.Texts(), boxes);
  QCOMPARE(Results(*form), results);
  for (const SeenBox& box : closer.Boxes()) {
    QCOMPARE(box.title, QStringLiteral("window_tests"));
    QVERIFY(box.icon == QMessageBox::NoIcon || box.icon == QMessageBox::Critical);
    QVERIFY(box.plain_text);
    QVERIFY(box.one_ok_button);
    QVERIFY(box.application_modal);
    QVERIFY(box.centred_on_screen);
    QCOMPARE(box.parent, form.get());
    QCOMPARE(box.transient_parent, form->windowHandle());
    QVERIFY(box.desktop_font);
    QVERIFY(box.closed_by_key);
  }
}

void WindowTest::pressAfterFaultCalculatesAfresh() {
  auto form = ShowWindow();
  TypeInto(*form, 1, {"0", "35", "1000", "10", "3"});
  {
    const ModalBoxCloser closer;
    QTest::mouseClick(Button1(*form), Qt::LeftButton);
    QCOMPARE(closer.Texts(), QStringList{"error: Floating point division by zero."});
  }
  QCOMPARE(Results(*form), (QStringList{"87.0", "", "", ""}));

  Edit(*form, 1)->clear();
  TypeInto(*form, 1, {"30"});
  const ModalBoxCloser closer;
  Button1(*form)->setFocus();
  QTest::keyClick(Button1(*form), Qt::Key_Return);
  QCOMPARE(Results(*form), kTypicalResults);
  QVERIFY(closer.Boxes().isEmpty());
}

void WindowTest::closingEndsTheProgram_data() {
  QTest::addColumn<bool>("faultFirst");
  QTest::newRow("at once") << false;
  QTest::newRow("right after an error box") << true;
}

void WindowTest::closingEndsTheProgram() {
  QFETCH(bool, faultFirst);
  auto form = ShowWindow();
  const ModalBoxCloser closer;
  QTimer::singleShot(0, form.get(), [&] {
    if (faultFirst) QTest::mouseClick(Button1(*form), Qt::LeftButton);
    form->close();
  });
  // Guards the test against a close that leaves the event loop running.
  QTimer guard;
  guard.setSingleShot(true);
  connect(&guard, &QTimer::timeout, &application_, [this] { application_.exit(1); });
  guard.start(30'000);
  QCOMPARE(application_.exec(), 0);
  QVERIFY(!form->isVisible());
  QCOMPARE(closer.Boxes().isEmpty(), !faultFirst);
  if (faultFirst) QCOMPARE(closer.Boxes().back().icon, QMessageBox::Critical);
}

void WindowTest::fieldMenuInDutch() {
  // Qt's own texts are Dutch as the program's are, whatever the locale.
  auto form = ShowWindow();
  TypeInto(*form, 1, {"30"});
  QLineEdit* edit = Edit(*form, 1);
  const QPointer<QMenu> menu = RightClickMenu(*edit);
  QVERIFY(menu != nullptr);
  QCOMPARE(Captions(*menu), kDutchFieldMenu);
  // Its mnemonics are the Dutch ones: "o" undoes what was typed.
  QTest::keyClick(menu, Qt::Key_O);
  QVERIFY(QTest::qWaitFor([&] { return menu == nullptr || !menu->isVisible(); }));
  QCOMPARE(edit->text(), QString());
}

void WindowTest::boxesInTheDesktopsFace() {
  // Windows names a face of its own for the boxes (Tahoma, Segoe UI) which
  // Qt would replace with the first face it lists where it is missing;
  // Linux desktops name a generic one that the system resolves.
  if (QGuiApplication::platformName() != QLatin1String("windows"))
    QSKIP("the desktop names no face of its own here");
  auto form = ShowWindow();
  TypeInto(*form, 1, {"", "35", "1000", "10", "3"});
  const ModalBoxCloser closer;
  QTest::mouseClick(Button1(*form), Qt::LeftButton);
  QCOMPARE(closer.Boxes().size(), 2);
  const QString desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  for (const SeenBox& box : closer.Boxes()) QCOMPARE(box.drawn_face, desktop);
}

void WindowTest::windowsOwnControls() {
  // The controls as Windows' common controls draw them, on Windows 11 too,
  // where Qt would choose a style of its own; a style named on the command
  // line, which ctest names here, still wins.
  if (QGuiApplication::platformName() != QLatin1String("windows"))
    QSKIP("Windows' own style is for Windows' own platform");
  const QByteArray named = qgetenv("VORMALON_TEST_STYLE");
  QCOMPARE(QApplication::style()->name(),
           named.isEmpty() ? QStringLiteral("windowsvista") : QString::fromLatin1(named));
}

void WindowTest::decimalMarkOfTheLocale() {
  // The program reads and writes "." whatever the locale; this shows that
  // the locale ctest asks for (Dutch writes ",") is the one in force.
  const QByteArray expected = qEnvironmentVariableIsSet("VORMALON_TEST_DECIMAL_MARK")
                                  ? qgetenv("VORMALON_TEST_DECIMAL_MARK")
                                  : QByteArray(".");
  // Qt puts the C library into the environment's locale only on Unix; where
  // it does not, ctest names the C library's mark on its own.
  const QByteArray expected_c = qEnvironmentVariableIsSet("VORMALON_TEST_C_DECIMAL_MARK")
                                    ? qgetenv("VORMALON_TEST_C_DECIMAL_MARK")
                                    : expected;
  QCOMPARE(QByteArray(std::localeconv()->decimal_point), expected_c);
  QCOMPARE(QLocale().decimalPoint(), QString::fromLatin1(expected));
}

}  // namespace vormalon::test

int main(int argc, char* argv[]) {
  // The boxes take their caption from the application object, so the tests
  // run under the program's own one, prepared as the program prepares it.
  const vormalon::StartupPreparation startup(argc, argv);
  vormalon::Application application(argc, argv);
  vormalon::test::WindowTest test(application);
  return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
