#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "Control.h"

namespace platform {

// A picture control. A hidden or disabled image takes no pointer events, so
// they reach whatever lies behind it.
class Image : public Control<QWidget> {
public:
    explicit Image(QWidget* parent, int16_t index = 0);

    // An SVG or bitmap resource, drawn at the image's size.
    void SetPicture(const QString& resource);
    int16_t BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int16_t style);

    std::function<void()> Click;
    void SetMouseMove(std::function<void()> handler);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Render();

    QString resource_;
    QPixmap pixmap_;
    int16_t borderStyle_ = 0;
    bool pressed_ = false;
    std::function<void()> mouseMove_;
};

}  // namespace platform
