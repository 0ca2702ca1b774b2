#include "Pointer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "platform/Twips.h"
#include "table/frm_PeriodicTable.h"

namespace {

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

// Notes when a move of the pointer to a screen position has been delivered.
class PointerMoveWatch : public QObject {
public:
    explicit PointerMoveWatch(QPoint global) : global_(global) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PointerMoveWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool Arrived() const { return arrived_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove &&
            static_cast<QMouseEvent*>(event)->globalPosition().toPoint() == global_) {
            arrived_ = true;
        }
        return false;
    }

private:
    const QPoint global_;
    bool arrived_ = false;
};

// Moves the pointer over `window`. On an X server QTest moves the real
// pointer, whose move comes back as an event a moment later: wait for it, so
// that what the test looks at next has seen the move.
void MovePointer(QWidget* window, QPoint pos) {
    const QPoint global = window->mapToGlobal(pos);
    PointerMoveWatch watch(global);
    QTest::mouseMove(window, pos);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        if (!QTest::qWaitFor([&] { return watch.Arrived(); }, 1000)) {
            qWarning("the pointer's move to %d, %d did not arrive", global.x(), global.y());
        }
    }
}

}  // namespace

void MovePointerOnto(const QWidget& control, QPoint offset) {
    QWidget* window = control.window();
    MovePointer(window, control.mapTo(window, control.rect().center() + offset));
}

void MovePointerOntoBackground(frm_PeriodicTable& table) {
    MovePointer(&table, QPoint(platform::ToPixels(3500), platform::ToPixels(800)));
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
    QWidget* window = plain.window();
    MovePointer(window, plain.mapTo(window, QPoint(1, 1)));
    MovePointer(window, plain.mapTo(window, plain.rect().center()));
    return ClickInFront(plain, buttons(highlighted));
}

bool ClickButtonBySentMove(const ImageArray& buttons, int16_t highlighted) {
    platform::Image& plain = buttons(static_cast<int16_t>(highlighted - 100));
    SendMoveTo(plain);
    return ClickInFront(plain, buttons(highlighted));
}
