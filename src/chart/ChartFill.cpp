#include "ChartFill.h"

#include <QString>

#include <array>
#include <cmath>

#include "data/ElementFile.h"
#include "data/NumberText.h"
#include "platform/ChartControl.h"
#include "table/mod_PeriodicTable.h"

namespace {

// What a value of ChartProperty charts: the record's field, and its name and
// unit as the value axis gives them.
struct ChartedQuantity {
    float data::ElementRecord::*Field;
    const char* Name;
    const char* Unit;  // empty for a pure number
};

constexpr std::array<ChartedQuantity, 9> kChartedQuantities{{
    // A relative atomic mass: a pure number.
    {&data::ElementRecord::AtomicWeight, "原子量", ""},
    {&data::ElementRecord::MeltingPoint, "熔点", "K"},
    {&data::ElementRecord::BoilingPoint, "沸点", "K"},
    {&data::ElementRecord::Density, "密度", "g/cm³"},
    {&data::ElementRecord::AtomicRadius, "原子半径", "Å"},
    {&data::ElementRecord::CovalentRadius, "共价半径", "Å"},
    {&data::ElementRecord::ElectronAffinity, "电子亲和能", "kJ/mol"},
    {&data::ElementRecord::EnthalpyOfFusion, "熔化焓", "kJ/mol"},
    {&data::ElementRecord::EnthalpyOfVaporisation, "汽化焓", "kJ/mol"},
}};

const ChartedQuantity* ChartedQuantityOf(int16_t chartProperty) {
    if (chartProperty < 0 || chartProperty >= int16_t(kChartedQuantities.size())) {
        return nullptr;
    }
    return &kChartedQuantities[chartProperty];
}

}  // namespace

float ChartedValue(const data::ElementRecord& record, int16_t chartProperty) {
    const ChartedQuantity* const quantity = ChartedQuantityOf(chartProperty);
    return quantity != nullptr ? record.*(quantity->Field) : std::nanf("");
}

void FillChart(mod_PeriodicTable& module, platform::ChartControl& chart,
               const std::function<void()>& eachRecord) {
    const data::ElementRecord& record = module.State.Element;
    const ChartedQuantity* const quantity = ChartedQuantityOf(module.State.ChartProperty);
    if (quantity != nullptr) {
        chart.SetValueTitle(QString::fromUtf8(quantity->Name), QString::fromUtf8(quantity->Unit));
    } else {
        chart.SetValueTitle({}, {});
    }
    data::ElementFile file(module.ElementFilePath());
    while (!file.AtEnd()) {
        module.ReadElementRecord(file);
        if (record.AtomicNumber == 0) {
            // The template cell's record has no row in the chart. It gives no
            // label either: one that no row takes would stand for the current row.
            continue;
        }
        chart.SetColumnCount(1);
        chart.SetRowLabel(QString::fromStdString(record.Symbol));
        chart.SetRowCount(109);
        chart.SetRow(record.AtomicNumber);
        chart.SetRowName(QString::fromStdString(record.ElementName));
        if (eachRecord) {
            eachRecord();
        }
        // No value gives empty text: the row is left without a point.
        chart.SetData(QString::fromStdString(
            data::SingleToText(ChartedValue(record, module.State.ChartProperty))));
    }
}
