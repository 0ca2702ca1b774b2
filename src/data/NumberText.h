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

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

}  // namespace data
