// The memory floor: a bare window holding only a web view, started as the
// program starts its web engine and loading the address its web pane loads,
// in the program's interface language: the engine's own pages (the one shown
// when the site cannot be reached) come in Chinese and need a CJK font in the
// renderer, some 9 MB more than in English.
#include <unistd.h>

#include <QApplication>
#include <QLocale>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QWebEngineView view;
    view.setWindowTitle(QStringLiteral("bench_floor_web"));
    // The web pane's size in the table window: 3015 by 8295 twips.
    view.resize(201, 553);
    view.load(QUrl::fromUserInput(
        QStringLiteral("http://%1/wumlo/?ver=1.0").arg(QStringLiteral(PERIODIC_WEB_HOST))));
    view.show();
    return app.exec();
}
