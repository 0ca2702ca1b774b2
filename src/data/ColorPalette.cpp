#include "ColorPalette.h"

namespace data {

std::optional<float> PaletteValueOf(std::string_view name) {
    for (const PaletteColor& color : ColorPalette) {
        if (color.Name == name) {
            return color.Value;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> PaletteNameOf(float value) {
    for (const PaletteColor& color : ColorPalette) {
        if (color.Value == value) {
            return color.Name;
        }
    }
    return std::nullopt;
}

}  // namespace data
