#include "platform/bedrock/LazyLibrary.h"

#include <dlfcn.h>

#include <cstdio>

namespace NSLazyLibrary
{
    void* Open(const char* soname, std::string& error)
    {
        void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!library)
        {
            const char* message = ::dlerror();
            error = message ? message : "cannot open";
        }
        return library;
    }

    void* Find(void* library, const char* name) { return ::dlsym(library, name); }

    void ReportMissing(const char* soname, const std::string& error)
    {
        std::fprintf(stderr, "%s is not available: %s\n", soname, error.c_str());
    }
}
