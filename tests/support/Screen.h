#pragma once

#include <QImage>

class QWidget;

// What the window shows of `widget` once its repaints are done, as the window
// system has it: the parts repainted after a change together with those kept
// from before.
QImage OnScreen(const QWidget& widget);
