#include "Containers.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QTimer>

#include "Colors.h"
#include "Keyboard.h"

namespace platform {

PictureBox::PictureBox(QWidget* parent, int16_t index)
    : Control<QWidget>(parent, index), backColor_(kDesktopWindow), foreColor_(kDesktopWindowText) {}

void PictureBox::SetBackColor(int32_t color) {
    backColor_ = color;
    update();
}

void PictureBox::SetBorderStyle(int16_t style) {
    borderStyle_ = style;
    update();
}

void PictureBox::Announce() {
    if (!announced_ || !isVisible() || justShown_ || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(backColor_));
    if (borderStyle_ == 1) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        dragFrom_ = event->position().toPoint();
        delete dragOutline_;
        dragOutline_ = new QRubberBand(QRubberBand::Rectangle, parentWidget());
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // The outline of the box follows the pointer; nothing takes the drop.
    if (dragOutline_) {
        dragOutline_->setGeometry(geometry().translated(event->position().toPoint() - dragFrom_));
        dragOutline_->show();
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        delete dragOutline_;
    }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void PictureBox::showEvent(QShowEvent* event) {
    justShown_ = true;
    QTimer::singleShot(0, this, [this] { justShown_ = false; });
    Control<QWidget>::showEvent(event);
    QWidget* focus = window()->focusWidget();
    if (focus == nullptr || isAncestorOf(focus) || !keyboard::Covered(*focus)) {
        return;
    }
    for (QWidget* child : findChildren<QWidget*>()) {
        if (keyboard::IsTabStop(*child) && child->isVisibleTo(this)) {
            focusBefore_ = focus;
            child->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void PictureBox::hideEvent(QHideEvent* event) {
    // Hidden with the button still held: no release comes to end the drag.
    delete dragOutline_;
    const QWidget* focus = window()->focusWidget();
    if (focus != nullptr && isAncestorOf(focus) && focusBefore_ && focusBefore_->isVisible()) {
        focusBefore_->setFocus(Qt::OtherFocusReason);
    }
    focusBefore_ = nullptr;
    Control<QWidget>::hideEvent(event);
}

Frame::Frame(QWidget* parent, int16_t index)
    : PointerTarget(parent, index), backColor_(kDesktopMenu) {}

void Frame::SetBackColor(int32_t color) {
    backColor_ = color;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(backColor_));
}

}  // namespace platform
