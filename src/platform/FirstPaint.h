#pragma once

#include <functional>

namespace platform {

// Runs `action` from the event loop once the first window has been painted:
// for start-up work that would otherwise hold back the first frame.
void AfterFirstPaint(std::function<void()> action);

}  // namespace platform
