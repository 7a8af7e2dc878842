// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/message_boxes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>

namespace vormalon {

namespace {

// Title bars centre the caption between the window's buttons, three of
// them at one end, so a box leaves their room on both sides of it.
constexpr int kTitleBarButtonsWidth = 80;
// Where Qt draws the title bar itself (under Wayland) it writes the caption
// in the application's face at 14 pixels, as large as most title bars.
constexpr int kTitleBarFontPixels = 14;

// The frame around a window's client area, as far as it is known yet.
QMargins FrameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// A box is a child of the window, which Qt would centre it on; it goes to
// the middle of the window's screen instead.
class ScreenCentredBox : public QMessageBox {
 public:
  ScreenCentredBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                   QWidget& window)
      : QMessageBox(icon, title, text, QMessageBox::NoButton, &window), window_(window) {}

 protected:
  void showEvent(QShowEvent* event) override {
    if (!event->spontaneous() && !caption_fitted_) FitCaption();
    // The box sizes itself here, so only then is its size known.
    QMessageBox::showEvent(event);
    if (!event->spontaneous()) CentreOnScreen();
  }

 private:
  // The box takes the width of its layout whenever it lays itself out
  // again, so the room for the caption is a part of that layout.
  void FitCaption() {
    caption_fitted_ = true;
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid == nullptr) return;
    QFont font = QApplication::font();
    font.setPixelSize(kTitleBarFontPixels);
    const int caption = QFontMetrics(font).horizontalAdvance(windowTitle());
    const QMargins margins = grid->contentsMargins() + contentsMargins();
    const int wanted = caption + 2 * kTitleBarButtonsWidth - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }

  void CentreOnScreen() {
    // A box not yet on the screen knows no frame; the window's is the same
    // kind of frame.
    const QMargins known = FrameOf(*this);
    const QMargins frame = known.isNull() ? FrameOf(window_) : known;
    QRect outer = QRect(QPoint(), size()).marginsAdded(frame);
    outer.moveCenter(window_.screen()->availableGeometry().center());
    // move() places the frame where the box knows it, the client area
    // where it does not.
    move(outer.topLeft() + QPoint(frame.left() - known.left(), frame.top() - known.top()));
  }

  QWidget& window_;
  bool caption_fitted_ = false;
};

void ShowBox(QWidget& window, QMessageBox::Icon icon, const QString& title, const QString& text) {
  ScreenCentredBox box(icon, title, text, window);
  box.setTextFormat(Qt::PlainText);  // a message is never markup
  // The application's face is the form's; a box speaks in the desktop's.
  box.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  // The window is the program's only one; nothing else may take input.
  box.setWindowModality(Qt::ApplicationModal);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

}  // namespace

void ShowMessageBox(QWidget& window, const QString& title, const QString& text) {
  ShowBox(window, QMessageBox::NoIcon, title, text);
}

void ShowErrorBox(QWidget& window, const QString& title, const QString& text) {
  ShowBox(window, QMessageBox::Critical, title, text);
}

}  // namespace vormalon
