#include "Screen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <QWidget>

namespace {

class PaintCounter : public QObject {
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int Paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints_ += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int paints_ = 0;
};

// On a loaded machine a window system takes a while to deliver the expose
// and paint events a change causes: wait until three passes paint nothing.
void AwaitPaintsDone() {
    const PaintCounter counter;
    QElapsedTimer clock;
    clock.start();
    for (int quiet = 0; quiet < 3 && clock.elapsed() < 2000;) {
        const int before = counter.Paints();
        QCoreApplication::processEvents();
        QThread::msleep(5);
        QCoreApplication::processEvents();
        quiet = counter.Paints() == before ? quiet + 1 : 0;
    }
}

}  // namespace

QImage OnScreen(const QWidget& widget) {
    AwaitPaintsDone();
    const QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage();
}
