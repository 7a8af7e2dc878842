// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows needs little of what Linux arranges before the application object:
// its platform theme is Windows' own, it has no session bus, and its fonts
// come from the system, with nothing to load early. The environment of a
// desktop that started Wine (XDG_CURRENT_DESKTOP and the like) describes
// that desktop, not Windows, and is not read.
//
// What it does arrange is how Qt 6.8 draws the form, as Qt 6.4 drew it, for
// which it was laid out; the application object reads both choices as it is
// made, so they go to it before then, by the variables it reads. Whatever
// the user names (-style, -platform or the variables) still wins.
//
// - The style of Windows' common controls, which classic programs show on
//   Windows 10 and 11 alike and Qt draws as "windowsvista". On Windows 11
//   Qt would pick a drawing of its own in the Fluent manner, with wider
//   padding than the form's fixed places leave room for.
// - Windows' own platform with its GDI font database, which draws through
//   DirectWrite where the screen is scaled. Qt 6.8's DirectWrite font
//   database measured the captions millions of pixels wide at 150 and 200 %
//   under Wine, 8 and 10 alike (not seen on Windows).
#include "app/startup_preparation.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

namespace vormalon {

namespace {

// Whether the variable is set, or the option given in either of Qt's forms
// ("-name value", "-name=value", each also with two dashes).
bool UserNamed(int argc, char** argv, const char* variable, const char* option) {
  if (!qEnvironmentVariableIsEmpty(variable)) return true;
  const std::size_t length = std::strlen(option);
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (std::strncmp(argument, "--", 2) == 0) ++argument;
    if (argument[0] == '-' && std::strncmp(argument + 1, option, length) == 0 &&
        (argument[length + 1] == '\0' || argument[length + 1] == '='))
      return true;
  }
  return false;
}

}  // namespace

StartupPreparation::StartupPreparation(int argc, char** argv) {
  if (!UserNamed(argc, argv, "QT_STYLE_OVERRIDE", "style"))
    qputenv("QT_STYLE_OVERRIDE", "windowsvista");
  if (!UserNamed(argc, argv, "QT_QPA_PLATFORM", "platform"))
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=gdi");
}

}  // namespace vormalon
