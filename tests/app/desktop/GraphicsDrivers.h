#pragma once
// Keeps the OpenGL driver libraries SDL loaded from being unloaded at shutdown, so that the
// leak checker can name their frames (lsan.supp suppresses them by name).

#include <dlfcn.h>
#include <link.h>

#include <string>

namespace ak {

inline void PinGraphicsDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* driver : {"mesa", "_dri", "LLVM", "gallium", "GLX", "EGL"}) {
                if (name.find(driver) != std::string::npos) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

}  // namespace ak
