#include "ChartControl.h"

#include <QLocale>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ChartPlot.h"
#include "Fonts.h"
#include "Modules.h"
#include "RuntimeError.h"

namespace platform {

namespace {

constexpr int kSampleColumns = 4;
constexpr int kSampleRows = 5;

QString RowName(int row) {
    return QStringLiteral("R%1").arg(row);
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
    // Null until the plot is built, and if its module is missing.
    ChartPlot* Plot() const { return plot_; }

    // Setters only change the grid: the program gives 109 rows one setter at a
    // time, and the chart is redrawn once after the last of them.
    void MarkDirty();
    // The plot is built from the event loop after the control's first paint:
    // loading Qt Charts and setting up a chart would hold back the first paint
    // of the window.
    void SchedulePlot();

private:
    void BuildPlot();
    void Redraw();
    QString ToolTipAtX(double x) const;

    ChartControl* owner_;
    std::vector<QString> labels_;
    std::vector<std::vector<std::optional<double>>> columns_;
    // A label given before its row is made current.
    std::optional<QString> pendingLabel_;
    int row_ = 1;
    int column_ = 1;
    bool redrawScheduled_ = false;
    bool plotScheduled_ = false;
    ChartPlot* plot_ = nullptr;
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
    if (plotScheduled_) {
        return;
    }
    plotScheduled_ = true;
    QTimer::singleShot(0, owner_, [this] { BuildPlot(); });
}

void ChartControl::Impl::BuildPlot() {
    const auto create = reinterpret_cast<CreateChartPlot>(
        ResolveModule(QStringLiteral("periodic-chart"), "periodic_CreateChartPlot"));
    if (create == nullptr) {
        return;
    }
    plot_ = create(owner_, MakeFont(QStringLiteral("Arial"), 8),
                   [this](double x) { return ToolTipAtX(x); });
    QWidget& widget = plot_->Widget();
    widget.setGeometry(owner_->rect());
    // The control is already visible, and a child added later is not shown with it.
    widget.show();
    Redraw();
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
    if (plot_ == nullptr || redrawScheduled_) {
        return;
    }
    redrawScheduled_ = true;
    QTimer::singleShot(0, owner_, [this] { Redraw(); });
}

void ChartControl::Impl::Redraw() {
    redrawScheduled_ = false;
    std::vector<QString> labels;
    labels.reserve(labels_.size());
    for (int row = 1; row <= RowCount(); ++row) {
        labels.push_back(LabelOf(row));
    }
    plot_->Show({std::move(labels), columns_});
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

bool ChartControl::PlotBuilt() const {
    return impl_->Plot() != nullptr;
}

void ChartControl::paintEvent(QPaintEvent*) {
    // The plot's background, until the plot covers the control.
    QPainter(this).fillRect(rect(), Qt::white);
    impl_->SchedulePlot();
}

void ChartControl::ApplyGeometry() {
    Control<QWidget>::ApplyGeometry();
    if (ChartPlot* plot = impl_->Plot()) {
        plot->Widget().setGeometry(rect());
    }
    // How many row labels fit depends on the width.
    impl_->MarkDirty();
}

}  // namespace platform
