#include "ChartFill.h"

#include <QString>

#include <cmath>

#include "data/ElementFile.h"
#include "data/NumberText.h"
#include "platform/ChartControl.h"
#include "table/mod_PeriodicTable.h"

float ChartedValue(const data::ElementRecord& record, int16_t chartProperty) {
    switch (chartProperty) {
        case 0:
            return record.AtomicWeight;
        case 1:
            return record.MeltingPoint;
        case 2:
            return record.BoilingPoint;
        case 3:
            return record.Density;
        case 4:
            return record.AtomicRadius;
        case 5:
            return record.CovalentRadius;
        case 6:
            return record.ElectronAffinity;
        case 7:
            return record.EnthalpyOfFusion;
        case 8:
            return record.EnthalpyOfVaporisation;
        default:
            return std::nanf("");
    }
}

namespace {

// What a value of ChartProperty charts, as the value axis names it.
struct ChartedQuantity {
    QString Name;
    QString Unit;  // empty for a pure number
};

ChartedQuantity ChartedQuantityOf(int16_t chartProperty) {
    switch (chartProperty) {
        case 0:
            // A relative atomic mass: a pure number.
            return {QStringLiteral("原子量"), QString()};
        case 1:
            return {QStringLiteral("熔点"), QStringLiteral("K")};
        case 2:
            return {QStringLiteral("沸点"), QStringLiteral("K")};
        case 3:
            return {QStringLiteral("密度"), QStringLiteral("g/cm³")};
        case 4:
            return {QStringLiteral("原子半径"), QStringLiteral("Å")};
        case 5:
            return {QStringLiteral("共价半径"), QStringLiteral("Å")};
        case 6:
            return {QStringLiteral("电子亲和能"), QStringLiteral("kJ/mol")};
        case 7:
            return {QStringLiteral("熔化焓"), QStringLiteral("kJ/mol")};
        case 8:
            return {QStringLiteral("汽化焓"), QStringLiteral("kJ/mol")};
        default:
            return {};
    }
}

}  // namespace

void FillChart(mod_PeriodicTable& module, platform::ChartControl& chart,
               const std::function<void()>& eachRecord) {
    const data::ElementRecord& record = module.State.Element;
    const ChartedQuantity quantity = ChartedQuantityOf(module.State.ChartProperty);
    chart.SetValueTitle(quantity.Name, quantity.Unit);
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
