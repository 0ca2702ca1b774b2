#pragma once

#include <cstdint>
#include <string>

namespace data {

// The user's four choices, as they are stored in the settings file.
struct Settings {
    float AtomicRadiusColor = 0;    // 0x00BBGGRR colour number
    float CovalentRadiusColor = 0;  // 0x00BBGGRR colour number
    int16_t ChartWindowMode = 0;    // 0 docked chart, 1 chart window
    int16_t ElementGroupMode = 0;   // 0 plain cells, 1 group colours
};

// Sets each of the four fields whose key the file holds; the later of two lines
// with the same key wins, unknown keys are ignored. Throws DataError naming the
// file and line of any fault (missing file, no TAB, a value that is no number,
// a mode outside 16 bits).
void ReadSettingsFile(const std::string& path, Settings& settings);

// Replaces the file with the four lines "value TAB key CR LF". Writes a new
// file beside it and renames it over the old one, so a failed save leaves the
// old file whole. Throws DataError when the file cannot be written.
void WriteSettingsFile(const std::string& path, const Settings& settings);

}  // namespace data
