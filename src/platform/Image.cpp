#include "Image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

Image::Image(QWidget* parent, int16_t index) : Control<QWidget>(parent, index) {}

void Image::SetPicture(const QString& resource) {
    resource_ = resource;
    Render();
}

void Image::SetBorderStyle(int16_t style) {
    borderStyle_ = style;
    update();
}

void Image::SetMouseMove(std::function<void()> handler) {
    mouseMove_ = std::move(handler);
    setMouseTracking(static_cast<bool>(mouseMove_));
}

void Image::Render() {
    pixmap_ = QPixmap();
    if (resource_.isEmpty() || width() <= 0 || height() <= 0) {
        update();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (resource_.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(resource_);
        QPixmap pixmap(size() * ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        pixmap.setDevicePixelRatio(ratio);
        pixmap_ = pixmap;
    } else {
        pixmap_ = QPixmap(resource_);
    }
    update();
}

void Image::resizeEvent(QResizeEvent*) {
    Render();
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!pixmap_.isNull()) {
        painter.drawPixmap(0, 0, pixmap_);
    }
    if (borderStyle_ == 1) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Image::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (clicked && Click) {
        Click();
    }
}

void Image::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (mouseMove_) {
        mouseMove_();
    }
}

}  // namespace platform
