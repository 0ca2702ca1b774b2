#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "Control.h"

namespace platform {

// The web pane: shows the page at the address given to Navigate. The engine
// is started only after the pane's window has first been painted, so it never
// holds back the first paint; an address given before then loads as soon as
// the engine is up. With the engine disabled (tests) it only records the address.
class WebPane : public Control<QWidget> {
public:
    WebPane(QWidget* parent, bool engineEnabled, int16_t index = 0);
    ~WebPane() override;

    void Navigate(const QString& address);
    // The address last given to Navigate.
    QString LocationURL() const;
    bool EngineStarted() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Until the engine is up the pane takes the pointer itself, so a drag
    // begun on it moves nothing else.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void StartEngine();
    void ShowView();

    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
