#pragma once

namespace platform {
class Label;
}

// Whether the label shows its caption's whole height: the rows that its
// caption's ink takes on screen are as many as the caption drawn in the
// label's font without a bottom edge to cut it.
bool ShowsWholeCaption(platform::Label& label);
