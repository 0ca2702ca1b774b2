#pragma once

#include <cstdint>

// Colours as the forms give them, 0x00BBGGRR, written out here rather than
// taken from the program, so that a wrong constant there fails the tests.
constexpr int32_t kRed = 0x000000FF;
constexpr int32_t kGreen = 0x0000FF00;
constexpr int32_t kBlue = 0x00FF0000;
constexpr int32_t kOrange = 0x000080FF;
