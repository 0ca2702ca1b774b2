#pragma once

#include <string>

namespace data {

// Appended to the program's folder; every reader uses these same names.
inline constexpr char kElementFileName[] = "/Data/Elements.prn";
inline constexpr char kSettingsFileName[] = "/Data/settings.prn";

inline std::string ElementFilePath(const std::string& programFolder) {
    return programFolder + kElementFileName;
}
inline std::string SettingsFilePath(const std::string& programFolder) {
    return programFolder + kSettingsFileName;
}

}  // namespace data
