// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the calculator window's start-up: the same twenty widgets at
// the same places, created by hand, with nothing else a Qt Widgets program
// could leave out. scripts/bench starts it and the real window in turn and
// compares the time until the window is mapped and the peak memory.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

struct Place {
  int left, top, width, height;
};

void AddLabel(QWidget& window, const char* caption, Place at) {
  auto* label = new QLabel(QString::fromLatin1(caption), &window);
  label->setGeometry(at.left, at.top, at.width, at.height);
}

void AddEdit(QWidget& window, Place at) {
  auto* edit = new QLineEdit(&window);
  edit->setGeometry(at.left, at.top, at.width, at.height);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  // A caption of its own, so that a measurer waiting for the real window's
  // caption can never take this one for it.
  window.setWindowTitle(QStringLiteral("Baseline v1.00"));
  window.move(277, -7);
  window.resize(521, 312);

  AddLabel(window, "toe te voegen middelen", {24, 8, 111, 13});
  AddEdit(window, {24, 40, 97, 21});
  AddLabel(window, "% HCL", {128, 48, 32, 13});
  AddEdit(window, {256, 40, 105, 21});
  AddLabel(window, "gewenste  hoeveelheid HCL(%)", {368, 48, 148, 13});
  AddEdit(window, {24, 72, 97, 21});
  AddLabel(window, "% H2O2", {128, 80, 39, 13});
  AddEdit(window, {256, 72, 105, 21});
  AddLabel(window, "gewenste hoeveelheid H2O2(%)", {368, 80, 152, 13});
  AddEdit(window, {24, 112, 97, 21});
  AddLabel(window, "gewenst totaal aantal ml", {128, 120, 114, 13});
  AddEdit(window, {256, 112, 105, 21});
  AddLabel(window, "H2O(%)(wordt berekend)", {368, 120, 116, 13});
  auto* button = new QPushButton(QStringLiteral("Bereken"), &window);
  button->setGeometry(112, 176, 161, 33);
  AddEdit(window, {24, 232, 73, 21});
  AddLabel(window, "aantal ml H2O", {104, 240, 67, 13});
  AddEdit(window, {24, 264, 73, 21});
  AddLabel(window, "aantal ml HCL", {104, 272, 66, 13});
  AddEdit(window, {24, 296, 73, 21});
  AddLabel(window, "aantal ml H2O2", {104, 304, 73, 13});

  window.show();
  return application.exec();
}
