#include "WebPane.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

namespace platform {

class WebPane::Impl {
public:
    explicit Impl(bool engineEnabled) : engineEnabled(engineEnabled) {}

    const bool engineEnabled;
    bool startScheduled = false;
    QString address;
    // A child of the pane, which owns and destroys it.
    QPointer<QWebEngineView> view;
};

WebPane::WebPane(QWidget* parent, bool engineEnabled, int16_t index)
    : Control<QWidget>(parent, index), impl_(std::make_unique<Impl>(engineEnabled)) {}

WebPane::~WebPane() = default;

void WebPane::Navigate(const QString& address) {
    impl_->address = address;
    if (impl_->view) {
        impl_->view->load(QUrl::fromUserInput(address));
    }
}

QString WebPane::LocationURL() const {
    return impl_->address;
}

bool WebPane::EngineStarted() const {
    return impl_->view != nullptr;
}

void WebPane::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Qt::white);
    if (impl_->engineEnabled && !impl_->startScheduled) {
        // Started from the event loop, after this paint has reached the screen:
        // creating the engine takes long enough to hold the window back.
        impl_->startScheduled = true;
        QTimer::singleShot(0, this, [this] { StartEngine(); });
    }
}

void WebPane::resizeEvent(QResizeEvent* event) {
    if (impl_->view) {
        impl_->view->setGeometry(rect());
    }
    Control<QWidget>::resizeEvent(event);
}

void WebPane::StartEngine() {
    auto* view = new QWebEngineView(this);
    view->setGeometry(rect());
    view->show();
    impl_->view = view;
    if (!impl_->address.isEmpty()) {
        view->load(QUrl::fromUserInput(impl_->address));
    }
}

}  // namespace platform
