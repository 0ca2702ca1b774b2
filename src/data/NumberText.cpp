#include "NumberText.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <system_error>

namespace data {

std::string IntegerToText(int16_t value) {
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string SingleToText(float value) {
    if (std::isnan(value)) {
        return {};
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Inf" : "Inf";
    }
    // Rounding to seven significant digits is left to to_chars ("d.dddddde±x"),
    // which is exact and ignores the locale; the text is then laid out here.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::scientific, 6);
    const std::string_view scientific(buffer, result.ptr - buffer);
    const bool negative = scientific.front() == '-';
    const std::string_view mantissaAndExponent = scientific.substr(negative ? 1 : 0);
    const std::size_t e = mantissaAndExponent.find('e');

    std::string digits;
    digits += mantissaAndExponent[0];
    digits += mantissaAndExponent.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    int exponent = 0;
    std::from_chars(mantissaAndExponent.data() + e + 1 + (mantissaAndExponent[e + 1] == '+' ? 1 : 0),
                    mantissaAndExponent.data() + mantissaAndExponent.size(), exponent);

    std::string text;
    if (negative && digits != "0") {
        text += '-';
    }
    if (exponent >= 7) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += "E+";
        if (exponent < 10) {
            text += '0';
        }
        text += std::to_string(exponent);
    } else if (exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, integerDigits);
            text += '.';
            text.append(digits, integerDigits);
        }
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

bool ParseNumber(std::string_view text, double& value) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return false;
    }

    // The syntax is checked here, since from_chars would also take "inf",
    // "nan" and more. Meanwhile the digits are gathered, so that the usual
    // short numbers convert exactly without from_chars.
    std::size_t i = 0;
    const auto isDigit = [&](std::size_t at) {
        return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };
    const bool negative = text[0] == '-';
    if (text[0] == '+' || negative) {
        ++i;
    }
    const std::size_t numberStart = text[0] == '+' ? 1 : 0;

    std::uint64_t mantissa = 0;
    int significantDigits = 0;  // counted from the first non-zero digit
    long decimalExponent = 0;   // value = mantissa * 10^decimalExponent
    std::size_t digitCount = 0;
    const auto addDigit = [&](char digit, bool fraction) {
        ++digitCount;
        if (significantDigits == 0 && digit == '0') {
            decimalExponent -= fraction ? 1 : 0;
            return;
        }
        if (significantDigits < 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(digit - '0');
            decimalExponent -= fraction ? 1 : 0;
        } else if (!fraction) {
            ++decimalExponent;
        }
        ++significantDigits;
    };
    while (isDigit(i)) {
        addDigit(text[i++], false);
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigit(i)) {
            addDigit(text[i++], true);
        }
    }
    if (digitCount == 0) {
        return false;
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (!isDigit(i)) {
            return false;
        }
        while (isDigit(i)) {
            if (exponent < 1000000) {
                exponent = exponent * 10 + (text[i] - '0');
            }
            ++i;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != text.size()) {
        return false;
    }

    // Up to 15 digits and a power of ten up to 10^22 are exact in a double,
    // so one multiplication or division rounds correctly.
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const long power = decimalExponent + exponent;
    if (mantissa == 0 || (significantDigits <= 15 && power >= -22 && power <= 22)) {
        const auto whole = static_cast<double>(mantissa);
        const double magnitude =
            power >= 0 ? whole * kPowersOfTen[power] : whole / kPowersOfTen[-power];
        value = negative ? -magnitude : magnitude;
        return true;
    }

    double parsed = 0;
    const auto result = std::from_chars(text.data() + numberStart, text.data() + text.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond double: infinity lets the caller report the overflow. The
        // position of the first significant digit tells huge from tiny.
        const long firstDigitPower = decimalExponent + exponent + significantDigits;
        parsed = firstDigitPower > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative) {
            parsed = -parsed;
        }
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return false;
    }
    value = parsed;
    return true;
}

double RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) {
        return below;
    }
    if (fraction > 0.5) {
        return below + 1;
    }
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace data
