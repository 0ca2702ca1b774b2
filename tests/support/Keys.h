#pragma once

#include <Qt>

class QWidget;

// A key pressed and released as the keyboard gives it: to the focus widget of
// `window` (the window itself when none has the focus), through the shortcuts.
void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
