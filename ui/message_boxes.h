#pragma once

#include <QString>

namespace vormalon {

// A modal box with no icon and one "OK" button that both Enter and Esc press,
// centred on the screen; returns when the user has closed it.
void ShowMessageBox(const QString& title, const QString& text);

// The same with the error icon, for a fault that ended a press.
void ShowErrorBox(const QString& title, const QString& text);

}  // namespace vormalon
