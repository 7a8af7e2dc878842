#include "ui/message_boxes.h"

#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>

namespace vormalon {

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text) {
  // No parent: a parentless dialog is centred on the screen rather than on
  // the window, and application modality keeps the window from taking input.
  QMessageBox box(icon, title, text);
  box.setTextFormat(Qt::PlainText);  // a message is never markup
  // The application's face is the form's; a box speaks in the desktop's.
  box.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  box.setWindowModality(Qt::ApplicationModal);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

}  // namespace

void ShowMessageBox(const QString& title, const QString& text) {
  ShowBox(QMessageBox::NoIcon, title, text);
}

void ShowErrorBox(const QString& title, const QString& text) {
  ShowBox(QMessageBox::Critical, title, text);
}

}  // namespace vormalon
