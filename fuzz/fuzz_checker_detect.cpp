// Format detection on hostile bytes: compound files, ZIP packages and the
// head-byte tests all see every input.
#include "converter/checker/DocumentFormatChecker.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* dir = std::getenv("TMPDIR");
    std::string path = (dir && *dir) ? dir : "/tmp";
    path += "/fuzz_checker_" + std::to_string(::getpid()) + ".dat";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) == 0 && ok)
    {
        CDocumentFormatChecker checker;
        (void)checker.DetectFormat(std::wstring(path.begin(), path.end()));
    }
    ::unlink(path.c_str());
    return 0;
}
