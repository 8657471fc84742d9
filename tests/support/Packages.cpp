#include "tests/support/Packages.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace txtest
{
    std::string EntryBytes(const std::wstring& zipPath, const std::wstring& entry)
    {
        COfficeUtils zip;
        unsigned char* data = nullptr;
        size_t size = 0;
        if (zip.LoadFileFromArchive(zipPath, entry, &data, size) != NSZip::ZIP_OK || !data) return std::string();
        std::string text(reinterpret_cast<char*>(data), size);
        delete[] data;
        return text;
    }

    bool HasEntry(const std::wstring& zipPath, const std::wstring& entry)
    {
        COfficeUtils zip;
        return zip.IsFileExistInArchive(zipPath, entry) == NSZip::ZIP_OK;
    }

    void ExpectSameEntries(const std::wstring& a, const std::wstring& b, const TempFolder& scratch)
    {
        const std::wstring fa = scratch.Subfolder(L"cmp_a"), fb = scratch.Subfolder(L"cmp_b");
        COfficeUtils zip;
        ASSERT_EQ(zip.ExtractToDirectory(a, fa), NSZip::ZIP_OK) << NSFile::PathToNative(a);
        ASSERT_EQ(zip.ExtractToDirectory(b, fb), NSZip::ZIP_OK) << NSFile::PathToNative(b);
        const std::vector<std::wstring> la = NSDirectory::GetFiles(fa, true);
        const std::vector<std::wstring> lb = NSDirectory::GetFiles(fb, true);
        ASSERT_EQ(la.size(), lb.size());
        ASSERT_FALSE(la.empty());
        for (size_t i = 0; i < la.size(); ++i)
        {
            EXPECT_EQ(la[i].substr(fa.size()), lb[i].substr(fb.size()));
            EXPECT_EQ(ReadFile(la[i]), ReadFile(lb[i])) << NSFile::PathToNative(la[i]);
        }
        EXPECT_TRUE(NSDirectory::DeleteDirectory(fa, true));
        EXPECT_TRUE(NSDirectory::DeleteDirectory(fb, true));
    }
}
