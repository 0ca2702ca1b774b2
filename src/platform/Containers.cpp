#include "Containers.h"

#include <QAccessible>
#include <QPainter>
#include <QTimer>

#include "Colors.h"

namespace platform {

PictureBox::PictureBox(QWidget* parent, int16_t index)
    : Control<QWidget>(parent, index), backColor_(kDesktopWindow), foreColor_(kDesktopWindowText) {}

void PictureBox::SetBackColor(int32_t color) {
    backColor_ = color;
    update();
}

void PictureBox::SetBorderStyle(int16_t style) {
    borderStyle_ = style;
    update();
}

void PictureBox::Announce() {
    if (!announced_ || !isVisible() || justShown_ || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void PictureBox::showEvent(QShowEvent* event) {
    justShown_ = true;
    QTimer::singleShot(0, this, [this] { justShown_ = false; });
    Control<QWidget>::showEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(backColor_));
    if (borderStyle_ == 1) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

Frame::Frame(QWidget* parent, int16_t index)
    : PointerTarget(parent, index), backColor_(kDesktopMenu) {}

void Frame::SetBackColor(int32_t color) {
    backColor_ = color;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(backColor_));
}

}  // namespace platform
