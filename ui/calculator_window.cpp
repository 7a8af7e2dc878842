// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <exception>

#include "ui/application.h"
#include "ui/enter_presses_button.h"
#include "ui/message_boxes.h"
#include "ui/screen_pixels.h"
#include "ui_calculator_window.h"

namespace vormalon {

namespace {

// The window's place and outer size, frame and title bar included; the
// place in the screen's own pixels at every scale, the size in pixels at
// 96 dots per inch, which Qt scales with the screen; the form holds the
// client area that goes with a frame of 4 pixels and a title bar of 19.
constexpr QPoint kOuterPosition{277, -7};
constexpr QSize kOuterSize{537, 351};

}  // namespace

TForm1::TForm1(Application& application, QWidget* parent)
    : QWidget(parent), application_(application), ui_(std::make_unique<Ui::Form1>()) {
  ui_->setupUi(this);
  edits_ = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5,
            ui_->Edit6, ui_->Edit7, ui_->Edit8, ui_->Edit9};
  new EnterPressesButton(*ui_->Button1);
  connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  // Qt would scale the place with the screen, and at 200 % a window
  // manager's unscaled title bar would be left almost wholly above it.
  move(FromScreenPixels(kOuterPosition, screen()->devicePixelRatio()));
}

TForm1::~TForm1() = default;

std::string TForm1::FieldText(Field field) const { return Edit(field).text().toStdString(); }

void TForm1::SetFieldText(Field field, const std::string& text) {
  QLineEdit& edit = Edit(field);
  edit.setText(QString::fromStdString(text));
  // Show a text too long for its box from its first digit, not its last.
  edit.setCursorPosition(0);
}

void TForm1::ShowMessage(const std::string& text) {
  ShowMessageBox(*this, application_.Title(), QString::fromStdString(text));
}

void TForm1::Button1Click() {
  // Qt forbids exceptions through its event loop, so this is where a fault
  // that ends a press stops; the window stays as the press left it.
  try {
    vormalon::Button1Click(*this);
  } catch (const std::exception& fault) {
    application_.ShowException(*this, fault);
  }
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only once: a later show (after a minimise) keeps what the user resized.
  if (shown_before_) return;
  shown_before_ = true;
  FitOuterSizeToFrame();
  // Measuring the captions is most of the form's own font work; it waits
  // until the window has been handed to the display, and is done before
  // the window's first paint, which comes from the event loop too.
  QMetaObject::invokeMethod(this, &TForm1::FitLabelsToCaptions, Qt::QueuedConnection);
}

QLineEdit& TForm1::Edit(Field field) const {
  return *edits_.at(static_cast<std::size_t>(field) - 1);
}

void TForm1::FitLabelsToCaptions() {
  // The form keeps each label's left and top; its width and height follow
  // the caption in the face actually used, which may not be the form's.
  for (QLabel* label : findChildren<QLabel*>()) label->resize(label->sizeHint());
}

void TForm1::FitOuterSizeToFrame() {
  // Only a platform that reports its frame lets the outer size be met; the
  // others keep the form's client area.
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (!frame.isNull()) resize(kOuterSize.shrunkBy(frame));
}

}  // namespace vormalon
