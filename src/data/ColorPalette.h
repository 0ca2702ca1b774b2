#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace data {

// The six colours offered for the radius circles, in the order the options
// dialog adds them. Names are UTF-8; values are 0x00BBGGRR and exact in float.
struct PaletteColor {
    std::string_view Name;
    float Value;
};

inline constexpr std::array<PaletteColor, 6> ColorPalette{{
    {"橙色", 33023.0f},
    {"白色", 16777210.0f},
    {"灰色", 15132390.0f},
    {"青色", 16776960.0f},
    {"黄色", 65535.0f},
    {"绿色", 65280.0f},
}};

// Exact, case-sensitive comparison of the whole name.
std::optional<float> PaletteValueOf(std::string_view name);
// Exact equality of the value.
std::optional<std::string_view> PaletteNameOf(float value);

}  // namespace data
