#include "QuietOutput.h"

#include <QLoggingCategory>

namespace platform {

void QuietenToolkitOutput() {
    ProvideRuntimeFolder();
    // The web engine reports its graphics set-up on every start, and the
    // pages' own console messages mean nothing to the user. QT_LOGGING_RULES
    // still turns either back on.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\njs=false"));
}

}  // namespace platform
