#pragma once

#include <cmath>

namespace platform {

// Positions and sizes are given in twips; Qt works in logical pixels.
inline constexpr double kTwipsPerPixel = 15.0;

inline int ToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline double ToPixelsF(double twips) {
    return twips / kTwipsPerPixel;
}
inline float ToTwips(int pixels) {
    return static_cast<float>(pixels * kTwipsPerPixel);
}

}  // namespace platform
