#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace data {

// Locale-independent number text, as the program shows and stores numbers.

// Plain digits, "-" before a negative value.
std::string IntegerToText(int16_t value);

// At most seven significant digits, trailing zeros dropped, no leading blank.
// More than seven integer digits take the exponent form ("1.513239E+07");
// small magnitudes stay plain decimals ("0.0000899"). NaN gives "".
std::string SingleToText(float value);

// Parses a whole field as a number: optional sign, digits, optional "." and
// fraction, optional exponent (E or e, sign, digits); blanks around are allowed.
// Returns false for anything else, including an empty field.
bool ParseNumber(std::string_view text, double& value);

// mantissa × 10^power in one rounding, so exactly the nearest double when the
// mantissa has at most 15 digits and power lies within ±22: both factors are
// then exact in a double. The fast way to convert short decimals.
inline double ScaledDecimal(std::uint64_t mantissa, int power) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto whole = static_cast<double>(mantissa);
    return power >= 0 ? whole * kPowersOfTen[power] : whole / kPowersOfTen[-power];
}

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

}  // namespace data
