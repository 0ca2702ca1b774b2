#include "Colors.h"

#include <QApplication>
#include <QPalette>

namespace platform {

namespace {

QPalette::ColorRole DesktopRole(int index) {
    switch (index) {
        case 0x01:  // desktop
        case 0x0F:  // button face
        case 0x16:  // 3D light
            return QPalette::Button;
        case 0x04:  // menu
        case 0x02:  // active title bar
        case 0x03:  // inactive title bar
        case 0x0C:  // application workspace
            return QPalette::Window;
        case 0x05:  // window background
            return QPalette::Base;
        case 0x06:  // window frame
        case 0x10:  // button shadow
        case 0x15:  // 3D dark shadow
            return QPalette::Dark;
        case 0x0D:  // highlight
            return QPalette::Highlight;
        case 0x0E:  // highlighted text
            return QPalette::HighlightedText;
        case 0x12:  // button text
            return QPalette::ButtonText;
        case 0x14:  // 3D highlight
            return QPalette::Light;
        case 0x17:  // tool tip text
            return QPalette::ToolTipText;
        case 0x18:  // tool tip background
            return QPalette::ToolTipBase;
        default:  // window text, menu text, caption text and the rest
            return QPalette::WindowText;
    }
}

}  // namespace

QColor ToQColor(int32_t color) {
    const auto bits = static_cast<uint32_t>(color);
    if ((bits & 0xFF000000u) == 0x80000000u) {
        return QApplication::palette().color(DesktopRole(static_cast<int>(bits & 0xFFu)));
    }
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

}  // namespace platform
