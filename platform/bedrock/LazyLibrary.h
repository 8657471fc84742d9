#pragma once
// Shared libraries that few documents need are opened when first needed, not
// linked: every linked shared library, with the ones it pulls in, costs each
// process time at start (mapping, relocation, page faults).
//
// A user lists the functions it calls once:
//
//   #define TX_TIFF_FUNCTIONS(X) X(TIFFClose) X(TIFFGetField) ...
//   TX_LAZY_LIBRARY(CTiffApi, TiffApi, "libtiff.so.6", TX_TIFF_FUNCTIONS)
//
// which declares a table CTiffApi of pointers typed as the library's header
// declares the functions, and TiffApi(): the table, or null when the library
// (or one of the functions) cannot be found, reported once on stderr. The
// library is opened once per process (thread-safe) and stays open. Build files
// pass the run-time name (tx_library_soname in cmake/TxTargets.cmake).
#include <string>

namespace NSLazyLibrary
{
    // dlopen of the library by its run-time name; null (with the loader's
    // message in error) when it cannot be opened.
    void* Open(const char* soname, std::string& error);
    // The address of a function in an opened library, or null.
    void* Find(void* library, const char* name);

    template<class Fn>
    bool Resolve(void* library, const char* name, Fn& fn)
    {
        fn = reinterpret_cast<Fn>(Find(library, name));
        return fn != nullptr;
    }

    // Writes why the library cannot be used (stderr).
    void ReportMissing(const char* soname, const std::string& error);
}

// The name after macro expansion (libraries that rename their functions by
// version macros export the renamed symbol).
#define TX_LAZY_STRING(name) TX_LAZY_STRING_(name)
#define TX_LAZY_STRING_(name) #name
#define TX_LAZY_MEMBER(name) decltype(&::name) name = nullptr;
#define TX_LAZY_RESOLVE(name)                                                                                          \
    if (!NSLazyLibrary::Resolve(library, TX_LAZY_STRING(name), table.name))                                            \
    {                                                                                                                  \
        NSLazyLibrary::ReportMissing(soname, std::string("no function ") + TX_LAZY_STRING(name));                      \
        return nullptr;                                                                                                \
    }

// The table alone (for a header), the accessor alone (for its source file),
// or both at once (one source file uses the library).
#define TX_LAZY_TABLE(Table, FUNCTIONS)                                                                                \
    struct Table                                                                                                       \
    {                                                                                                                  \
        FUNCTIONS(TX_LAZY_MEMBER)                                                                                      \
    };
#define TX_LAZY_ACCESSOR(Table, Accessor, SONAME, FUNCTIONS)                                                           \
    const Table* Accessor()                                                                                            \
    {                                                                                                                  \
        static const Table* const loaded = []() -> const Table*                                                        \
        {                                                                                                              \
            static Table table;                                                                                        \
            const char* soname = SONAME;                                                                               \
            std::string error;                                                                                         \
            void* library = NSLazyLibrary::Open(soname, error);                                                        \
            if (!library)                                                                                              \
            {                                                                                                          \
                NSLazyLibrary::ReportMissing(soname, error);                                                           \
                return nullptr;                                                                                        \
            }                                                                                                          \
            FUNCTIONS(TX_LAZY_RESOLVE)                                                                                 \
            return &table;                                                                                             \
        }();                                                                                                           \
        return loaded;                                                                                                 \
    }
#define TX_LAZY_LIBRARY(Table, Accessor, SONAME, FUNCTIONS)                                                            \
    TX_LAZY_TABLE(Table, FUNCTIONS)                                                                                    \
    TX_LAZY_ACCESSOR(Table, Accessor, SONAME, FUNCTIONS)
