// Compound-file reader on hostile bytes: open, list every storage
// recursively, test paths and read every stream (whole and in odd pieces).
#include "platform/compound/CompoundStorage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
    std::string TempPath(const char* suffix)
    {
        const char* dir = std::getenv("TMPDIR");
        std::string path = (dir && *dir) ? dir : "/tmp";
        path += "/fuzz_compound_" + std::to_string(::getpid()) + suffix;
        return path;
    }

    bool WriteFile(const std::string& path, const uint8_t* data, size_t size)
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
        return std::fclose(f) == 0 && ok;
    }

    std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

    // Reads the whole stream in pieces and checks that the reader stays inside
    // what Size() states.
    void ReadAll(CompoundStorage& storage, const std::wstring& path)
    {
        auto stream = OpenStorageStream(&storage, path);
        if (stream->Fail()) return;
        const uint64_t size = stream->Size();
        std::vector<uint8_t> buf(8192);
        uint64_t total = 0;
        for (;;)
        {
            const uint64_t got = ReadStorageStream(stream.get(), buf.data(), buf.size());
            if (got > buf.size()) std::abort();
            if (got == 0) break;
            total += got;
            if (total > size) std::abort();
        }
        // Reads at unaligned places and past the end.
        stream->Seek(size / 2 + 1);
        (void)ReadStorageStream(stream.get(), buf.data(), 100);
        stream->Seek(size + 10);
        if (ReadStorageStream(stream.get(), buf.data(), 10) != 0) std::abort();
    }

    void Walk(CompoundStorage& storage, const std::wstring& path, int depth, size_t& budget)
    {
        if (depth > 12) return;
        const auto names = storage.Entries(path);
        storage.EntriesWithPrefix(path);
        for (const auto& name : names)
        {
            if (budget == 0) return;
            --budget;
            const std::wstring child = path == L"/" ? L"/" + name : path + L"/" + name;
            if (storage.IsDirectory(child))
                Walk(storage, child, depth + 1, budget);
            else if (storage.Exists(child))
                ReadAll(storage, child);
        }
    }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = TempPath(".cfb");
    if (!WriteFile(path, data, size)) return 0;
    {
        CompoundStorage storage(Wide(path));
        if (storage.Open(false, false))
        {
            size_t budget = 4096;
            Walk(storage, L"/", 0, budget);
            for (const wchar_t* name : {L"WordDocument", L"1Table", L"Workbook", L"PowerPoint Document",
                                        L"EncryptionInfo", L"EncryptedPackage", L"Macros/VBA/dir", L"a/b/c"})
            {
                storage.Exists(name);
                storage.IsDirectory(name);
                ReadAll(storage, name);
            }
            storage.Close();
        }
    }
    ::unlink(path.c_str());
    return 0;
}
