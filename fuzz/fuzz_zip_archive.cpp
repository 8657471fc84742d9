// Fuzzes the ZIP archive services on an archive file made of the input:
// opening, entry sizes, single-entry reads (exact, normalised and
// case-insensitive lookups) and unpacking into a scratch folder with small
// limits, with and without the entries' folders. Scratch files live in one
// private folder under $TMPDIR, emptied after every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/bedrock/Directory.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Unicode.h"

// Results are summed here so that no call is optimised away.
size_t g_sink = 0;

namespace
{

    std::string g_root;

    void RemoveRoot()
    {
        if (!g_root.empty()) (void)NSDirectory::DeleteDirectory(NSUnicode::Utf8ToWide(g_root));
    }

    const std::string& Root()
    {
        if (g_root.empty())
        {
            const char* tmp = std::getenv("TMPDIR");
            std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_zip_XXXXXX";
            if (!::mkdtemp(pattern.data())) std::abort();
            g_root = pattern;
            std::atexit(RemoveRoot);
        }
        return g_root;
    }

    bool WriteFile(const std::string& path, const uint8_t* data, size_t size)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) return false;
        bool ok = true;
        while (size > 0)
        {
            const ssize_t n = ::write(fd, data, size);
            if (n <= 0)
            {
                ok = false;
                break;
            }
            data += n;
            size -= static_cast<size_t>(n);
        }
        return ::close(fd) == 0 && ok;
    }

    void Load(COfficeUtils& zip, const std::wstring& file, const std::wstring& name)
    {
        unsigned char* bytes = nullptr;
        size_t size = 0;
        const int r = zip.LoadFileFromArchive(file, name, &bytes, size);
        if ((r == NSZip::ZIP_OK) != (bytes != nullptr) || (!bytes && size != 0)) std::abort();
        g_sink += size + (bytes && size ? bytes[size - 1] : 0);
        delete[] bytes;
        uint32_t size32 = 0;
        bytes = nullptr;
        (void)zip.LoadFileFromArchive(file, name, &bytes, size32);
        delete[] bytes;
        g_sink += static_cast<size_t>(zip.IsFileExistInArchive(file, name));
    }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (4u << 20)) return 0;
    const std::string root = Root();
    const std::string archive = root + "/in.zip";
    if (!WriteFile(archive, data, size)) std::abort();
    const std::wstring file = NSUnicode::Utf8ToWide(archive);

    COfficeUtils zip;
    NSZip::CLimits limits;
    limits.nMaxUncompressedSize = 8u << 20;
    limits.nMaxEntries = 500;
    zip.SetLimits(limits);

    if (zip.IsArchive(file) == NSZip::ZIP_OK)
    {
        uint64_t packed = 0, unpacked = 0;
        (void)zip.GetFilesSize(file, L"", packed, unpacked);
        (void)zip.GetFilesSize(file, L"*.xml", packed, unpacked);
        (void)zip.GetFilesSize(file, L"word/*", packed, unpacked);
        g_sink += static_cast<size_t>(packed + unpacked);

        Load(zip, file, L"[Content_Types].xml");
        Load(zip, file, L"\\_rels\\.rels");
        Load(zip, file, L"/WORD/DOCUMENT.XML");
        Load(zip, file, L"xl/workbook.xml");
        Load(zip, file, L"mimetype");

        const std::wstring out1 = NSUnicode::Utf8ToWide(root + "/out1");
        const std::wstring out2 = NSUnicode::Utf8ToWide(root + "/out2");
        const int r1 = zip.ExtractToDirectory(file, out1);
        const int r2 = zip.ExtractToDirectory(file, out2, L"pw", 1);
        g_sink += static_cast<size_t>(r1 + r2);
        (void)NSDirectory::DeleteDirectory(out1);
        (void)NSDirectory::DeleteDirectory(out2);
    }
    ::unlink(archive.c_str());
    return 0;
}
