#include "ChartControl.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHelpEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "Fonts.h"
#include "RuntimeError.h"

namespace platform {

namespace {

constexpr int kSampleColumns = 4;
constexpr int kSampleRows = 5;

// The forms place the control inside a frame at (-14, -32) pixels and let the
// frame cut off up to 18 pixels on the right and 16 at the bottom, so the plot
// keeps clear of those strips.
constexpr QMargins kChartMargins(18, 36, 22, 20);

constexpr int kValueTicks = 6;

// Room for the value labels left of the plot.
constexpr int kValueLabelsWidth = 48;
constexpr int kRowLabelGap = 6;

constexpr std::array<QRgb, 6> kSeriesColors = {0x209fdf, 0x99ca53, 0xf6a625,
                                               0x6d5fd5, 0xbf593e, 0x38ad6b};

QString RowName(int row) {
    return QStringLiteral("R%1").arg(row);
}

QString SeriesName(int column) {
    return QStringLiteral("C%1").arg(column);
}

QColor SeriesColor(int column) {
    return QColor(kSeriesColors[static_cast<size_t>(column - 1) % kSeriesColors.size()]);
}

std::optional<double> ParseValue(const QString& text) {
    // The C locale keeps the user's desktop settings out of the decimal point;
    // group separators are refused so that "1,5" is not read as 15.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Plain decimals wherever 'g' would fall back to an exponent for a small
// magnitude: 0.0000899 rather than 8.99e-05.
QString FormatValue(double value, int significantDigits) {
    const QString general = QString::number(value, 'g', significantDigits);
    if (!general.contains(QLatin1Char('e')) || std::fabs(value) >= 1e7) {
        return general;
    }
    if (significantDigits == QLocale::FloatingPointShortest) {
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    }
    const int leadingDigit = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    QString plain = QString::number(value, 'f', significantDigits - 1 - leadingDigit);
    while (plain.endsWith(QLatin1Char('0'))) {
        plain.chop(1);
    }
    if (plain.endsWith(QLatin1Char('.'))) {
        plain.chop(1);
    }
    return plain;
}

QPen Cosmetic(QPen pen) {
    pen.setCosmetic(true);
    return pen;
}

struct ValueScale {
    double from;
    double to;
    int ticks;
};

// Round numbers for the ends and ticks of the value axis (Heckbert's nice
// numbers, as QValueAxis::applyNiceNumbers has them). Worked out here so that
// a fill that keeps the range leaves the axis alone: every change of range
// lays out all the axis labels again, which costs more than the rest of a
// redraw.
double NiceNumber(double x, bool rounded) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(x)));
    const double fraction = x / magnitude;
    double nice = 10;
    if (rounded) {
        nice = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
    } else {
        nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    }
    return nice * magnitude;
}

ValueScale NiceScale(double from, double to, int ticks) {
    const double step = NiceNumber(NiceNumber(to - from, false) / (ticks - 1), true);
    const double first = std::floor(from / step);
    const double last = std::ceil(to / step);
    return {first * step, last * step, static_cast<int>(last - first) + 1};
}

// A chart view that names the row under the pointer. A graphics view tracks
// the pointer over its viewport and takes every move there, so the form
// underneath never sees the pointer move over the chart.
class PlotView : public QChartView {
public:
    PlotView(QChart* chart, QWidget* parent, std::function<QString(double)> toolTipAtX)
        : QChartView(chart, parent), toolTipAtX_(std::move(toolTipAtX)) {
        setFrameShape(QFrame::NoFrame);
        setRenderHint(QPainter::Antialiasing);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        QChartView::mouseMoveEvent(event);
        ShowToolTip(event->position().toPoint(), event->globalPosition().toPoint());
    }

    bool viewportEvent(QEvent* event) override {
        // The scene would answer a tool tip request with its items' (empty)
        // tool tips and so hide ours.
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            ShowToolTip(help->pos(), help->globalPos());
            return true;
        }
        return QChartView::viewportEvent(event);
    }

