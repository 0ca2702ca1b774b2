#include "Shape.h"

#include <QPainter>
#include <algorithm>

#include "Colors.h"

namespace platform {

Shape::Shape(QWidget* parent, int16_t index) : Control<QWidget>(parent, index) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::SetBackColor(int32_t color) {
    backColor_ = color;
    update();
}

void Shape::SetBorderColor(int32_t color) {
    borderColor_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(backColor_));
    painter.setPen(ToQColor(borderColor_));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Line::Line(QWidget* parent, int16_t index) : Control<QWidget>(parent, index) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::SetPoints(float x1, float y1, float x2, float y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Place();
}

void Line::SetBorderColor(int32_t color) {
    borderColor_ = color;
    update();
}

void Line::SetBorderWidth(int pixels) {
    borderWidth_ = std::max(1, pixels);
    Place();
}

void Line::Place() {
    // The widget is the line's bounding box, widened by the pen on each side.
    const int pad = (borderWidth_ + 1) / 2;
    const int left = ToPixels(std::min(x1_, x2_)) - pad;
    const int top = ToPixels(std::min(y1_, y2_)) - pad;
    const int right = ToPixels(std::max(x1_, x2_)) + pad;
    const int bottom = ToPixels(std::max(y1_, y2_)) + pad;
    setGeometry(left, top, right - left + 1, bottom - top + 1);
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(ToQColor(borderColor_));
    pen.setWidth(borderWidth_);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const QPoint origin = pos();
    painter.drawLine(QPoint(ToPixels(x1_), ToPixels(y1_)) - origin,
                     QPoint(ToPixels(x2_), ToPixels(y2_)) - origin);
}

}  // namespace platform
