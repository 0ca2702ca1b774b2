#pragma once

#include <array>

#include "data/ElementRecord.h"

// The record's numeric properties as the program names them, in the order of
// AppState::ChartProperty (0 to 8): the field, its name and its unit.
struct Quantity {
    float data::ElementRecord::*Field;
    const char* Name;
    const char* Unit;  // empty for a pure number
};

inline constexpr std::array<Quantity, 9> kQuantities{{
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

// The entry of one field.
constexpr const Quantity& QuantityOf(float data::ElementRecord::*field) {
    for (const Quantity& quantity : kQuantities) {
        if (quantity.Field == field) {
            return quantity;
        }
    }
    return kQuantities[0];
}
