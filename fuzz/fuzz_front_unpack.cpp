// Unpacking of a packed editor document (any archive): the fuzz bytes as the
// package, unpacked into a folder of a fresh temp folder; nothing may appear
// outside the destination.
#include "converter/chains/ChainFramework.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>

namespace
{
    int CountEntries(const std::wstring& folder)
    {
        DIR* dir = opendir(NSFile::PathToNative(folder).c_str());
        if (!dir) return -1;
        int count = 0;
        while (dirent* e = readdir(dir))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") ++count;
        closedir(dir);
        return count;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring root = NSDirectory::CreateDirectoryWithUniqueName(L"");
    if (root.empty()) std::abort();
    const std::wstring package = root + L"/in.gridry";
    const std::wstring folder = root + L"/out";
    {
        NSFile::CFileBinary file;
        if (!file.CreateFileW(package)) std::abort();
        (void)file.WriteFile(data, size);
    }
    (void)NSDirectory::CreateDirectory(folder);
    (void)NSConverter::UnpackEditorPackage(package, folder);
    if (CountEntries(root) != 2)
    {
        std::fprintf(stderr, "unpacking wrote outside its folder\n");
        std::abort();
    }
    (void)NSDirectory::DeleteDirectory(root, true);
    return 0;
}
