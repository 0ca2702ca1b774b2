#include "NumberText.h"

#include <charconv>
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
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return false;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    // from_chars alone would also take "inf", "nan" and hex forms, so the
    // syntax is checked here and only the conversion left to it.
    std::size_t i = 0;
    const auto isDigit = [&](std::size_t at) {
        return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };
    const bool negative = text[0] == '-';
    if (text[0] == '+' || negative) {
        ++i;
    }
    const std::size_t numberStart = text[0] == '+' ? 1 : 0;

    // Where the first significant digit stands relative to the decimal point,
    // so that a value beyond the range of double can be told huge or tiny.
    long magnitude = 0;
    bool significantSeen = false;
    std::size_t digitCount = 0;
    while (isDigit(i)) {
        significantSeen = significantSeen || text[i] != '0';
        if (significantSeen) {
            ++magnitude;
        }
        ++digitCount;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigit(i)) {
            if (!significantSeen) {
                significantSeen = text[i] != '0';
                if (!significantSeen) {
                    --magnitude;
                }
            }
            ++digitCount;
            ++i;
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

    double parsed = 0;
    const auto result = std::from_chars(text.data() + numberStart, text.data() + text.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond double: infinity lets the caller report the overflow.
        const bool huge = magnitude + exponent > 0;
        parsed = huge ? std::numeric_limits<double>::infinity() : 0.0;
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
