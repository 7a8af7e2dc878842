// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tests/modal_box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace vormalon::test {

namespace {

// Marks a box once it has been recorded: boxes made one after another on the
// stack often share an address, so the pointer cannot tell them apart.
constexpr char kSeen[] = "vormalon_test_seen";

bool HasOneOkButton(const QMessageBox& box) {
  const QList<QAbstractButton*> buttons = box.buttons();
  if (buttons.size() != 1) return false;
  QAbstractButton* ok = buttons.front();
  return ok->text().remove(u'&') == QStringLiteral("OK") && box.defaultButton() == ok &&
         box.escapeButton() == ok;
}

bool IsCentredOnScreen(const QMessageBox& box) {
  const QPoint offset = box.frameGeometry().center() - box.screen()->availableGeometry().center();
  return offset.manhattanLength() <= 2;
}

}  // namespace

ModalBoxCloser::ModalBoxCloser(Qt::Key key, bool wait_until_exposed)
    : key_(key), wait_until_exposed_(wait_until_exposed) {
  connect(&timer_, &QTimer::timeout, this, &ModalBoxCloser::CloseActiveBox);
  timer_.start(0);
}

QStringList ModalBoxCloser::Texts() const {
  QStringList texts;
  for (const SeenBox& box : boxes_)
    texts << (box.icon == QMessageBox::Critical ? QStringLiteral("error: ") : QString()) + box.text;
  return texts;
}

void ModalBoxCloser::CloseActiveBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  if (wait_until_exposed_ && !box->windowHandle()->isExposed()) return;
  if (box->property(kSeen).toBool()) {
    // The key did not close it; close it anyway so the test goes on.
    boxes_.back().closed_by_key = false;
    box->done(0);
    return;
  }
  box->setProperty(kSeen, true);
  boxes_.append({box->icon(), box->windowTitle(), box->text(), box->textFormat() == Qt::PlainText,
                 HasOneOkButton(*box), box->windowModality() == Qt::ApplicationModal,
                 IsCentredOnScreen(*box), box->parentWidget(),
                 box->windowHandle()->transientParent(), box->frameGeometry(),
                 box->windowHandle()->frameMargins(),
                 box->font() == QFontDatabase::systemFont(QFontDatabase::GeneralFont),
                 QFontInfo(box->font()).family(), true});
  QTest::keyClick(box, key_);
}

}  // namespace vormalon::test
