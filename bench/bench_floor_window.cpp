// The start-up floor: a bare Qt Widgets window of the table window's size
// with one label, shown and left to the event loop. Its label is Chinese, as
// the program's texts are, so both pay for loading a CJK face.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bench_floor_window"));
    QVBoxLayout layout(&window);
    QLabel label(QStringLiteral("元素周期表"));
    layout.addWidget(&label);
    // The table window's client area: 12105 by 9225 twips at 15 twips a pixel.
    window.resize(807, 615);
    window.show();
    return app.exec();
}
