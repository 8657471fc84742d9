#pragma once
// Helpers of the chain and program tests: corpus paths, reading files and
// package entries, and a fixture with a temp folder removed at the end.
// Header-only, so the program tests can use it too.
#include "converter/chains/ChainContext.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chaintest
{
    inline std::wstring Corpus(const char* relative)
    {
        return NSFile::PathFromNative(std::string(TX_CORPUS_DIR) + "/" + relative);
    }

    inline std::vector<unsigned char> Bytes(const std::wstring& path)
    {
        std::vector<unsigned char> data;
        EXPECT_TRUE(NSFile::CFileBinary::ReadAllBytes(path, data)) << NSFile::PathToNative(path);
        return data;
    }

    // The bytes of one entry of a ZIP package; empty when it is missing.
    inline std::string EntryBytes(const std::wstring& zipPath, const std::wstring& entry)
    {
        COfficeUtils zip;
        unsigned char* data = nullptr;
        size_t size = 0;
        if (zip.LoadFileFromArchive(zipPath, entry, &data, size) != NSZip::ZIP_OK || !data) return std::string();
        std::string text(reinterpret_cast<char*>(data), size);
        delete[] data;
        return text;
    }

    inline bool HasEntry(const std::wstring& zipPath, const std::wstring& entry)
    {
        COfficeUtils zip;
        return zip.IsFileExistInArchive(zipPath, entry) == NSZip::ZIP_OK;
    }

    // The context a chain is given for a task, with its own paths.
    inline NSConverter::CChainContext Context(const NSConverter::CTaskParams& params, const std::wstring& source,
                                              const std::wstring& target, const std::wstring& workFolder)
    {
        NSConverter::CChainContext context(params);
        context.source = source;
        context.target = target;
        context.workFolder = workFolder;
        return context;
    }

    // A test with its own temp folder, removed with its contents at the end.
    class TempFolderTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            m_root = NSDirectory::CreateDirectoryWithUniqueName(L"");
            ASSERT_FALSE(m_root.empty());
        }
        void TearDown() override { (void)NSDirectory::DeleteDirectory(m_root, true); }  // cleanup only

        std::wstring Path(const std::wstring& name) const { return m_root + L"/" + name; }
        // A subfolder, created.
        std::wstring Work(const std::wstring& name) const
        {
            const std::wstring folder = Path(name);
            EXPECT_TRUE(NSDirectory::CreateDirectories(folder));
            return folder;
        }
        // Writes bytes to a file of the folder; its path.
        std::wstring Write(const std::wstring& name, const std::string& bytes) const
        {
            NSFile::CFileBinary file;
            EXPECT_TRUE(file.CreateFileW(Path(name)));
            EXPECT_TRUE(file.WriteFile(bytes.data(), bytes.size()));
            EXPECT_TRUE(file.CloseFile());
            return Path(name);
        }

        // Every entry of both packages, with equal bytes.
        void ExpectSameEntries(const std::wstring& a, const std::wstring& b) const
        {
            const std::wstring fa = Work(L"cmp_a"), fb = Work(L"cmp_b");
            COfficeUtils zip;
            ASSERT_EQ(zip.ExtractToDirectory(a, fa), NSZip::ZIP_OK)
                << NSFile::CUtf8Converter::GetUtf8StringFromUnicode(a);
            ASSERT_EQ(zip.ExtractToDirectory(b, fb), NSZip::ZIP_OK)
                << NSFile::CUtf8Converter::GetUtf8StringFromUnicode(b);
            const std::vector<std::wstring> la = NSDirectory::GetFiles(fa, true);
            const std::vector<std::wstring> lb = NSDirectory::GetFiles(fb, true);
            ASSERT_EQ(la.size(), lb.size());
            ASSERT_FALSE(la.empty());
            for (size_t i = 0; i < la.size(); ++i)
            {
                EXPECT_EQ(la[i].substr(fa.size()), lb[i].substr(fb.size()));
                EXPECT_EQ(Bytes(la[i]), Bytes(lb[i])) << NSFile::CUtf8Converter::GetUtf8StringFromUnicode(la[i]);
            }
            EXPECT_TRUE(NSDirectory::DeleteDirectory(fa, true));
            EXPECT_TRUE(NSDirectory::DeleteDirectory(fb, true));
        }

        std::wstring m_root;
    };
}
