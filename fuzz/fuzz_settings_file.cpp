// The settings reader on any bytes, against a judge of its own: the reader
// stops at the first faulty line, naming it and leaving the settings as they
// were; otherwise it sets each key as the last line with that key says.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "data/Settings.h"

namespace {

using data::Settings;
using fuzz::Require;

// Differs from what any line sets, so a field the file leaves alone shows.
constexpr Settings kBefore{11.5f, -22.0f, 3, 4};

bool Same(const Settings& a, const Settings& b) {
    return std::memcmp(&a.AtomicRadiusColor, &b.AtomicRadiusColor, sizeof(float)) == 0 &&
           std::memcmp(&a.CovalentRadiusColor, &b.CovalentRadiusColor, sizeof(float)) == 0 &&
           a.ChartWindowMode == b.ChartWindowMode && a.ElementGroupMode == b.ElementGroupMode;
}

struct Judgement {
    Settings settings = kBefore;
    long faultyLine = 0;  // 0: the file reads
};

// The reader's limits: a settings file is four short lines.
constexpr std::size_t kMaxFileSize = 64 * 1024;
constexpr std::size_t kMaxLineLength = 1024;

bool FitsInt32(double value) {
    return value >= std::numeric_limits<int32_t>::min() &&
           value <= std::numeric_limits<int32_t>::max();
}

Judgement Judge(std::string_view input, const std::vector<std::string_view>& lines) {
    Judgement judgement;
    if (input.size() > kMaxFileSize) {
        const std::string_view start = input.substr(0, kMaxFileSize);
        judgement.faultyLine = static_cast<long>(std::count(start.begin(), start.end(), '\n')) + 1;
        return judgement;
    }
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (line.find('\r') != std::string_view::npos || line.size() > kMaxLineLength) {
            judgement.faultyLine = static_cast<long>(index) + 1;
            return judgement;
        }
        if (fuzz::IsBlank(line)) {
            continue;
        }
        const std::size_t tab = line.find('\t');
        const std::string_view valueText = line.substr(0, tab);
        const std::string_view key =
            tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        const bool isColour = key == "AtomicRadius" || key == "CovalentRadius";
        const bool isMode = key == "ChartWindows" || key == "ElementGroup";
        const double value = fuzz::IsDecimal(valueText) ? fuzz::Decimal(valueText) : 0;
        // Round to nearest, halves to even: the default rounding mode.
        const double whole = std::nearbyint(value);
        if (tab == std::string_view::npos || !fuzz::IsDecimal(valueText) ||
            (isColour && (std::fabs(value) > FLT_MAX ||
                          !FitsInt32(std::nearbyint(static_cast<float>(value))))) ||
            (isMode && !(whole >= std::numeric_limits<int16_t>::min() &&
                         whole <= std::numeric_limits<int16_t>::max()))) {
            judgement.faultyLine = static_cast<long>(index) + 1;
            return judgement;
        }
        Settings& settings = judgement.settings;
        if (key == "AtomicRadius") {
            settings.AtomicRadiusColor = static_cast<float>(value);
        } else if (key == "CovalentRadius") {
            settings.CovalentRadiusColor = static_cast<float>(value);
        } else if (key == "ChartWindows") {
            // Only 1 is the second choice; anything else is the first.
            settings.ChartWindowMode = whole == 1 ? 1 : 0;
        } else if (key == "ElementGroup") {
            settings.ElementGroupMode = whole == 1 ? 1 : 0;
        }
    }
    return judgement;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFile file("settings.prn");
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    file.Write(input);
    const std::vector<std::string_view> lines = fuzz::SplitLines(input);
    const Judgement judgement = Judge(input, lines);

    Settings settings = kBefore;
    try {
        data::ReadSettingsFile(file.Path(), settings);
    } catch (const data::DataError& error) {
        fuzz::CheckError(error, file.Path(), lines);
        Require(error.Field() == 0, "a settings error names a field");
        Require(error.Line() == judgement.faultyLine,
                "the error names another line than the first faulty one");
        Require(Same(settings, kBefore), "a faulty file changed the settings");
        return 0;
    }
    Require(judgement.faultyLine == 0, "a faulty file was read");
    Require(Same(settings, judgement.settings), "the settings read differ from what the file says");
    return 0;
}
