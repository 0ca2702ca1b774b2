#include "Keys.h"

#include <QTest>
#include <QWidget>

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = window.window()->focusWidget();
    QTest::keyClick(target != nullptr ? target : window.window(), key, modifiers);
}
