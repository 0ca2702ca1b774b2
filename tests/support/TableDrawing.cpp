#include "TableDrawing.h"

#include <QImage>

#include "platform/Label.h"
#include "table/frm_PeriodicTable.h"

QColor DrawnAt(const frm_PeriodicTable& table, double x, double y) {
    const QImage& drawing = table.Drawing();
    const QPoint pixel(static_cast<int>(x / 15), static_cast<int>(y / 15));
    return drawing.valid(pixel) ? drawing.pixelColor(pixel) : QColor(Qt::transparent);
}

QPointF CircleCentre(const platform::Label& cell) {
    return {cell.Left() + cell.Width() / 2.2, cell.Top() + cell.Height() / 4.6};
}
