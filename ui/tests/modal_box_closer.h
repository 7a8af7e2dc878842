// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QMargins>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

class QWidget;
class QWindow;

namespace vormalon::test {

// What a test saw of one message or error box before it closed it.
struct SeenBox {
  QMessageBox::Icon icon;
  QString title;
  QString text;
  bool plain_text;            // the text is never read as markup
  bool one_ok_button;         // one "OK", both default and escape button
  bool application_modal;     // the window takes no input meanwhile
  bool centred_on_screen;     // not on the window
  QWidget* parent;            // the window it belongs to
  QWindow* transient_parent;  // what the platform keeps it above
  QRect frame;                // its outer place and size
  QMargins frame_margins;     // the frame around it, where Qt knows it
  bool desktop_font;          // the desktop's face, not the form's
  QString drawn_face;         // the face Qt draws its text in
  bool closed_by_key;         // the key given to the closer closed it
};

// Closes every modal message box that comes up while it lives, with `key`,
// recording each box in order; with `wait_until_exposed`, only once the
// platform shows it. A box runs its own event loop, so a timer that fires
// inside that loop is what finds it.
class ModalBoxCloser : public QObject {
  Q_OBJECT

 public:
  explicit ModalBoxCloser(Qt::Key key = Qt::Key_Return, bool wait_until_exposed = false);

  const QList<SeenBox>& Boxes() const { return boxes_; }
  // Texts in order, an error box's text marked with a leading "error: ".
  QStringList Texts() const;

 private:
  void CloseActiveBox();

  Qt::Key key_;
  bool wait_until_exposed_;
  QTimer timer_;
  QList<SeenBox> boxes_;
};

}  // namespace vormalon::test
