#include "Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QStringList>

namespace platform {

QFont MakeFont(const QString& face, double pointSize, bool bold) {
    QStringList families;
    if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        families << QStringLiteral("Liberation Sans") << QStringLiteral("Arial");
    } else if (face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    } else {
        families << face;
    }
    // Noto Serif CJK carries the characters of the newest element names, which
    // lie outside the Basic Multilingual Plane.
    families << QStringLiteral("Noto Sans CJK SC") << QStringLiteral("Noto Serif CJK SC");
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont DefaultFont() {
    return MakeFont(QStringLiteral("MS Sans Serif"), 8.25);
}

FontConfigurationLoader::FontConfigurationLoader() : thread_([] { FcInit(); }) {}

FontConfigurationLoader::~FontConfigurationLoader() {
    thread_.join();
}

}  // namespace platform
