#pragma once
// Codec libraries that few documents need (TIFF, JPEG 2000, camera raw, MNG)
// are opened when a picture first asks for them, not linked: every linked
// shared library, with the ones it pulls in, costs each process time at start
// (mapping, relocation, page faults), and these four bring eleven libraries.
//
// A codec file lists the functions it calls once:
//
//   #define TX_TIFF_FUNCTIONS(X) X(TIFFClose) X(TIFFGetField) ...
//   TX_CODEC_LIBRARY(CTiffApi, TiffApi, TX_TIFF_SONAME, TX_TIFF_FUNCTIONS)
//
// which declares a table CTiffApi of pointers typed as the library's header
// declares them, and TiffApi(): the table, or null when the library (or one of
// the functions) cannot be found. The library is opened once per process
// (thread-safe) and stays open.
#include <string>

namespace NSImageCodecs
{
    // dlopen of the library by its run-time name; null (with the loader's
    // message in error) when it cannot be opened.
    void* OpenCodecLibrary(const char* soname, std::string& error);
    // The address of a function in an opened library, or null.
    void* FindCodecFunction(void* library, const char* name);

    template<class Fn>
    bool ResolveCodecFunction(void* library, const char* name, Fn& fn)
    {
        fn = reinterpret_cast<Fn>(FindCodecFunction(library, name));
        return fn != nullptr;
    }

    // Writes once per library why it could not be used (stderr).
    void ReportMissingCodecLibrary(const char* soname, const std::string& error);
}

#define TX_CODEC_MEMBER(name) decltype(&::name) name = nullptr;
#define TX_CODEC_RESOLVE(name)                                                                                         \
    if (!NSImageCodecs::ResolveCodecFunction(library, #name, table.name))                                              \
    {                                                                                                                  \
        NSImageCodecs::ReportMissingCodecLibrary(soname, std::string("no function ") + #name);                         \
        return nullptr;                                                                                                \
    }

#define TX_CODEC_LIBRARY(Table, Accessor, SONAME, FUNCTIONS)                                                           \
    struct Table                                                                                                       \
    {                                                                                                                  \
        FUNCTIONS(TX_CODEC_MEMBER)                                                                                     \
    };                                                                                                                 \
    const Table* Accessor()                                                                                            \
    {                                                                                                                  \
        static const Table* const loaded = []() -> const Table*                                                        \
        {                                                                                                              \
            static Table table;                                                                                        \
            const char* soname = SONAME;                                                                               \
            std::string error;                                                                                         \
            void* library = NSImageCodecs::OpenCodecLibrary(soname, error);                                            \
            if (!library)                                                                                              \
            {                                                                                                          \
                NSImageCodecs::ReportMissingCodecLibrary(soname, error);                                               \
                return nullptr;                                                                                        \
            }                                                                                                          \
            FUNCTIONS(TX_CODEC_RESOLVE)                                                                                \
            return &table;                                                                                             \
        }();                                                                                                           \
        return loaded;                                                                                                 \
    }
