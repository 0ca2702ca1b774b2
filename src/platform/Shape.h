#pragma once

#include <QWidget>

#include "Control.h"

namespace platform {

// A filled rectangle behind other controls; it takes no pointer events.
class Shape : public Control<QWidget> {
public:
    explicit Shape(QWidget* parent, int16_t index = 0);

    void SetBackColor(int32_t color);
    void SetBorderColor(int32_t color);
    int32_t BackColor() const { return backColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int32_t backColor_ = 0x00FFFFFF;
    int32_t borderColor_ = 0;
};

// A straight line between two points in twips; it takes no pointer events.
class Line : public Control<QWidget> {
public:
    explicit Line(QWidget* parent, int16_t index = 0);

    void SetPoints(float x1, float y1, float x2, float y2);
    void SetBorderColor(int32_t color);
    void SetBorderWidth(int pixels);
    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Place();

    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int32_t borderColor_ = 0;
    int borderWidth_ = 1;
};

}  // namespace platform
