#pragma once

#include <QFont>
#include <QString>

namespace platform {

// A font by the face name the forms use, resolved to a face that is installed
// ("Arial" to Liberation Sans, "MS Sans Serif" to a sans-serif face), with CJK
// fallback for the Chinese captions and names.
QFont MakeFont(const QString& face, double pointSize, bool bold = false);

// The forms' default face for controls whose font is not given.
QFont DefaultFont();

}  // namespace platform
