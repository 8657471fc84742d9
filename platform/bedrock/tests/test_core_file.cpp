#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace
{
    using txtest::ReadFile;
    using txtest::WriteFile;

    TEST(CoreFile, CreateWriteReadSeek)
    {
        txtest::TempFolder dir;
        ASSERT_TRUE(dir.Valid());
        const std::wstring path = dir.Path(L"data.bin");
        {
            NSFile::CFileBinary file;
            ASSERT_TRUE(file.CreateFileW(path));
            const unsigned char bytes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
            EXPECT_TRUE(file.WriteFile(bytes, sizeof(bytes)));
            EXPECT_EQ(file.GetFileSize(), 10);
            EXPECT_TRUE(file.CloseFile());
        }
        NSFile::CFileBinary file;
        ASSERT_TRUE(file.OpenFile(path));
        EXPECT_EQ(file.GetFileSize(), 10);
        unsigned char buffer[16] = {};
        size_t read = 0;
        EXPECT_TRUE(file.SeekFile(4));
        EXPECT_TRUE(file.ReadFile(buffer, sizeof(buffer), read));
        EXPECT_EQ(read, 6u);
        EXPECT_EQ(buffer[0], 4);
        EXPECT_EQ(buffer[5], 9);
        EXPECT_EQ(file.GetFilePosition(), 10);
        // At the end nothing more comes.
        EXPECT_FALSE(file.ReadFile(buffer, 1, read));
        EXPECT_EQ(read, 0u);
        EXPECT_TRUE(file.SeekFile(-2, SEEK_END));
        EXPECT_TRUE(file.ReadFile(buffer, 2));
        EXPECT_EQ(buffer[0], 8);
    }

    TEST(CoreFile, CreateTruncatesExistingFile)
    {
        txtest::TempFolder dir;
        WriteFile(dir.Native("old.txt"), "previous content");
        NSFile::CFileBinary file;
        ASSERT_TRUE(file.CreateFileW(dir.Path(L"old.txt")));
        EXPECT_TRUE(file.WriteStringUTF8(L"new"));
        EXPECT_TRUE(file.CloseFile());
        EXPECT_EQ(ReadFile(dir.Native("old.txt")), "new");
    }

    TEST(CoreFile, OpenFailsForMissingFileAndFolder)
    {
        txtest::TempFolder dir;
        NSFile::CFileBinary file;
        EXPECT_FALSE(file.OpenFile(dir.Path(L"missing")));
        EXPECT_FALSE(file.OpenFile(dir.Path()));
        EXPECT_FALSE(file.IsOpen());
        unsigned char b = 0;
        size_t read = 0;
        EXPECT_FALSE(file.ReadFile(&b, 1, read));
        EXPECT_FALSE(file.WriteFile(&b, 1));
        EXPECT_EQ(file.GetFileSize(), 0);
    }

    // A FIFO (or any file that is not regular) is never opened: opening one
    // for reading would block until a writer comes.
    TEST(CoreFile, OpenRefusesFifosWithoutBlocking)
    {
        txtest::TempFolder dir;
        ASSERT_EQ(::mkfifo(dir.Native("pipe").c_str(), 0600), 0);
        NSFile::CFileBinary file;
        EXPECT_FALSE(file.OpenFile(dir.Path(L"pipe")));
        EXPECT_FALSE(file.OpenFile(dir.Path(L"pipe"), true));
        ASSERT_TRUE(WriteFile(dir.Native("plain"), "abc"));
        ASSERT_TRUE(file.OpenFile(dir.Path(L"plain")));
        unsigned char bytes[3] = {};
        EXPECT_TRUE(file.ReadFile(bytes, 3));
        EXPECT_EQ(bytes[2], 'c');
    }

    // Files written anew replace what has their name in one step: a link of
    // that name is replaced, never written through.
    TEST(CoreFile, ReplacingWritesNeverFollowLinks)
    {
        txtest::TempFolder outside;
        txtest::TempFolder dir;
        ASSERT_TRUE(WriteFile(outside.Native("victim"), "precious"));
        ASSERT_EQ(::symlink(outside.Native("victim").c_str(), dir.Native("a.json").c_str()), 0);
        ASSERT_EQ(::symlink(outside.Native("victim").c_str(), dir.Native("b.txt").c_str()), 0);
        ASSERT_TRUE(NSFile::CFileBinary::SaveReplacing(dir.Path(L"a.json"), "{}", 2));
        ASSERT_TRUE(WriteFile(dir.Native("source"), "copied"));
        ASSERT_TRUE(NSFile::CFileBinary::CopyReplacing(dir.Path(L"source"), dir.Path(L"b.txt")));
        EXPECT_EQ(ReadFile(outside.Native("victim")), "precious");
        struct stat st;
        for (const char* name : {"a.json", "b.txt"})
        {
            ASSERT_EQ(::lstat(dir.Native(name).c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        }
        EXPECT_EQ(ReadFile(dir.Native("a.json")), "{}");
        EXPECT_EQ(ReadFile(dir.Native("b.txt")), "copied");
        // An existing file is replaced; a copy onto itself keeps it.
        ASSERT_TRUE(NSFile::CFileBinary::SaveReplacing(dir.Path(L"a.json"), "[1]", 3));
        EXPECT_EQ(ReadFile(dir.Native("a.json")), "[1]");
        ASSERT_TRUE(NSFile::CFileBinary::CopyReplacing(dir.Path(L"b.txt"), dir.Path(L"b.txt")));
        EXPECT_EQ(ReadFile(dir.Native("b.txt")), "copied");
        // Failures leave nothing new behind.
        EXPECT_FALSE(NSFile::CFileBinary::CopyReplacing(dir.Path(L"missing"), dir.Path(L"c.txt")));
        EXPECT_FALSE(NSFile::CFileBinary::SaveReplacing(dir.Path(L"no/such/folder.txt"), "x", 1));
        EXPECT_EQ(NSDirectory::GetFiles(dir.Path()).size(), 3u);
    }

    TEST(CoreFile, WriteStringUtf8WithAndWithoutMark)
    {
        txtest::TempFolder dir;
        const std::wstring text = L"a\u00E9\u20AC\U0001F600";
        ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(dir.Path(L"plain.txt"), text, false));
        ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(dir.Path(L"bom.txt"), text, true));
        EXPECT_EQ(ReadFile(dir.Native("plain.txt")), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
        EXPECT_EQ(ReadFile(dir.Native("bom.txt")), "\xEF\xBB\xBF"
                                                   "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");

        // Reading skips the mark either way.
        std::wstring back;
        ASSERT_TRUE(NSFile::CFileBinary::ReadAllTextUtf8(dir.Path(L"bom.txt"), back));
        EXPECT_EQ(back, text);
        ASSERT_TRUE(NSFile::CFileBinary::ReadAllTextUtf8(dir.Path(L"plain.txt"), back));
        EXPECT_EQ(back, text);
        EXPECT_FALSE(NSFile::CFileBinary::ReadAllTextUtf8(dir.Path(L"none.txt"), back));
        EXPECT_TRUE(back.empty());
    }

    TEST(CoreFile, SaveToFileInMissingFolderFails)
    {
        txtest::TempFolder dir;
        EXPECT_FALSE(NSFile::CFileBinary::SaveToFile(dir.Path(L"no/such/file.txt"), L"x"));
    }

    TEST(CoreFile, ReadAllBytesGivesExactBytes)
    {
        txtest::TempFolder dir;
        std::string bytes;
        for (int i = 0; i < 200000; ++i)
            bytes.push_back(static_cast<char>(i * 7));
        WriteFile(dir.Native("big.bin"), bytes);

        unsigned char* data = nullptr;
        size_t size = 0;
        ASSERT_TRUE(NSFile::CFileBinary::ReadAllBytes(dir.Path(L"big.bin"), &data, size));
        ASSERT_EQ(size, bytes.size());
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), bytes);
        delete[] data;

        WriteFile(dir.Native("empty.bin"), "");
        uint32_t size32 = 99;
        ASSERT_TRUE(NSFile::CFileBinary::ReadAllBytes(dir.Path(L"empty.bin"), &data, size32));
        EXPECT_EQ(size32, 0u);
        delete[] data;

        data = reinterpret_cast<unsigned char*>(1);
        EXPECT_FALSE(NSFile::CFileBinary::ReadAllBytes(dir.Path(L"missing.bin"), &data, size));
        EXPECT_EQ(data, nullptr);
        std::vector<unsigned char> vec;
        EXPECT_FALSE(NSFile::CFileBinary::ReadAllBytes(dir.Path(), vec));
    }

    // Every form of the whole-file reader: the same bytes, the same limits,
    // and only regular files.
    TEST(CoreFile, ReadAllBytesFormsAndLimits)
    {
        txtest::TempFolder dir;
        const std::string bytes(100000, 'x');
        ASSERT_TRUE(WriteFile(dir.Native("f.bin"), bytes));
        const std::wstring path = dir.Path(L"f.bin");

        std::vector<unsigned char> vec;
        ASSERT_TRUE(NSFile::CFileBinary::ReadAllBytes(path, vec, bytes.size()));
        EXPECT_EQ(vec.size(), bytes.size());
        EXPECT_FALSE(NSFile::CFileBinary::ReadAllBytes(path, vec, bytes.size() - 1));
        EXPECT_TRUE(vec.empty());

        std::string text;
        ASSERT_TRUE(NSFile::CFileBinary::ReadAllBytes(path, text, 0, 9));
        EXPECT_EQ(text, bytes);
        EXPECT_GE(text.capacity(), bytes.size() + 9);

        std::vector<unsigned char> buffer(bytes.size());
        size_t size = 0;
        ASSERT_TRUE(NSFile::CFileBinary::ReadAllBytes(path, buffer.data(), buffer.size(), size));
        EXPECT_EQ(size, bytes.size());
        EXPECT_FALSE(NSFile::CFileBinary::ReadAllBytes(path, buffer.data(), buffer.size() - 1, size));
        EXPECT_EQ(size, 0u);

        unsigned char* block = nullptr;
        EXPECT_FALSE(NSFile::CFileBinary::ReadAllBytes(path, &block, size, 10));
        EXPECT_EQ(block, nullptr);

        // A FIFO is refused at once, never waited on.
        ASSERT_EQ(::mkfifo(dir.Native("fifo").c_str(), 0600), 0);
        EXPECT_FALSE(NSFile::CFileBinary::ReadAllBytes(dir.Path(L"fifo"), vec));
        EXPECT_FALSE(NSFile::CFileBinary::ReadAllBytes(dir.Path(L"fifo"), text));
    }

    TEST(CoreFile, ExistsRemoveCopyMove)
    {
        txtest::TempFolder dir;
        WriteFile(dir.Native("a.txt"), "alpha");
        EXPECT_TRUE(NSFile::CFileBinary::Exists(dir.Path(L"a.txt")));
        EXPECT_FALSE(NSFile::CFileBinary::Exists(dir.Path()));  // a folder is no file

        ASSERT_TRUE(NSFile::CFileBinary::Copy(dir.Path(L"a.txt"), dir.Path(L"b.txt")));
        EXPECT_EQ(ReadFile(dir.Native("b.txt")), "alpha");
        EXPECT_FALSE(NSFile::CFileBinary::Copy(dir.Path(L"missing"), dir.Path(L"c.txt")));
        EXPECT_FALSE(NSFile::CFileBinary::Exists(dir.Path(L"c.txt")));

        // Copying a file onto itself keeps its content.
        EXPECT_TRUE(NSFile::CFileBinary::Copy(dir.Path(L"a.txt"), dir.Path(L"a.txt")));
        EXPECT_EQ(ReadFile(dir.Native("a.txt")), "alpha");

        ASSERT_TRUE(NSFile::CFileBinary::Move(dir.Path(L"b.txt"), dir.Path(L"moved.txt")));
        EXPECT_FALSE(NSFile::CFileBinary::Exists(dir.Path(L"b.txt")));
        EXPECT_EQ(ReadFile(dir.Native("moved.txt")), "alpha");

        EXPECT_TRUE(NSFile::CFileBinary::Truncate(dir.Path(L"moved.txt"), 2));
        EXPECT_EQ(ReadFile(dir.Native("moved.txt")), "al");

        EXPECT_TRUE(NSFile::CFileBinary::Remove(dir.Path(L"moved.txt")));
        EXPECT_FALSE(NSFile::CFileBinary::Remove(dir.Path(L"moved.txt")));
    }

    TEST(CoreFile, OpenFileNativeAndNativeStream)
    {
        txtest::TempFolder dir;
        FILE* f = NSFile::CFileBinary::OpenFileNative(dir.Path(L"n.txt"), L"wb");
        ASSERT_NE(f, nullptr);
        std::fputs("native", f);
        std::fclose(f);
        NSFile::CFileBinary file;
        ASSERT_TRUE(file.OpenFile(dir.Path(L"n.txt")));
        ASSERT_NE(file.GetFileNative(), nullptr);
        char buf[7] = {};
        EXPECT_EQ(std::fread(buf, 1, 6, file.GetFileNative()), 6u);
        EXPECT_STREQ(buf, "native");
        EXPECT_EQ(NSFile::CFileBinary::OpenFileNative(dir.Path(L"missing"), L"rb"), nullptr);
    }

    TEST(CoreFile, TempFilesAreNewAndUnique)
    {
        txtest::TempFolder dir;
        const std::wstring a = NSFile::CFileBinary::CreateTempFileWithUniqueName(dir.Path(), L"img");
        const std::wstring b = NSDirectory::CreateTempFileWithUniqueName(dir.Path(), L"img");
        ASSERT_FALSE(a.empty());
        ASSERT_FALSE(b.empty());
        EXPECT_NE(a, b);
        EXPECT_EQ(NSFile::GetDirectoryName(a), dir.Path());
        EXPECT_EQ(NSFile::GetFileName(a).substr(0, 3), L"img");
        EXPECT_TRUE(NSFile::CFileBinary::Exists(a));
        std::vector<unsigned char> content;
        ASSERT_TRUE(NSFile::CFileBinary::ReadAllBytes(a, content));
        EXPECT_TRUE(content.empty());

        // A prefix cannot lead out of the folder.
        const std::wstring c = NSFile::CFileBinary::CreateTempFileWithUniqueName(dir.Path(), L"../x");
        ASSERT_FALSE(c.empty());
        EXPECT_EQ(NSFile::GetDirectoryName(c), dir.Path());

        EXPECT_TRUE(NSFile::CFileBinary::CreateTempFileWithUniqueName(dir.Path(L"missing"), L"p").empty());
    }

    TEST(CoreFile, NonUtf8NamesRoundTrip)
    {
        txtest::TempFolder dir;
        const std::string raw = "bad\xFF\xFEname.txt";
        WriteFile(dir.Native(raw), "x");
        const std::vector<std::wstring> files = NSDirectory::GetFiles(dir.Path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_TRUE(NSFile::CFileBinary::Exists(files[0]));
        EXPECT_EQ(NSFile::PathToNative(files[0]), dir.Native(raw));
        // Valid UTF-8 names come through as their characters.
        EXPECT_EQ(NSFile::PathFromNative("\xC3\xA9t\xC3\xA9"), L"\u00E9t\u00E9");
        EXPECT_EQ(NSFile::PathToNative(L"\u00E9t\u00E9"), "\xC3\xA9t\xC3\xA9");
    }

    TEST(CoreFile, PathHelpers)
    {
        struct Case
        {
            const wchar_t* path;
            const wchar_t* dir;
            const wchar_t* name;
            const wchar_t* ext;
        };
        const Case cases[] = {
            {L"/tmp/x/doc.docx", L"/tmp/x", L"doc.docx", L"docx"},
            {L"/doc.tar.gz", L"/", L"doc.tar.gz", L"gz"},
            {L"rel/name", L"rel", L"name", L""},
            {L"name.txt", L"", L"name.txt", L"txt"},
            {L"/tmp/x/", L"/tmp/x", L"", L""},
            {L"", L"", L"", L""},
        };
        for (const Case& c : cases)
        {
            EXPECT_EQ(NSFile::GetDirectoryName(c.path), c.dir) << c.path;
            EXPECT_EQ(NSDirectory::GetFolderPath(c.path), c.dir) << c.path;
            EXPECT_EQ(NSFile::GetFileName(c.path), c.name) << c.path;
            EXPECT_EQ(NSFile::GetFileExtention(c.path), c.ext) << c.path;
        }
        EXPECT_EQ(CorrectPathW(L"//tmp///a//b"), L"/tmp/a/b");
        EXPECT_EQ(CorrectPathW(L"a\\b"), L"a\\b");
    }

    TEST(CoreFile, ProcessPath)
    {
        const std::wstring exe = NSFile::GetProcessPath();
        ASSERT_FALSE(exe.empty());
        EXPECT_EQ(exe[0], L'/');
        EXPECT_TRUE(NSFile::CFileBinary::Exists(exe));
        const std::wstring folder = NSFile::GetProcessDirectory();
        EXPECT_TRUE(NSDirectory::Exists(folder));
        EXPECT_NE(folder.back(), L'/');
    }
}
