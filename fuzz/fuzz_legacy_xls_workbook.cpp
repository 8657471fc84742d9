// The legacy workbook conversion on hostile workbook streams: the input is
// the "Workbook" stream of a compound file made for each run (with a few
// side streams when the first byte asks for them), converted to an XLSX
// folder, which is removed again. Any answer is fine; the harness looks for
// crashes, hangs and unbounded memory.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "legacy/xls/xlsx/XlsConverter.h"
#include "platform/compound/CompoundStorage.h"

namespace
{
    std::string Scratch()
    {
        std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/fuzz_xls.XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }

    bool WriteStream(CompoundStorage& storage, const std::wstring& name, const uint8_t* data, size_t size)
    {
        auto stream = OpenStorageStream(&storage, name, true, size);
        if (!stream || stream->Fail()) return false;
        if (size && WriteStorageStream(stream.get(), data, size) != size) return false;
        stream->Flush();
        return true;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string scratch = Scratch();
    if (size < 1) return 0;
    const uint8_t flags = data[0];
    ++data;
    --size;

    const std::wstring source = std::filesystem::path(scratch + "/in.xls").wstring();
    {
        CompoundStorage storage(source);
        if (!storage.Open(true, true)) std::abort();
        (void)WriteStream(storage, L"Workbook", data, size);
        // Side streams from the tail of the input.
        const size_t tail = size / 4;
        if (flags & 1) (void)WriteStream(storage, L"_VBA_PROJECT_CUR/VBA/dir", data + size - tail, tail);
        if (flags & 2) (void)WriteStream(storage, L"MsoDataStore/A/Item", data + size - tail, tail);
        if (flags & 2) (void)WriteStream(storage, L"MsoDataStore/A/Properties", data, tail);
        if (flags & 4) (void)WriteStream(storage, L"XCB", data, tail);
        storage.Close();
    }
    const std::filesystem::path out = scratch + "/out";
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    bool macros = (flags & 8) != 0;
    const std::wstring password = (flags & 16) ? L"password" : L"";
    (void)ConvertLegacyWorkbook(source, out.wstring(), password, L"", std::filesystem::path(scratch).wstring(), -1,
                                macros);
    std::filesystem::remove_all(out, ec);
    return 0;
}
