// Built into the program only with the sanitizers. Chromium inside Qt
// WebEngine frees an object with the size of another type when a page goes
// (seen in WebContentsAdapter's destructor), and AddressSanitizer aborts every
// exit with the web engine up on it. Its suppression files cannot name this
// report, and its one option would end the check for every library. So the
// program's sized delete lets that one library's mismatches through as plain
// deletes and hands everything else to the sanitizer's own.
#include <dlfcn.h>

#include <cstddef>
#include <cstring>
#include <new>

// The sanitizer's allocator interface (GCC installs no header for it).
extern "C" int __sanitizer_get_ownership(const volatile void* pointer);
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);

namespace {

using SizedDelete = void (*)(void*, std::size_t) noexcept;

bool FromWebEngine(const void* caller) {
    Dl_info info{};
    return dladdr(caller, &info) != 0 && info.dli_fname != nullptr &&
           std::strstr(info.dli_fname, "/libQt6WebEngineCore.so") != nullptr;
}

}  // namespace

// Only the sized form is replaced: plain deletes carry no size to mismatch
// and stay the sanitizer's own.
#pragma GCC diagnostic ignored "-Wsized-deallocation"
void operator delete(void* pointer, std::size_t size) noexcept {
    static const auto sanitizers = reinterpret_cast<SizedDelete>(dlsym(RTLD_NEXT, "_ZdlPvm"));
    // A pointer the allocator does not own goes on to its report as it is.
    if (pointer != nullptr && __sanitizer_get_ownership(pointer) != 0 &&
        __sanitizer_get_allocated_size(pointer) != size &&
        FromWebEngine(__builtin_return_address(0))) {
        ::operator delete(pointer);
        return;
    }
    sanitizers(pointer, size);
}
