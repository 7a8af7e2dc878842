// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QClipboard>
#include <QLineEdit>

class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

namespace vormalon {

// A line field that takes pasted text as one line. A number copied from a
// spreadsheet cell, a table or a web page brings a line break, a tab or a
// no-break space with it; a plain line field keeps them, shows them as
// blanks, and the field then holds a text that is not the number it shows.
// Here, of every text pasted with the keyboard (Ctrl+V, Shift+Insert), the
// context menu, the middle button (the X11 selection) or dropped from
// elsewhere:
// - line breaks, tabs and no-break spaces at either end are dropped;
//   ordinary blanks there stay;
// - inside it, each of them (a CR LF pair as one) becomes a blank, so that
//   the field holds what it shows and two numbers never run into one.
// What is typed is taken as it comes.
class PastedTextLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit PastedTextLineEdit(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Paste(QClipboard::Mode mode);
  void PasteClipboard();
  void SeparateUndoStep();
};

}  // namespace vormalon
