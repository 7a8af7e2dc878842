// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application.h"

#include <QFont>

#include "ui/application_title.h"
#include "ui/form_face.h"
#include "ui/message_boxes.h"
#include "ui/program_icon.h"

namespace vormalon {

namespace {

// The form's face, application-wide; the form itself names only its size.
// A line field lays out its empty text in the application's face before it
// takes the form's, so any other face here would be loaded at start for
// nothing.
void UseFormFont() { QApplication::setFont(QFont(FormFace(), 8)); }

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), title_(ApplicationTitle(applicationFilePath())) {
  // No application display name is set: Qt would append it to the caption.
  // The desktop entry's name is the Wayland app id, by which a dock finds
  // the launcher and icon of the window; X11 matches on WM_CLASS instead,
  // which Qt takes from the program file's name.
  setDesktopFileName(QStringLiteral("nl.vormalon.Vormalon"));
  UseFormFont();
  setWindowIcon(ProgramIcon());
  // Qt's own texts, such as the fields' menu, in the program's one
  // language whatever the user's locale: Qt's Dutch translation, built in.
  if (qt_texts_.load(QStringLiteral(":/vormalon/translations/qtbase_nl.qm"))) {
    installTranslator(&qt_texts_);
  }
}

void Application::ShowException(QWidget& window, const std::exception& fault) const {
  ShowErrorBox(window, title_, QString::fromUtf8(fault.what()) + u'.');
}

}  // namespace vormalon
