// Direction step of trandox on fuzz parameters: format codes, text options,
// source and target names and the source's bytes. Every path lies in a fresh
// temp folder removed after the run; names are made of single components, so
// nothing outside the folder is read or written.
#include "converter/Direction.h"
#include "converter/TaskParams.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>

namespace
{
    // A relative path of at most two components, none empty, "." or "..".
    std::wstring SafeName(FuzzedDataProvider& fdp)
    {
        const std::string raw = fdp.ConsumeRandomLengthString(40);
        std::wstring wide = NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(raw.data(), static_cast<long>(raw.size()));
        std::wstring out;
        std::wstring component;
        int components = 0;
        auto flush = [&]
        {
            if (component.empty() || component == L"." || component == L"..") component = L"_" + component;
            if (!out.empty()) out += L'/';
            out += component;
            component.clear();
            ++components;
        };
        for (wchar_t c : wide)
        {
            if (c == 0) c = L'_';
            if (c == L'/' && components == 0)
                flush();
            else
                component += c == L'/' ? L'_' : c;
        }
        flush();
        return out;
    }

    std::wstring ParentOf(const std::wstring& path)
    {
        const size_t slash = path.rfind(L'/');
        return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
    }

    // The process works in an empty folder of its own, which must stay empty:
    // a path made relative by mistake would write there.
    struct Cwd
    {
        std::wstring folder;
        Cwd()
        {
            folder = NSDirectory::CreateDirectoryWithUniqueName(L"");
            if (folder.empty() || chdir(NSFile::PathToNative(folder).c_str()) != 0) std::abort();
        }
        ~Cwd() { (void)NSDirectory::DeleteDirectory(folder, true); }
        bool Empty() const
        {
            DIR* dir = opendir(".");
            if (!dir) return false;
            int count = 0;
            while (dirent* e = readdir(dir))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") ++count;
            closedir(dir);
            return count == 0;
        }
    };

    const int kFormats[] = {0,    1,    65,   66,   67,   68,   69,   70,   72,   73,  75,  76,  77,
                            79,   81,   82,   129,  130,  131,  132,  133,  134,  135, 136, 137, 138,
                            257,  258,  259,  260,  261,  262,  263,  264,  265,  266, 513, 516, 1024,
                            2050, 2055, 4097, 4098, 4099, 8192, 8193, 8194, 8195, 8196};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Cwd cwd;
    FuzzedDataProvider fdp(data, size);
    using namespace NSConverter;

    const std::wstring root = NSDirectory::CreateDirectoryWithUniqueName(L"");
    if (root.empty()) std::abort();

    CTaskParams params;
    const uint8_t flags = fdp.ConsumeIntegral<uint8_t>();
    if (flags & 1)
        params.m_nFormatFrom = fdp.ConsumeBool() ? fdp.PickValueInArray(kFormats) : fdp.ConsumeIntegral<int>();
    else
        params.m_nFormatFrom.reset();
    if (flags & 2) params.m_nFormatTo = fdp.ConsumeBool() ? fdp.PickValueInArray(kFormats) : fdp.ConsumeIntegral<int>();
    if (flags & 4) params.m_nCsvTxtEncoding = fdp.ConsumeIntegral<int>();
    if (flags & 8) params.m_nCsvDelimiter = fdp.ConsumeIntegralInRange<int>(-1, 6);
    if (flags & 16)
    {
        const std::string d = fdp.ConsumeRandomLengthString(4);
        params.m_nCsvDelimiterChar =
            NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(d.data(), static_cast<long>(d.size()));
    }
    if (flags & 32) params.m_bDontSaveAdditional = fdp.ConsumeBool();
    if (flags & 64) params.m_oMailMergeSend = CMailMergeSend();
    const bool sourceIsFolder = (flags & 128) != 0;

    const std::wstring source = root + L"/" + SafeName(fdp);
    const std::wstring target = root + L"/" + SafeName(fdp);
    if (fdp.ConsumeBool()) params.m_sFileFrom = source;
    if (fdp.ConsumeBool()) params.m_sFileTo = target;
    (void)NSDirectory::CreateDirectories(ParentOf(target));
    const std::string bytes = fdp.ConsumeRemainingBytesAsString();
    if (sourceIsFolder)
        (void)NSDirectory::CreateDirectories(source);
    else
    {
        (void)NSDirectory::CreateDirectories(ParentOf(source));
        NSFile::CFileBinary file;
        if (file.CreateFileW(source)) (void)file.WriteFile(bytes.data(), bytes.size());
    }

    (void)DetectTextEncoding(source);
    (void)DetectCsvDelimiter(source);
    (void)GetDirectionFromPaths(source, target);
    (void)GetConversionDirection(params);
    // The step may rename the target: it must stay in the folder.
    if (params.m_sFileTo && params.m_sFileTo->compare(0, root.size() + 1, root + L"/") != 0) std::abort();

    (void)NSDirectory::DeleteDirectory(root, true);
    if (!cwd.Empty())
    {
        std::fprintf(stderr, "the direction step wrote into the current folder\n");
        std::abort();
    }
    return 0;
}
