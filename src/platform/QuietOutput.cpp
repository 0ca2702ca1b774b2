#include "QuietOutput.h"

#include <QLoggingCategory>

namespace platform {

void QuietenToolkitOutput() {
    ProvideRuntimeFolder();
    // The web engine reports its graphics set-up, and as root that its
    // sandbox is off, on every start, as information; the pages' own console
    // messages mean nothing to the user. Warnings stay, and QT_LOGGING_RULES
    // still turns any of these back on.
    QLoggingCategory::setFilterRules(
        QStringLiteral("default.info=false\nqt.webenginecontext.info=false\njs=false"));
}

}  // namespace platform
