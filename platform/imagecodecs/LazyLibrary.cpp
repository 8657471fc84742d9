#include "platform/imagecodecs/LazyLibrary.h"

#include <dlfcn.h>

#include <cstdio>

namespace NSImageCodecs
{
    void* OpenCodecLibrary(const char* soname, std::string& error)
    {
        void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!library)
        {
            const char* message = ::dlerror();
            error = message ? message : "cannot open";
        }
        return library;
    }

    void* FindCodecFunction(void* library, const char* name) { return ::dlsym(library, name); }

    void ReportMissingCodecLibrary(const char* soname, const std::string& error)
    {
        std::fprintf(stderr, "image codecs: %s is not available (%s)\n", soname, error.c_str());
    }
}
