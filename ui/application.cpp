#include "ui/application.h"

#include <QFont>
#include <QIcon>
#include <QStringList>

#include "ui/application_title.h"
#include "ui/message_boxes.h"

namespace vormalon {

namespace {

// The form names "MS Sans Serif". Where it is missing, these faces have
// nearly its widths, so every caption still fits its place; the platform's
// sans serif is the last resort, and is usually wider.
void SubstituteFormFont() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                              QStringLiteral("Liberation Sans")});
}

// The icon that the window and the boxes show, in the sizes drawn for it.
void SetProgramIcon(QApplication& application) {
  QIcon icon;
  for (const char* size : {"16", "32", "48", "128"})
    icon.addFile(QStringLiteral(":/vormalon/vormalon-%1.png").arg(QLatin1String(size)));
  application.setWindowIcon(icon);
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), title_(ApplicationTitle(applicationFilePath())) {
  // No application display name is set: Qt would append it to the caption.
  SubstituteFormFont();
  SetProgramIcon(*this);
}

void Application::ShowException(const std::exception& fault) const {
  ShowErrorBox(title_, QString::fromUtf8(fault.what()) + u'.');
}

}  // namespace vormalon