private:
    void ShowToolTip(const QPoint& viewportPos, const QPoint& globalPos) {
        const QPointF chartPos = chart()->mapFromScene(mapToScene(viewportPos));
        const QString text = chart()->plotArea().contains(chartPos)
                                 ? toolTipAtX_(chart()->mapToValue(chartPos).x())
                                 : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(globalPos, text, viewport());
        }
    }

    std::function<QString(double)> toolTipAtX_;
};

}  // namespace

class ChartControl::Impl {
public:
    explicit Impl(ChartControl* owner);

    int RowCount() const { return static_cast<int>(labels_.size()); }
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    bool HasRow(int row) const { return row >= 1 && row <= RowCount(); }
    bool HasColumn(int column) const { return column >= 1 && column <= ColumnCount(); }

    void SetColumnCount(int count);
    void SetRowCount(int count);
    void SetRow(int row);
    void SetColumn(int column);
    void SetRowLabel(const QString& label);
    void SetData(const QString& text);

    QString LabelOf(int row) const;
    std::optional<double> ValueOf(int row, int column) const;
    QString ToolTipOf(int row) const;

    int Row() const { return row_; }
    int Column() const { return column_; }
    // Null until the plot is built.
    PlotView* View() const { return view_; }

    // Setters only change the grid: the program gives 109 rows one setter at a
    // time, and the chart is redrawn once after the last of them.
    void MarkDirty();
    // The Qt Charts objects are built from the event loop after the control's
    // first paint: their set-up would hold back the first paint of the window.
    void SchedulePlot();

private:
    void BuildPlot();
    void Rebuild();
    void RebuildSeries();
    void RebuildValueAxis();
    void RebuildRowAxis();
    int RowLabelStep() const;
    // Pixels per row, judged from the control's width before the chart has
    // been laid out.
    double RowWidth() const;
    QString ToolTipAtX(double x) const;

    ChartControl* owner_;
    std::vector<QString> labels_;
    std::vector<std::vector<std::optional<double>>> columns_;
    // A label given before its row is made current.
    std::optional<QString> pendingLabel_;
    int row_ = 1;
    int column_ = 1;
    bool rebuildScheduled_ = false;
    bool plotScheduled_ = false;

    QChart* chart_ = nullptr;
    PlotView* view_ = nullptr;
    QCategoryAxis* rowAxis_ = nullptr;
    QValueAxis* valueAxis_ = nullptr;
    // Per column, its runs of rows with values; the first is kept even when
    // empty and alone carries the column's legend entry. Runs no longer needed
    // stay, empty, for the next fill.
    std::vector<std::vector<QLineSeries*>> segments_;
    QStringList rowAxisLabels_;
};

ChartControl::Impl::Impl(ChartControl* owner) : owner_(owner) {
    for (int row = 1; row <= kSampleRows; ++row) {
        labels_.push_back(RowName(row));
    }
    columns_.resize(kSampleColumns);
    for (int column = 1; column <= kSampleColumns; ++column) {
        for (int row = 1; row <= kSampleRows; ++row) {
            columns_[column - 1].push_back(column * (row + 1));
        }
    }
}

void ChartControl::Impl::SchedulePlot() {
    if (view_ != nullptr || plotScheduled_) {
        return;
    }
    plotScheduled_ = true;
    QTimer::singleShot(0, owner_, [this] { BuildPlot(); });
}

