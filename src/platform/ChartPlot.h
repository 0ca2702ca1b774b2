#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// The grid of a chart control as the plot draws it.
struct ChartGrid {
    // The label of each row, from row 1.
    std::vector<QString> Labels;
    // Per series, from series 1: the value of each row, if it has one.
    const std::vector<std::vector<std::optional<double>>>& Columns;

    int RowCount() const { return static_cast<int>(Labels.size()); }
    int ColumnCount() const { return static_cast<int>(Columns.size()); }
};

// Series are named by their number, in the legend and in tool tips alike.
inline QString SeriesName(int column) {
    return QStringLiteral("C%1").arg(column);
}

// The plot of a chart control. It is drawn with Qt Charts and lives in a
// module of its own, "periodic-chart", so that the program loads Qt Charts
// only once the window has been painted.
class ChartPlot {
public:
    virtual ~ChartPlot() = default;
    // The plot itself: a child of the control that covers it, and owned by it.
    virtual QWidget& Widget() = 0;
    // Draws the grid as it stands; the next paint shows it.
    virtual void Show(const ChartGrid& grid) = 0;
};

// The module's entry point, "periodic_CreateChartPlot". The plot writes its
// axes and legend in `labelsFont` and asks `toolTipAtX` for the tool tip at a
// point of the row axis.
using CreateChartPlot = ChartPlot* (*)(QWidget* parent, const QFont& labelsFont,
                                       std::function<QString(double x)> toolTipAtX);

}  // namespace platform
