#pragma once

#include <QColor>
#include <QPointF>

class frm_PeriodicTable;

namespace platform {
class Label;
}

// The pixel of the table window's persistent drawing at a point in twips;
// transparent off the drawing.
QColor DrawnAt(const frm_PeriodicTable& table, double x, double y);

// Where the radius view centres a cell's circles, in twips: below the symbol.
QPointF CircleCentre(const platform::Label& cell);
