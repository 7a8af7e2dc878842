#include "ui/form_face.h"

#include <array>

namespace vormalon {

namespace {

constexpr std::array kFacesInTurn = {u"MS Sans Serif", u"Microsoft Sans Serif", u"Arial",
                                     u"Liberation Sans"};

}  // namespace

// Chosen here rather than through Qt's font substitutions: Qt asks the
// system for fallback faces of a requested face that is missing before it
// tries the substitutes, a search of every installed font that changes
// nothing drawn.
QString FormFace(const QStringList& installedFamilies) {
  for (const char16_t* face : kFacesInTurn) {
    const QString name = QString::fromUtf16(face);
    if (installedFamilies.contains(name, Qt::CaseInsensitive)) return name;
  }
  return QString::fromUtf16(kFacesInTurn.front());
}

}  // namespace vormalon
