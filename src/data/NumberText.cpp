#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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
    std::from_chars(
        mantissaAndExponent.data() + e + 1 + (mantissaAndExponent[e + 1] == '+' ? 1 : 0),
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
    const char* next = text.data();
    const char* end = next + text.size();
    while (next < end && *next == ' ') {
        ++next;
    }
    while (end > next && end[-1] == ' ') {
        --end;
    }
    if (next == end) {
        return false;
    }

    // The syntax is checked here, since from_chars would also take "inf",
    // "nan" and more. Meanwhile the digits are gathered, so that the usual
    // short numbers convert exactly without from_chars.
    const auto isDigit = [&end](const char* at) {
        return at < end && static_cast<unsigned char>(*at - '0') < 10;
    };
    const bool negative = *next == '-';
    if (*next == '+' || negative) {
        ++next;
    }
    const char* const number = negative ? next - 1 : next;

    // value = mantissa * 10^(decimalExponent + exponent); digits past the
    // 19th, which would overflow the mantissa, only move the exponent.
    std::uint64_t mantissa = 0;
    int significantDigits = 0;
    long decimalExponent = 0;
    const char* const integerStart = next;
    while (next < end && *next == '0') {
        ++next;
    }
    for (; isDigit(next); ++next, ++significantDigits) {
        if (significantDigits < 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*next - '0');
        } else {
            ++decimalExponent;
        }
    }
    bool hasDigits = next > integerStart;
    if (next < end && *next == '.') {
        const char* const fractionStart = ++next;
        if (significantDigits == 0) {
            for (; next < end && *next == '0'; ++next) {
                --decimalExponent;
            }
        }
        for (; isDigit(next); ++next, ++significantDigits) {
            if (significantDigits < 19) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(*next - '0');
                --decimalExponent;
            }
        }
        hasDigits = hasDigits || next > fractionStart;
    }
    if (!hasDigits) {
        return false;
    }
    long exponent = 0;
    if (next < end && (*next == 'E' || *next == 'e')) {
        ++next;
        const bool negativeExponent = next < end && *next == '-';
        if (next < end && (*next == '+' || *next == '-')) {
            ++next;
        }
        if (!isDigit(next)) {
            return false;
        }
        for (; isDigit(next); ++next) {
            if (exponent < 1000000) {
                exponent = exponent * 10 + (*next - '0');
            }
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (next != end) {
        return false;
    }

    if (mantissa == 0) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    const long power = decimalExponent + exponent;
    if (significantDigits <= 15 && power >= -22 && power <= 22) {
        const double magnitude = ScaledDecimal(mantissa, static_cast<int>(power));
        value = negative ? -magnitude : magnitude;
        return true;
    }

    double parsed = 0;
    const auto result = std::from_chars(number, end, parsed);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond double: infinity lets the caller report the overflow. The
        // power of the first significant digit tells huge from tiny.
        const long firstDigitPower = power + std::min(significantDigits, 19);
        parsed = firstDigitPower > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative) {
            parsed = -parsed;
        }
    } else if (result.ec != std::errc() || result.ptr != end) {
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
