#include "Image.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform {

Image::Image(QWidget* parent, int16_t index) : PointerTarget(parent, index) {}

void Image::SetPicture(const QString& resource) {
    resource_ = resource;
    // Drawn when first painted: highlighted images may never be shown.
    pixmap_ = QPixmap();
    update();
}

void Image::SetBorderStyle(int16_t style) {
    borderStyle_ = style;
    update();
}

void Image::Render() {
    if (resource_.isEmpty() || width() <= 0 || height() <= 0) {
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
}

void Image::resizeEvent(QResizeEvent*) {
    Render();
}

void Image::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) {
        Render();
    }
    QPainter painter(this);
    if (!pixmap_.isNull()) {
        painter.drawPixmap(0, 0, pixmap_);
    }
    if (borderStyle_ == 1) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace platform
