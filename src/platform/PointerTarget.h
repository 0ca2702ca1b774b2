#pragma once

#include <QMouseEvent>
#include <functional>

namespace platform {

// A control that takes the pointer: Click on a left press and release inside
// it, and MouseMove while the pointer moves over it. Its events are accepted,
// so the form's own MouseMove does not run for the same movement.
template <typename Base>
class PointerTarget : public Base {
public:
    using Base::Base;

    std::function<void()> Click;
    // Setting a handler makes the control follow the pointer without a button held.
    void SetMouseMove(std::function<void()> handler) {
        mouseMove_ = std::move(handler);
        Base::setMouseTracking(static_cast<bool>(mouseMove_));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    // The second press of a double-click is no second Click: no handler of
    // these forms takes a double-click.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        pressed_ = false;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                             Base::rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (clicked && Click) {
            Click();
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        if (mouseMove_) {
            mouseMove_();
        }
    }

private:
    bool pressed_ = false;
    std::function<void()> mouseMove_;
};

}  // namespace platform
