// The web view, in a module of its own that the program loads only once its
// window is on the screen: linking the web engine into the program would load
// it, and set up its graphics, before the first paint.
#include <QWebEngineView>

extern "C" Q_DECL_EXPORT QWidget* periodic_CreateWebView(QWidget* parent) {
    return new QWebEngineView(parent);
}
