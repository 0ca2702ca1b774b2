#include "FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace platform {

namespace {

class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(std::function<void()> action)
        : QObject(QCoreApplication::instance()), action_(std::move(action)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so that the paint is flushed to the screen first.
            QTimer::singleShot(0, QCoreApplication::instance(), std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void AfterFirstPaint(std::function<void()> action) {
    new FirstPaintWatcher(std::move(action));
}

}  // namespace platform
