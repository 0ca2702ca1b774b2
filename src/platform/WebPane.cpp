#include "WebPane.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "Modules.h"

// Qt's own setter of the context that the web engine shares its textures
// through; the engine needs it, and making it costs long enough that it must
// come after the window's first paint rather than with the application.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace platform {

namespace {

// False when the desktop offers no OpenGL at all, which the engine cannot do without.
bool ShareGraphicsContext() {
    if (QOpenGLContext::globalShareContext() != nullptr) {
        return true;
    }
    auto context = std::make_unique<QOpenGLContext>();
    if (!context->create()) {
        return false;
    }
    context->setParent(QCoreApplication::instance());
    qt_gl_set_global_share_context(context.release());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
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

void WebPane::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void WebPane::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void WebPane::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void WebPane::StartEngine() {
    // Without OpenGL or without the view's module the pane stays blank; the
    // rest of the window works.
    if (!ShareGraphicsContext()) {
        qWarning("web pane: no OpenGL context for the web engine");
        return;
    }
    using CreateView = QWidget* (*)(QWidget*);
    const auto create = reinterpret_cast<CreateView>(
        ResolveModule(QStringLiteral("periodic-webview"), "periodic_CreateWebView"));
    if (create == nullptr) {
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
