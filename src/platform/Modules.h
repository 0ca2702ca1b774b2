#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// The program's modules (the web view, the chart's plot) lie where its layout puts
// them (beside it, or in lib/periodic-table of the installed tree) and are
// loaded when first needed. Returns `symbol` of module `name`, or null after a
// warning naming what is missing: the part it would draw then stays blank.
QFunctionPointer ResolveModule(const QString& name, const char* symbol);

}  // namespace platform
