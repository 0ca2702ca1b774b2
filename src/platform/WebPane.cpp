#include "WebPane.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QUrl>

// Qt's own setter of the context that the web engine shares its textures
// through; the engine needs it, and making it costs long enough that it must
// come after the window's first paint rather than with the application.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace platform {

namespace {

void ShareGraphicsContext() {
    if (QOpenGLContext::globalShareContext() != nullptr) {
        return;
    }
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace

class WebPane::Impl {
public:
    explicit Impl(bool engineEnabled) : engineEnabled(engineEnabled) {}

    const bool engineEnabled;
    bool startScheduled = false;
    QString address;
    // A child of the pane, which owns and destroys it.
    QPointer<QWidget> view;
};

WebPane::WebPane(QWidget* parent, bool engineEnabled, int16_t index)
    : Control<QWidget>(parent, index), impl_(std::make_unique<Impl>(engineEnabled)) {}

WebPane::~WebPane() = default;

void WebPane::Navigate(const QString& address) {
    impl_->address = address;
    if (impl_->view) {
        impl_->view->setProperty("url", QUrl::fromUserInput(address));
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
    ShareGraphicsContext();
    using CreateView = QWidget* (*)(QWidget*);
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/periodic-webview"));
    const auto create = reinterpret_cast<CreateView>(module.resolve("periodic_CreateWebView"));
    if (create == nullptr) {
        // Without the engine the pane stays blank; the rest of the window works.
        qWarning("web pane: %s", qPrintable(module.errorString()));
        return;
    }
    QWidget* view = create(this);
    view->setGeometry(rect());
    view->show();
    impl_->view = view;
    if (!impl_->address.isEmpty()) {
        view->setProperty("url", QUrl::fromUserInput(impl_->address));
    }
}

}  // namespace platform
