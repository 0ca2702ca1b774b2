#include "Modules.h"

#include <QCoreApplication>
#include <QLibrary>

namespace platform {

QFunctionPointer ResolveModule(const QString& name, const char* symbol) {
    // Loaded for good: QLibrary unloads only when asked to.
    QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    const QFunctionPointer resolved = module.resolve(symbol);
    if (resolved == nullptr) {
        qWarning("%s: %s", qPrintable(name), qPrintable(module.errorString()));
    }
    return resolved;
}

}  // namespace platform
