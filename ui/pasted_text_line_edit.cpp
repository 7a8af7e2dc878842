// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pasted_text_line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace vormalon {

namespace {

// Unicode's mandatory line breaks.
bool IsLineBreak(char16_t c) {
  switch (c) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
    case u'\u2029':
      return true;
    default:
      return false;
  }
}

// The spaces that Unicode defines as a no-break form of the blank: the
// no-break space of web pages, the figure space of aligned tables, and the
// narrow one that groups digits in French and SI texts.
bool IsNoBreakSpace(char16_t c) { return c == u'\u00A0' || c == u'\u2007' || c == u'\u202F'; }

bool IsKeptOutOfLine(char16_t c) { return c == u'\t' || IsLineBreak(c) || IsNoBreakSpace(c); }

bool IsBlankOrKeptOut(QChar c) { return c == u' ' || IsKeptOutOfLine(c.unicode()); }

QString OneLine(const QString& pasted) {
  // The text proper runs from its first to its last character that is
  // neither a blank nor kept out; what stands before or after it is edge.
  const qsizetype size = pasted.size();
  qsizetype first = 0;
  while (first < size && IsBlankOrKeptOut(pasted[first])) ++first;
  qsizetype end = size;
  while (end > first && IsBlankOrKeptOut(pasted[end - 1])) --end;

  QString line;
  line.reserve(size);
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = pasted[i];
    if (!IsKeptOutOfLine(c.unicode())) {
      line += c;
    } else if (first <= i && i < end) {
      if (c == u'\r' && i + 1 < end && pasted[i + 1] == u'\n') ++i;
      line += u' ';
    }
  }
  return line;
}

}  // namespace

PastedTextLineEdit::PastedTextLineEdit(QWidget* parent) : QLineEdit(parent) {}

void PastedTextLineEdit::keyPressEvent(QKeyEvent* event) {
  if (isReadOnly() || !event->matches(QKeySequence::Paste)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // As in a plain field: where the keys are X11's, Ctrl+Shift+Insert pastes
  // the selection rather than the clipboard.
  const bool selection = event->key() == Qt::Key_Insert &&
                         event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
  Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
  event->accept();
}

void PastedTextLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::MiddleButton || isReadOnly() ||
      !QGuiApplication::clipboard()->supportsSelection()) {
    QLineEdit::mouseReleaseEvent(event);
    return;
  }
  // The press has put the cursor under the pointer; the selection goes there.
  deselect();
  Paste(QClipboard::Selection);
  event->accept();
}

void PastedTextLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The menu's paste is the one action wired to the plain field's paste;
  // its caption and icon stay as the platform gives them. Qt 6.4 wires it by
  // name, later versions may by pointer: either wiring is undone.
  for (QAction* action : menu->actions()) {
    if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
        disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
      connect(action, &QAction::triggered, this, &PastedTextLineEdit::PasteClipboard);
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void PastedTextLineEdit::dropEvent(QDropEvent* event) {
  // Text dragged within the field is the field's own, typed or pasted
  // before; only a drop from elsewhere is a paste.
  if (event->source() == this || !event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData line;
  line.setText(OneLine(event->mimeData()->text()));
  QDropEvent drop(event->position(), event->possibleActions(), &line, event->buttons(),
                  event->modifiers(), event->type());
  drop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&drop);
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
}

void PastedTextLineEdit::Paste(QClipboard::Mode mode) {
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  // As in a plain field, pasting nothing only takes away the selection.
  if (pasted.isEmpty() && !hasSelectedText()) return;
  SeparateUndoStep();
  insert(OneLine(pasted));
  SeparateUndoStep();
}

void PastedTextLineEdit::PasteClipboard() { Paste(QClipboard::Clipboard); }

void PastedTextLineEdit::SeparateUndoStep() {
  // A paste is an undo step of its own, apart from the typing before and
  // after it, as in a plain field. Inserting alone would merge it with the
  // typing; moving the cursor ends the step under way. With a selection,
  // deleting it ends the step anyway, and moving would lose it.
  if (hasSelectedText() || text().isEmpty()) return;
  const int at = cursorPosition();
  setCursorPosition(at > 0 ? at - 1 : at + 1);
  setCursorPosition(at);
}

}  // namespace vormalon
