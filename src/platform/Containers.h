#pragma once

#include <QPointer>
#include <QRubberBand>
#include <QWidget>
#include <functional>

#include "Control.h"
#include "PointerTarget.h"

namespace platform {

// A box that holds other controls and clips them to its area. Pressed, it
// starts a drag that no window takes: until the button is released the pointer
// moves nothing else. Shown over the control that has the focus, it takes the
// focus to its first tab stop, and gives it back when hidden.
class PictureBox : public Control<QWidget> {
public:
    explicit PictureBox(QWidget* parent, int16_t index = 0);

    void SetBackColor(int32_t color);
    void SetForeColor(int32_t color) { foreColor_ = color; }
    int32_t ForeColor() const { return foreColor_; }
    void SetBorderStyle(int16_t style);

    // An announced box is read out by assistive technology when it is shown,
    // and again at each Announce while it stays shown (refilled in place).
    bool Announced() const { return announced_; }
    void SetAnnounced(bool announced) { announced_ = announced; }
    void Announce();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int32_t backColor_;
    int32_t foreColor_;
    QPointer<QWidget> focusBefore_;
    QPoint dragFrom_;
    QPointer<QRubberBand> dragOutline_;
    int16_t borderStyle_ = 1;
    bool announced_ = false;
    // Shown during the event now handled: Qt announces the showing itself.
    bool justShown_ = false;
};

// A borderless frame that groups controls. A frame with a MouseMove handler
// follows the pointer; one without swallows its movement.
class Frame : public PointerTarget<Control<QWidget>> {
public:
    explicit Frame(QWidget* parent, int16_t index = 0);

    void SetBackColor(int32_t color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int32_t backColor_;
};

}  // namespace platform
