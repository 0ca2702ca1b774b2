// The memory floor: a bare window holding only a web view, started as the
// program starts its web engine and loading the address its web pane loads.
#include <unistd.h>

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QApplication app(argc, argv);
    QWebEngineView view;
    view.setWindowTitle(QStringLiteral("bench_floor_web"));
    // The web pane's size in the table window: 3015 by 8295 twips.
    view.resize(201, 553);
    view.load(QUrl::fromUserInput(
        QStringLiteral("http://%1/wumlo/?ver=1.0").arg(QStringLiteral(PERIODIC_WEB_HOST))));
    view.show();
    return app.exec();
}
