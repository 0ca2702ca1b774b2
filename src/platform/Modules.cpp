#include "Modules.h"

#include <dlfcn.h>

#include "data/DataPaths.h"

namespace platform {

QFunctionPointer ResolveModule(const QString& name, const char* symbol) {
    // dlopen takes the folder's bytes as they are, also where they are not
    // UTF-8. The module stays loaded for good.
    const std::string path =
        data::ModuleFolder(data::ExecutableFolder()) + "/" + name.toStdString() + ".so";
    void* const module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* const resolved = module != nullptr ? ::dlsym(module, symbol) : nullptr;
    if (resolved == nullptr) {
        const char* const reason = ::dlerror();
        qWarning("%s: %s", qPrintable(name), reason != nullptr ? reason : "no such symbol");
    }
    return reinterpret_cast<QFunctionPointer>(resolved);
}

}  // namespace platform
