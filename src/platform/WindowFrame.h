#pragma once

#include <QMargins>
#include <optional>

class QWindow;

namespace platform {

// The frame (title bar and borders) that the window manager puts around
// `window`, asked of it before the window is first mapped, so that the first
// layout the user sees already fits the real frame. Empty without a window
// manager that answers (no X11, none running, or one that does not support
// the request).
std::optional<QMargins> RequestFrameExtents(QWindow* window);

}  // namespace platform