void ChartControl::Impl::BuildPlot() {
    chart_ = new QChart;
    view_ = new PlotView(chart_, owner_, [this](double x) { return ToolTipAtX(x); });
    view_->setGeometry(owner_->rect());
    // The control is already visible, and a child added later is not shown with it.
    view_->show();

    const QFont axisFont = MakeFont(QStringLiteral("Arial"), 8);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    chart_->setMargins(kChartMargins);
    chart_->setBackgroundRoundness(0);
    chart_->legend()->setAlignment(Qt::AlignRight);
    chart_->legend()->setFont(axisFont);

    rowAxis_ = new QCategoryAxis(chart_);
    rowAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    rowAxis_->setLabelsFont(axisFont);
    chart_->addAxis(rowAxis_, Qt::AlignBottom);
    valueAxis_ = new QValueAxis(chart_);
    valueAxis_->setLabelsFont(axisFont);
    valueAxis_->setLabelFormat(QStringLiteral("%g"));
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    // One pixel wide whatever the scale: such lines take the painter's fast
    // path, where the theme's pens go through the stroker for every line.
    for (QAbstractAxis* axis : std::array<QAbstractAxis*, 2>{rowAxis_, valueAxis_}) {
        axis->setGridLinePen(Cosmetic(axis->gridLinePen()));
        axis->setMinorGridLinePen(Cosmetic(axis->minorGridLinePen()));
        axis->setLinePen(Cosmetic(axis->linePen()));
    }
    Rebuild();
}

void ChartControl::Impl::SetColumnCount(int count) {
    count = std::max(count, 1);
    if (count == ColumnCount()) {
        return;
    }
    columns_.resize(count, std::vector<std::optional<double>>(labels_.size()));
    column_ = std::min(column_, count);
    MarkDirty();
}

void ChartControl::Impl::SetRowCount(int count) {
    count = std::max(count, 1);
    if (count == RowCount()) {
        return;
    }
    const int oldCount = RowCount();
    labels_.resize(count);
    for (int row = oldCount + 1; row <= count; ++row) {
        labels_[row - 1] = RowName(row);
    }
    for (auto& values : columns_) {
        values.resize(count);
    }
    row_ = std::min(row_, count);
    MarkDirty();
}

void ChartControl::Impl::SetRow(int row) {
    if (!HasRow(row)) {
        throw RuntimeError(QStringLiteral("无效的行号: %1").arg(row).toStdString());
    }
    row_ = row;
    if (pendingLabel_) {
        labels_[row - 1] = *std::exchange(pendingLabel_, std::nullopt);
        MarkDirty();
    }
}

void ChartControl::Impl::SetColumn(int column) {
    if (!HasColumn(column)) {
        throw RuntimeError(QStringLiteral("无效的列号: %1").arg(column).toStdString());
    }
    column_ = column;
}

void ChartControl::Impl::SetRowLabel(const QString& label) {
    pendingLabel_ = label;
    MarkDirty();
}

void ChartControl::Impl::SetData(const QString& text) {
    if (pendingLabel_) {
        labels_[row_ - 1] = *std::exchange(pendingLabel_, std::nullopt);
    }
    columns_[column_ - 1][row_ - 1] = ParseValue(text);
    MarkDirty();
}

QString ChartControl::Impl::LabelOf(int row) const {
    if (!HasRow(row)) {
        return {};
    }
    return pendingLabel_ && row == row_ ? *pendingLabel_ : labels_[row - 1];
}

std::optional<double> ChartControl::Impl::ValueOf(int row, int column) const {
    if (!HasRow(row) || !HasColumn(column)) {
        return std::nullopt;
    }
    return columns_[column - 1][row - 1];
}

QString ChartControl::Impl::ToolTipOf(int row) const {
    QStringList values;
    for (int column = 1; column <= ColumnCount(); ++column) {
        if (const auto value = ValueOf(row, column)) {
            const QString text = FormatValue(*value, 7);
            values << (ColumnCount() == 1 ? text : SeriesName(column) + QLatin1Char(' ') + text);
        }
    }
    if (values.isEmpty()) {
        return {};
    }
    return LabelOf(row) + QStringLiteral(": ") + values.join(QStringLiteral(", "));
}

QString ChartControl::Impl::ToolTipAtX(double x) const {
    int nearest = 0;
    for (int row = 1; row <= RowCount(); ++row) {
        const bool hasValue =
            std::any_of(columns_.begin(), columns_.end(),
                        [row](const auto& values) { return values[row - 1].has_value(); });
        if (hasValue && (nearest == 0 || std::fabs(row - x) < std::fabs(nearest - x))) {
            nearest = row;
        }
    }
    return nearest == 0 ? QString() : ToolTipOf(nearest);
}

