#pragma once

namespace platform {

// What the toolkit would otherwise print on every normal start: called
// before the application object is made.
void QuietenToolkitOutput();

// Gives XDG_RUNTIME_DIR the folder Qt itself would fall back to when the
// session sets none (su, a bare X server), so that Qt does not warn about it.
// Plain POSIX, shared with the build's picture renderer.
void ProvideRuntimeFolder();

}  // namespace platform
