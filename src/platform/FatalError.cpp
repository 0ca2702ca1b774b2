#include "FatalError.h"

#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "MessageBox.h"

namespace platform {

namespace {

bool HasScreenForDialogs() {
    const QString name = QGuiApplication::platformName();
    return !name.isEmpty() && name != QLatin1String("offscreen") &&
           name != QLatin1String("minimal");
}

}  // namespace

void ReportFatalError(const char* message) {
    std::fprintf(stderr, "元素周期表: 运行时错误: %s\n", message);
    std::fflush(stderr);
    if (qApp != nullptr && HasScreenForDialogs()) {
        MsgBox(nullptr, QStringLiteral("运行时错误：\n%1").arg(QString::fromUtf8(message)),
               MsgBoxButtons::OkOnly, QStringLiteral("元素周期表"));
    }
    // No destructors run: nothing is half-written (saves go through a rename),
    // and windows caught in the middle of a handler must not be torn down.
    std::_Exit(EXIT_FAILURE);
}

void ReportFatalError(const std::exception& error) {
    ReportFatalError(error.what());
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportFatalError(error);
    } catch (...) {
        ReportFatalError("未知错误");
    }
}

bool PrepareApplication() {
    const bool platformGiven = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    const bool hasDisplay =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!platformGiven && !hasDisplay) {
        std::fprintf(stderr,
                     "元素周期表: 没有可用的显示器 (DISPLAY 未设置)。\n"
                     "No display found. To run without a screen, use Xvfb:\n"
                     "    xvfb-run -a scripts/run\n");
        return false;
    }
    if (geteuid() == 0) {
        // The web engine's sandbox refuses to start as root.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    return true;
}

}  // namespace platform