void ChartControl::Impl::MarkDirty() {
    // A plot yet to be built shows the grid as it is then.
    if (view_ == nullptr || rebuildScheduled_) {
        return;
    }
    rebuildScheduled_ = true;
    QTimer::singleShot(0, owner_, [this] { Rebuild(); });
}

void ChartControl::Impl::Rebuild() {
    rebuildScheduled_ = false;
    RebuildSeries();
    RebuildValueAxis();
    RebuildRowAxis();
    chart_->legend()->setVisible(ColumnCount() > 1);
    // The chart's layout and the scene's updates would each come back later
    // as posted events and paint the chart again; taken now, the window's
    // next paint shows the new chart once.
    QCoreApplication::sendPostedEvents(chart_, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(chart_->scene(), QEvent::MetaCall);
}

void ChartControl::Impl::RebuildSeries() {
    // Markers as large as the rows leave room for: about 5 pixels across for
    // 109 rows, 10 for a handful (the marker size is about half the diameter).
    const double markerSize = std::clamp(RowWidth() / 2.5, 2.0, 4.0);
    while (static_cast<int>(segments_.size()) > ColumnCount()) {
        for (QLineSeries* series : segments_.back()) {
            chart_->removeSeries(series);
            delete series;
        }
        segments_.pop_back();
    }
    for (int column = 1; column <= ColumnCount(); ++column) {
        if (static_cast<int>(segments_.size()) < column) {
            segments_.emplace_back();
        }
        std::vector<QList<QPointF>> runs(1);
        const auto& values = columns_[column - 1];
        for (int row = 1; row <= RowCount(); ++row) {
            if (const auto& value = values[row - 1]) {
                runs.back().append(QPointF(row, *value));
            } else if (!runs.back().isEmpty()) {
                runs.emplace_back();
            }
        }
        auto& segments = segments_[column - 1];
        while (segments.size() < runs.size()) {
            auto* series = new QLineSeries(chart_);
            series->setName(SeriesName(column));
            chart_->addSeries(series);
            // After addSeries: the chart's theme styles a series as it comes in.
            QPen pen(SeriesColor(column));
            pen.setWidthF(1.5);
            series->setPen(pen);
            series->setPointsVisible(true);
            series->attachAxis(rowAxis_);
            series->attachAxis(valueAxis_);
            if (segments.size() > 0) {
                for (QLegendMarker* marker : chart_->legend()->markers(series)) {
                    marker->setVisible(false);
                }
            }
            segments.push_back(series);
        }
        for (size_t index = 0; index < segments.size(); ++index) {
            QLineSeries* series = segments[index];
            if (index < runs.size()) {
                series->replace(runs[index]);
            } else if (series->count() > 0) {
                series->clear();
            }
            series->setMarkerSize(markerSize);
        }
    }
}

void ChartControl::Impl::RebuildValueAxis() {
    std::optional<double> low;
    std::optional<double> high;
    for (const auto& values : columns_) {
        for (const auto& value : values) {
            if (value) {
                low = std::min(low.value_or(*value), *value);
                high = std::max(high.value_or(*value), *value);
            }
        }
    }
    double from = 0;
    double to = 1;
    if (low) {
        // A little room so that no marker sits on the edge of the plot, without
        // pushing an axis that starts at zero below it.
        const double spread = *high - *low;
        const double padding = spread > 0 ? spread * 0.05 : std::max(std::fabs(*low) * 0.1, 1.0);
        from = *low >= 0 ? std::max(*low - padding, 0.0) : *low - padding;
        to = *high <= 0 ? std::min(*high + padding, 0.0) : *high + padding;
    }
    const ValueScale scale = NiceScale(from, to, kValueTicks);
    if (valueAxis_->min() != scale.from || valueAxis_->max() != scale.to) {
        valueAxis_->setRange(scale.from, scale.to);
    }
    if (valueAxis_->tickCount() != scale.ticks) {
        valueAxis_->setTickCount(scale.ticks);
    }
}

int ChartControl::Impl::RowLabelStep() const {
    const QFontMetrics metrics(rowAxis_->labelsFont());
    int widest = 0;
    for (int row = 1; row <= RowCount(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(LabelOf(row)));
    }
    // The axis centres a label on its row and cuts it short at half the way
    // to the next one.
    const double rowWidth = RowWidth();
    for (const int step : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000}) {
        if (rowWidth * step >= 2 * widest + kRowLabelGap) {
            return step;
        }
    }
    return RowCount();
}

