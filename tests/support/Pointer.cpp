#include "Pointer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "platform/Twips.h"
#include "table/frm_PeriodicTable.h"

namespace {

// Clicks the highlighted image where the pointer is, over the plain one's centre.
bool ClickInFront(platform::Image& plain, platform::Image& lit) {
    const QPoint centre = plain.rect().center();
    if (WidgetInFront(plain) != &lit) {
        qWarning("highlighted image %d is not in front of its plain image", lit.Index());
        return false;
    }
    QTest::mouseClick(&lit, Qt::LeftButton, {}, lit.mapFromGlobal(plain.mapToGlobal(centre)));
    return true;
}

}  // namespace

void MovePointerOnto(const QWidget& control, QPoint offset) {
    QWidget* window = control.window();
    QTest::mouseMove(window, control.mapTo(window, control.rect().center() + offset));
}

void MovePointerOntoBackground(frm_PeriodicTable& table) {
    QTest::mouseMove(&table, QPoint(platform::ToPixels(3500), platform::ToPixels(800)));
}

void SendMoveTo(QWidget& widget) {
    SendMoveTo(widget, widget.rect().center());
}

void SendMoveTo(QWidget& widget, QPoint pos) {
    QMouseEvent move(QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

QWidget* WidgetInFront(const QWidget& control, QPoint offset) {
    const QWidget* window = control.window();
    return window->childAt(control.mapTo(window, control.rect().center() + offset));
}

bool ClickButton(const ImageArray& buttons, int16_t highlighted) {
    platform::Image& plain = buttons(static_cast<int16_t>(highlighted - 100));
    // A first move off the centre, so the one onto it is a movement.
    QTest::mouseMove(&plain, QPoint(1, 1));
    QTest::mouseMove(&plain, plain.rect().center());
    return ClickInFront(plain, buttons(highlighted));
}

bool ClickButtonBySentMove(const ImageArray& buttons, int16_t highlighted) {
    platform::Image& plain = buttons(static_cast<int16_t>(highlighted - 100));
    SendMoveTo(plain);
    return ClickInFront(plain, buttons(highlighted));
}
