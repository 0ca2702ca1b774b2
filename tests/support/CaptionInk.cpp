#include "CaptionInk.h"

#include <QImage>
#include <QPainter>

#include "platform/Colors.h"
#include "platform/Label.h"

namespace {

// Rows from the first to the last that hold a pixel unlike `ground`.
int InkRows(const QImage& image, QRgb ground) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != ground) {
                first = first == -1 ? y : first;
                last = y;
                break;
            }
        }
    }
    return first == -1 ? 0 : last - first + 1;
}

}  // namespace

bool ShowsWholeCaption(platform::Label& label) {
    QImage shown(label.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb ground =
        label.BackStyle() == 1 ? platform::ToQColor(label.BackColor()).rgb() : qRgba(0, 0, 0, 0);
    shown.fill(ground);
    // Without the border: only the caption's ink counts.
    const int inset = label.BorderStyle() == 1 ? 1 : 0;
    label.render(&shown, QPoint(), QRegion(label.rect()), QWidget::DrawChildren);
    const QImage inner = shown.copy(label.rect().adjusted(inset, inset, -inset, -inset));

    QImage free(inner.width(), inner.height() * 3, QImage::Format_ARGB32_Premultiplied);
    free.fill(ground);
    QPainter painter(&free);
    painter.setFont(label.font());
    painter.setPen(platform::ToQColor(label.ForeColor()));
    painter.drawText(free.rect(), Qt::AlignTop | Qt::AlignLeft, label.Caption());
    painter.end();
    return InkRows(inner, ground) == InkRows(free, ground);
}