double ChartControl::Impl::RowWidth() const {
    const int plotWidth = std::max(
        owner_->width() - kChartMargins.left() - kChartMargins.right() - kValueLabelsWidth, 100);
    return static_cast<double>(plotWidth) / RowCount();
}

void ChartControl::Impl::RebuildRowAxis() {
    const int step = RowLabelStep();
    QStringList labels;
    for (int row = 1; row <= RowCount(); row += step) {
        // The axis drops a label it already holds; zero-width spaces keep
        // repeated row labels apart.
        QString label = LabelOf(row);
        while (labels.contains(label)) {
            label += QChar(0x200B);
        }
        labels << label;
    }
    rowAxis_->setRange(0.5, RowCount() + 0.5);
    if (labels == rowAxisLabels_) {
        return;
    }
    for (const QString& label : rowAxisLabels_) {
        rowAxis_->remove(label);
    }
    for (int index = 0; index < labels.size(); ++index) {
        rowAxis_->append(labels[index], 1 + index * step);
    }
    rowAxisLabels_ = labels;
}

ChartControl::ChartControl(QWidget* parent, int16_t index)
    : Control<QWidget>(parent, index), impl_(std::make_unique<Impl>(this)) {}

ChartControl::~ChartControl() = default;

int16_t ChartControl::ColumnCount() const {
    return static_cast<int16_t>(impl_->ColumnCount());
}

void ChartControl::SetColumnCount(int16_t count) {
    impl_->SetColumnCount(count);
}

int16_t ChartControl::RowCount() const {
    return static_cast<int16_t>(impl_->RowCount());
}

void ChartControl::SetRowCount(int16_t count) {
    impl_->SetRowCount(count);
}

int16_t ChartControl::Row() const {
    return static_cast<int16_t>(impl_->Row());
}

void ChartControl::SetRow(int16_t row) {
    impl_->SetRow(row);
}

QString ChartControl::RowLabel() const {
    return impl_->LabelOf(impl_->Row());
}

void ChartControl::SetRowLabel(const QString& label) {
    impl_->SetRowLabel(label);
}

int16_t ChartControl::Column() const {
    return static_cast<int16_t>(impl_->Column());
}

void ChartControl::SetColumn(int16_t column) {
    impl_->SetColumn(column);
}

QString ChartControl::Data() const {
    const auto value = impl_->ValueOf(impl_->Row(), impl_->Column());
    return value ? FormatValue(*value, QLocale::FloatingPointShortest) : QString();
}

void ChartControl::SetData(const QString& value) {
    impl_->SetData(value);
}

QString ChartControl::RowLabelOf(int16_t row) const {
    return impl_->LabelOf(row);
}

std::optional<double> ChartControl::ValueOf(int16_t row, int16_t column) const {
    return impl_->ValueOf(row, column);
}

QString ChartControl::ToolTipOf(int16_t row) const {
    return impl_->ToolTipOf(row);
}

void ChartControl::paintEvent(QPaintEvent*) {
    // The plot's background, until the plot covers the control.
    QPainter(this).fillRect(rect(), Qt::white);
    impl_->SchedulePlot();
}

void ChartControl::ApplyGeometry() {
    Control<QWidget>::ApplyGeometry();
    if (PlotView* view = impl_->View()) {
        view->setGeometry(rect());
    }
    // How many row labels fit depends on the width.
    impl_->MarkDirty();
}

}  // namespace platform
