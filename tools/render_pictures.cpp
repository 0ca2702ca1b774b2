// Renders an SVG picture at build time, so that the program does not parse
// and render SVG at start-up.
//
//   render_pictures PICTURE.svg OUT SIZE [OUT SIZE]...
//
// OUT is square, SIZE pixels a side. An OUT ending in ".png" is a PNG file;
// any other holds the raw pixels: premultiplied ARGB, 32 bits each in the
// machine's byte order, rows from the top, no header. Those the program takes
// as they are, without even the look through Qt's image format plugins that
// decoding a PNG starts with.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "platform/QuietOutput.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s PICTURE.svg OUT SIZE [OUT SIZE]...\n", argv[0]);
        return 2;
    }
    // Text in a picture needs the fonts, which need an application; no screen is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::ProvideRuntimeFolder();
    QGuiApplication app(argc, argv);
    const QString picture = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(picture);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a valid SVG picture\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; i += 2) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i + 1]).toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "%s: bad size \"%s\"\n", argv[1], argv[i + 1]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString out = QString::fromLocal8Bit(argv[i]);
        bool written = false;
        if (out.endsWith(QLatin1String(".png"))) {
            written = image.save(out, "PNG");
        } else {
            QFile raw(out);
            const auto bytes = static_cast<qint64>(image.sizeInBytes());
            written = raw.open(QIODevice::WriteOnly) &&
                      raw.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes;
        }
        if (!written) {
            std::fprintf(stderr, "%s: cannot write\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
