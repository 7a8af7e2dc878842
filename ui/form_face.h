#pragma once

#include <QString>
#include <QStringList>

namespace vormalon {

// The face the form is drawn in: "MS Sans Serif", or where it is not
// installed the first installed face with nearly its widths, so that every
// caption still fits its place. With none of them it stays "MS Sans Serif",
// which Qt replaces with the platform's sans serif (usually wider).
QString FormFace(const QStringList& installedFamilies);

}  // namespace vormalon
