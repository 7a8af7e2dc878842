// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt looks for a platform theme plugin under every name in turn: the one the
// user named, then those of the desktop, which on a GTK desktop are "gtk3",
// "gnome", "generic". Only the first has a plugin, and it loads GTK 3 and
// through it the graphics stack: three times a bare window's start-up and
// memory. Qt 6.4's GTK 3 theme gives this window nothing its GNOME theme does
// not: no colours (both use Qt's own palette), the same icon theme (Adwaita)
// and so the same icons in the boxes. It does give the desktop's font to the
// boxes, which then speak in Qt's default face instead. Input methods and
// the screen reader do not depend on the theme at all. So on Qt 6.4 the
// program asks for the GNOME theme.
//
// From Qt 6.5 on, the GTK 3 theme takes its palette from GTK: Adwaita's own
// colours, and a dark window under a dark GTK theme, where the GNOME theme
// keeps Qt's light palette. There the window's colours are the desktop's
// only through GTK, and Qt is left to its own choice, at GTK's cost.
//
// Naming "gnome" alone is not enough, as Qt then goes on to the desktop's
// names and still finds the plugin. While the application object picks its
// theme, it is told to ignore the desktop's settings, so that the list ends
// after "gnome" and "generic", for neither of which a plugin exists; Qt then
// builds its GNOME theme itself. The settings are heeded again right after.
// The variable stays set: by then the font warm-up's thread is reading the
// environment (FcInit calls getenv), and changing it under a reader is
// undefined (glibc moves the entries in place). Qt reads it once, and the
// program starts no other program that would inherit it.
#include "app/platform_theme_choice.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QtGlobal>
#include <cstring>

namespace vormalon {

namespace {

constexpr char kThemeVariable[] = "QT_QPA_PLATFORMTHEME";

bool UserNamedTheme(int argc, char** argv) {
  if (!qEnvironmentVariableIsEmpty(kThemeVariable)) return true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platformtheme") == 0 || std::strcmp(argv[i], "--platformtheme") == 0)
      return true;
  }
  return false;
}

// The desktops for which Qt would pick its GTK 3 theme.
bool OnGtkDesktop() {
  static const QByteArrayList gtk_desktops = {"GNOME", "X-CINNAMON", "UNITY",
                                              "MATE",  "XFCE",       "LXDE"};
  const QByteArrayList desktops = qgetenv("XDG_CURRENT_DESKTOP").toUpper().split(':');
  for (const QByteArray& desktop : desktops) {
    if (gtk_desktops.contains(desktop)) return true;
  }
  return false;
}

// The Qt the program runs with, which may be newer than the one it was
// built with: one Debian package serves Debian 12's Qt 6.4 and 13's 6.8.
bool GtkThemeGivesDesktopColours() { return QLibraryInfo::version() >= QVersionNumber(6, 5); }

// Runs inside the application object's construction, once its platform
// theme exists and before anything reads the desktop's settings.
void RestoreDesktopSettings() { QGuiApplication::setDesktopSettingsAware(true); }

}  // namespace

void ChoosePlatformTheme(int argc, char** argv) {
  if (UserNamedTheme(argc, argv) || !OnGtkDesktop() || GtkThemeGivesDesktopColours()) return;
  qputenv(kThemeVariable, "gnome");
  QGuiApplication::setDesktopSettingsAware(false);
  qAddPreRoutine(RestoreDesktopSettings);
}

}  // namespace vormalon
