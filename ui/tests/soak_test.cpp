// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Many presses of the real window with random texts: every box is closed,
// the window keeps taking input, and each press writes and shows exactly
// what the same press does through a recording view.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <array>
#include <random>
#include <string>

#include "calc/tests/recording_view.h"
#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/tests/modal_box_closer.h"

namespace vormalon::test {

namespace {

constexpr int kPresses = 2000;
constexpr std::mt19937::result_type kSeed = 20261222;  // fixed, so a failure repeats

using Random = std::mt19937;

bool Chance(Random& random, double p) { return std::bernoulli_distribution(p)(random); }

std::size_t Below(Random& random, std::size_t n) {
  return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

std::string Digits(Random& random, std::size_t count) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + Below(random, 10));
  return digits;
}

// Mostly numbers a user would type, with the edges of the syntax and of the
// double range mixed in, and now and then a text that is no number at all.
std::string RandomText(Random& random) {
  static const std::array<const char*, 20> kEdges{
      "",  " ",  "0",  "-0",    "100",    "101",   "100.0",  "+4",     ".",    "e5",
      "-", ".5", "5.", "1e400", "-1e400", "1e308", "5e-324", "1e-400", "12,5", "2.5%"};
  switch (Below(random, 10)) {
    case 0:
      return kEdges[Below(random, kEdges.size())];
    case 1: {
      std::string junk;
      for (std::size_t i = Below(random, 7); i > 0; --i)
        junk += static_cast<char>(' ' + Below(random, 95));
      return junk;
    }
    default: {
      std::string text = Chance(random, 0.1) ? " " : "";
      if (Chance(random, 0.2)) text += Chance(random, 0.5) ? "-" : "+";
      text += Digits(random, Below(random, 5));
      if (Chance(random, 0.4)) {
        text += '.';
        text += Digits(random, Below(random, 4));
      }
      if (Chance(random, 0.1)) {
        text += Chance(random, 0.5) ? "e" : "E-";
        text += Digits(random, 1 + Below(random, 3));
      }
      if (Chance(random, 0.05)) {
        const std::string stray = Chance(random, 0.5) ? "," : "é";
        const std::size_t at = Below(random, text.size() + 1);
        text = text.substr(0, at) + stray + text.substr(at);
      }
      return text;
    }
  }
}

QLineEdit* Edit(const QWidget& window, std::size_t number) {
  return window.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
}

// What the window should have shown, in the closer's notation.
QStringList ExpectedBoxes(const std::vector<std::string>& events) {
  QStringList boxes;
  for (const std::string& event : events) {
    const QString text = QString::fromStdString(event);
    if (text.startsWith(u"message: ")) boxes << text.mid(9);
    if (text.startsWith(u"fault: ")) boxes << QStringLiteral("error: ") + text.mid(7) + u'.';
  }
  return boxes;
}

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 public:
  explicit SoakTest(Application& application) : application_(application) {}

 private slots:
  void randomPresses();

 private:
  Application& application_;
};

void SoakTest::randomPresses() {
  TForm1 form(application_);
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* button = form.findChild<QPushButton*>(QStringLiteral("Button1"));
  QVERIFY(button != nullptr);
  Random random(kSeed);

  for (int press = 1; press <= kPresses; ++press) {
    // New inputs; the results stay from the press before, or now and then
    // hold something typed over them.
    for (std::size_t field = 1; field <= 9; ++field) {
      if (field <= 5 || Chance(random, 0.1))
        Edit(form, field)->setText(QString::fromStdString(RandomText(random)));
    }
    std::array<std::string, 9> texts;
    for (std::size_t field = 1; field <= 9; ++field)
      texts[field - 1] = Edit(form, field)->text().toStdString();
    testing::RecordingView expected(texts);
    expected.Press();

    QStringList boxes;
    {
      const ModalBoxCloser closer{Chance(random, 0.5) ? Qt::Key_Return : Qt::Key_Escape};
      QTest::mouseClick(button, Qt::LeftButton);
      boxes = closer.Texts();
      for (const SeenBox& box : closer.Boxes()) QVERIFY(box.closed_by_key);
    }

    QStringList results, expected_results;
    for (std::size_t field = 6; field <= 9; ++field) {
      results << Edit(form, field)->text();
      expected_results << QString::fromStdString(expected.field(static_cast<Field>(field)));
    }
    const QString inputs =
        QStringLiteral("press %1 of [%2]")
            .arg(press)
            .arg(QString::fromStdString(texts[0] + "|" + texts[1] + "|" + texts[2] + "|" +
                                        texts[3] + "|" + texts[4]));
    QVERIFY2(boxes == ExpectedBoxes(expected.events()),
             qPrintable(inputs + ": boxes " + boxes.join(" / ")));
    QVERIFY2(results == expected_results, qPrintable(inputs + ": results " + results.join(" | ")));

    // Still taking input: no box left up, and a key through the window
    // system reaches the field with the focus.
    QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(inputs));
    QLineEdit* typed = Edit(form, 1 + Below(random, 9));
    typed->setFocus();
    typed->end(false);
    const QString before = typed->text();
    QTest::keyClick(form.windowHandle(), Qt::Key_7);
    QVERIFY2(typed->text() == before + u'7', qPrintable(inputs + ": a key went nowhere"));
  }
}

}  // namespace vormalon::test

int main(int argc, char* argv[]) {
  vormalon::Application application(argc, argv);
  vormalon::test::SoakTest test(application);
  return QTest::qExec(&test, argc, argv);
}

#include "soak_test.moc"
