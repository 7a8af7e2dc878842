// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <exception>

class QWidget;

namespace vormalon {

// The application object: derives the title of the boxes from the program
// file, sets the program's icon, fonts and language, and owns how faults are
// shown.
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  // The caption of every message box and error box.
  const QString& Title() const { return title_; }

  // The error box, a child of `window`, for an exception that ended a
  // press: the error icon and the exception's message followed by ".".
  // Returns when it is closed.
  void ShowException(QWidget& window, const std::exception& fault) const;

 private:
  QString title_;
  QTranslator qt_texts_;
};

}  // namespace vormalon
