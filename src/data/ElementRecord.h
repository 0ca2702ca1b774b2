#pragma once

#include <cstdint>
#include <string>

namespace data {

// One element as read from one line of the element file. Texts are UTF-8.
// A numeric field left empty in the file reads as NaN ("no value").
struct ElementRecord {
    int16_t AtomicNumber = 0;
    float AtomicWeight = 0;
    float BoilingPoint = 0;
    float MeltingPoint = 0;
    float Density = 0;
    int16_t SpareInteger = 0;
    int16_t ElectronCount1 = 0;
    int16_t ElectronCount2 = 0;
    int16_t ElectronCount3 = 0;
    int16_t ElectronCount4 = 0;
    float AtomicRadius = 0;
    float CovalentRadius = 0;
    float ElectronAffinity = 0;
    float EnthalpyOfFusion = 0;
    float EnthalpyOfVaporisation = 0;
    std::string StableOxidationStates;
    std::string OxidationStates;
    std::string OrbitalLabel1;
    std::string OrbitalLabel2;
    std::string OrbitalLabel3;
    std::string OrbitalLabel4;
    std::string SpareText;
    std::string PhaseCode;
    std::string Symbol;
    std::string ElementName;
};

}  // namespace data
