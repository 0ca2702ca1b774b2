#include "Pointer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/Twips.h"
#include "table/frm_PeriodicTable.h"

namespace {

struct MoveSeen : QObject {
    int moves = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        moves += event->type() == QEvent::MouseMove ? 1 : 0;
        return false;
    }
};

// Clicks the highlighted image where the pointer is, over the plain one's centre.
bool ClickInFront(platform::Image& plain, platform::Image& lit) {
    const QPoint centre = plain.rect().center();
    // On a real X server the pointer's moves come back as events a moment later.
    if (!QTest::qWaitFor([&] { return WidgetInFront(plain) == &lit; }, 1000)) {
        qWarning("highlighted image %d is not in front of its plain image", lit.Index());
        return false;
    }
    QTest::mouseClick(&lit, Qt::LeftButton, {}, lit.mapFromGlobal(plain.mapToGlobal(centre)));
    return true;
}

}  // namespace

// Moves the real pointer and waits until the window has the movement: a
// window system delivers it some time after the pointer was put there.
void MoveRealPointer(QWidget& window, QPoint pos) {
    QWindow* handle = window.windowHandle();
    MoveSeen seen;
    if (handle != nullptr) {
        handle->installEventFilter(&seen);
    }
    QTest::mouseMove(&window, pos);
    if (handle != nullptr) {
        if (!QTest::qWaitFor([&seen] { return seen.moves > 0; }, 1000)) {
            qWarning("the window did not see the pointer's move");
        }
        handle->removeEventFilter(&seen);
    }
}

void MovePointerOnto(const QWidget& control, QPoint offset) {
    QWidget* window = control.window();
    MoveRealPointer(*window, control.mapTo(window, control.rect().center() + offset));
}

void MovePointerOntoBackground(frm_PeriodicTable& table) {
    MoveRealPointer(table, QPoint(platform::ToPixels(3500), platform::ToPixels(800)));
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
    MovePointerOnto(plain, QPoint(1, 1) - plain.rect().center());
    MovePointerOnto(plain);
    return ClickInFront(plain, buttons(highlighted));
}

bool ClickButtonBySentMove(const ImageArray& buttons, int16_t highlighted) {
    platform::Image& plain = buttons(static_cast<int16_t>(highlighted - 100));
    SendMoveTo(plain);
    return ClickInFront(plain, buttons(highlighted));
}
